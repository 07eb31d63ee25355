// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard, game controllers and screen readers in the page.
//
// Keys go to the game by the names its scripts use ("left", "z", "5"),
// with shift and ctrl (Command on a Mac counts as ctrl for undo and redo);
// the browser keeps every shortcut the game has no use for.
//
// Controllers are read through the Gamepad API while one is connected, by
// the standard mapping's button numbers, each press once.
//
// Screen readers cannot see into the canvas, so the page keeps a layer of
// invisible elements over it, rebuilt from the scene's description whenever
// that changes (sp_page_accessible): the board as an ARIA grid of named
// cells, every other control as a named button, and a polite live region
// that says the news of the last move. The layer's focus follows the game's,
// and a screen reader's focus or click on one of its elements is handed
// back to the game.

var SpAccessLibrary = {
  $SPA__deps: ['$SP'],
  $SPA: {
    layer: null,
    grid: null,
    status: null,
    shown: null,      // the last description
    echo: false,      // while the page moves its own focus
    pads: {},         // gamepad index -> the buttons pressed at the last poll
    polling: false,

    // The game's name of a key event, or null for a key it does not take.
    keyName: function(e) {
      if (e.altKey) return null;
      var name = null;
      var digit = /^(?:Digit|Numpad)([0-9])$/.exec(e.code || '');
      if (digit) {
        name = digit[1];
      } else if (e.key && e.key.length === 1 && /[a-z]/i.test(e.key)) {
        name = e.key.toLowerCase();
      } else {
        name = {ArrowLeft: 'left', ArrowRight: 'right', ArrowUp: 'up', ArrowDown: 'down',
                Enter: 'return', Escape: 'escape', ' ': 'space', Spacebar: 'space',
                Backspace: 'backspace', Delete: 'delete', Tab: 'tab'}[e.key] || null;
      }
      if (name === null) return null;
      // With ctrl or Command only the game's own shortcuts (undo, redo,
      // marks by digit); copy, reload, new tab and the rest are the browser's.
      if ((e.ctrlKey || e.metaKey) && !/^[0-9yz]$/.test(name)) return null;
      return name;
    },

    key: function(e) {
      var name = SPA.keyName(e);
      if (name === null) return;
      e.preventDefault();
      var length = lengthBytesUTF8(name) + 1;
      var at = _malloc(length);
      stringToUTF8(name, at, length);
      Module['_sp_web_key'](at, e.shiftKey ? 1 : 0, e.ctrlKey || e.metaKey ? 1 : 0, e.repeat ? 1 : 0);
      _free(at);
      if (name === 'escape' && !e.repeat) Module['_sp_web_back']();
    },

    // The standard mapping's buttons the game answers: A, B, X, Y, the
    // shoulders, Start and the D-pad.
    padButtons: [0, 1, 2, 3, 4, 5, 9, 12, 13, 14, 15],

    poll: function() {
      var pads = navigator.getGamepads ? navigator.getGamepads() : [];
      var any = false;
      for (var i = 0; i < pads.length; i++) {
        var pad = pads[i];
        if (!pad || !pad.connected) continue;
        any = true;
        var before = SPA.pads[pad.index] || {};
        var now = {};
        SPA.padButtons.forEach(function(b) {
          var button = pad.buttons[b];
          now[b] = !!(button && (button.pressed || button.value > 0.5));
          if (now[b] && !before[b]) Module['_sp_web_gamepad'](b);
        });
        SPA.pads[pad.index] = now;
      }
      if (any) {
        requestAnimationFrame(SPA.poll);
      } else {
        SPA.polling = false;
      }
    },

    listen: function() {
      window.addEventListener('keydown', SPA.key);
      window.addEventListener('gamepadconnected', function() {
        if (!SPA.polling) {
          SPA.polling = true;
          requestAnimationFrame(SPA.poll);
        }
      });
      var layer = document.createElement('div');
      layer.id = 'sp-access';
      layer.setAttribute('style', 'position:absolute;left:0;top:0;width:100%;height:100%;' +
                         'pointer-events:none;overflow:hidden;');
      var grid = document.createElement('div');
      grid.setAttribute('role', 'grid');
      var status = document.createElement('div');
      status.setAttribute('role', 'status');
      status.setAttribute('aria-live', 'polite');
      status.setAttribute('style', 'position:absolute;left:0;top:0;width:1px;height:1px;overflow:hidden;');
      layer.appendChild(status);
      (SP.canvas.parentNode || document.body).appendChild(layer);
      SPA.layer = layer;
      SPA.grid = grid;
      SPA.status = status;
    },

    // An element of the layer for a node, its rectangle in CSS pixels.
    place: function(element, node, scale) {
      element.style.cssText = 'position:absolute;margin:0;padding:0;border:0;background:none;' +
          'color:transparent;font-size:1px;outline:none;opacity:0;' +
          'left:' + (node.x * scale) + 'px;top:' + (node.y * scale) + 'px;' +
          'width:' + (node.w * scale) + 'px;height:' + (node.h * scale) + 'px;';
      if (element.getAttribute('aria-label') !== node.name) element.setAttribute('aria-label', node.name);
    },

    element: function(tag, role, index) {
      var e = document.createElement(tag);
      if (role) e.setAttribute('role', role);
      if (tag !== 'button') e.tabIndex = -1;
      e.addEventListener('focus', function() {
        if (!SPA.echo) Module['_sp_web_accessible'](+e.dataset.index, 0);
      });
      e.addEventListener('click', function(event) {
        event.preventDefault();
        Module['_sp_web_accessible'](+e.dataset.index, 1);
      });
      return e;
    },

    update: function(tree) {
      var layer = SPA.layer;
      if (!layer) return;
      if (tree.grid && SPA.grid.getAttribute('aria-label') !== tree.grid) {
        SPA.grid.setAttribute('aria-label', tree.grid);
      }
      var rect = SP.canvas.getBoundingClientRect();
      var scale = tree.w > 0 ? rect.width / tree.w : 1;
      // Controls in the order the game lists them, with the grid where its
      // first cell comes; the elements of the last update are used again,
      // so that the one a screen reader is on stays.
      var old = SPA.shown ? SPA.shown.elements : {controls: [], rows: []};
      var controls = [], rows = [], order = [], gridAt = -1, focus = null;
      tree.nodes.forEach(function(node, index) {
        var e;
        if (node.role === 'cell') {
          if (gridAt < 0) {
            gridAt = order.length;
            order.push(SPA.grid);
          }
          var row = rows[node.row];
          if (!row) {
            var rowName = (tree.rowName || '%s').replace('%s', node.row + 1);
            row = rows[node.row] = old.rows[node.row] || (function() {
              var r = document.createElement('div');
              r.setAttribute('role', 'row');
              return r;
            })();
            row.cells = [];
            if (row.getAttribute('aria-label') !== rowName) row.setAttribute('aria-label', rowName);
          }
          var cells = old.rows[node.row] && old.rows[node.row].kept;
          e = (cells && cells[node.column]) || SPA.element('div', 'gridcell');
          row.cells[node.column] = e;
          e.setAttribute('aria-selected', node.focused ? 'true' : 'false');
        } else {
          e = old.controls[controls.length] || SPA.element('button', null);
          controls.push(e);
          order.push(e);
        }
        e.dataset.index = index;
        SPA.place(e, node, scale);
        if (node.focused) focus = e;
      });
      // The grid's rows in order, each with its cells by column.
      var rowList = [];
      rows.forEach(function(row) {
        if (!row) return;
        row.kept = row.cells.slice();
        var wanted = row.cells.filter(function(c) { return c; });
        if (row.children.length !== wanted.length ||
            wanted.some(function(c, i) { return row.children[i] !== c; })) {
          row.replaceChildren.apply(row, wanted);
        }
        rowList.push(row);
      });
      if (SPA.grid.children.length !== rowList.length ||
          rowList.some(function(r, i) { return SPA.grid.children[i] !== r; })) {
        SPA.grid.replaceChildren.apply(SPA.grid, rowList);
      }
      order.push(SPA.status);
      var same = layer.children.length === order.length &&
                 order.every(function(e, i) { return layer.children[i] === e; });
      if (!same) {
        SPA.echo = true;
        layer.replaceChildren.apply(layer, order);
        SPA.echo = false;
      }
      if (tree.status && tree.status !== (SPA.shown && SPA.shown.status)) {
        SPA.status.textContent = tree.status;
      }
      // The page's focus goes where the game's is, unless the player is
      // somewhere else on the page.
      var active = document.activeElement;
      var ours = !active || active === document.body || active === SP.canvas || layer.contains(active);
      if (focus && ours && active !== focus) {
        SPA.echo = true;
        focus.focus({preventScroll: true});
        SPA.echo = false;
      }
      SPA.shown = {status: tree.status, elements: {controls: controls, rows: rows}};
    },
  },

  sp_page_accessible__deps: ['$SPA'],
  sp_page_accessible: function(json) {
    var tree;
    try {
      tree = JSON.parse(UTF8ToString(json));
    } catch (e) {
      return;
    }
    SPA.update(tree);
  },
};

mergeInto(LibraryManager.library, SpAccessLibrary);
