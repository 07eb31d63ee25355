// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser side of the preference store (WebPreferenceStore): the
// page's localStorage, one item per key, the browser's promise to keep it,
// and the Web Lock that lets one tab write. Apart from sp_web.js, which draws: the store's code changes for
// other reasons than the picture's.

var SpStoreLibrary = {
  // The tab lock. The writing tab holds it for as long as it lives; another
  // tab of the game is told so, over the canvas, and may take over: it
  // reloads (reading what the first tab saved) and steals the lock, and the
  // first tab stops writing and says so.
  $SPStoreLock: {
    NAME: 'sudoku-pizzeria-store',
    TAKE_OVER: 'sudoku-pizzeria-take-over',  // sessionStorage: this reload takes over
    notice: null,

    request: function(tries) {
      var steal = false;
      try {
        steal = sessionStorage.getItem(SPStoreLock.TAKE_OVER) === '1';
        sessionStorage.removeItem(SPStoreLock.TAKE_OVER);
      } catch (e) {}
      navigator.locks.request(SPStoreLock.NAME, steal ? {steal: true} : {ifAvailable: true},
                              function(lock) {
        if (!lock && tries > 1) {
          // Just reloaded: the page before may not have let go yet.
          setTimeout(function() { SPStoreLock.request(tries - 1); }, 150);
          return;
        }
        if (!lock) {
          SPStoreLock.show('The game is open in another tab, so what you do here is not saved. ' +
                           'Take over to play here instead.');
          return;
        }
        SPStoreLock.hide();
        Module['_sp_web_store_lock'](1);
        return new Promise(function() {});  // held until the page goes
      }).catch(function() {
        // Stolen: another tab took over.
        Module['_sp_web_store_lock'](0);
        SPStoreLock.show('The game was taken over in another tab, so this tab no longer saves ' +
                         'your progress.');
      });
    },

    takeOver: function() {
      try {
        sessionStorage.setItem(SPStoreLock.TAKE_OVER, '1');
      } catch (e) {}
      location.reload();
    },

    show: function(text) {
      SPStoreLock.hide();
      var box = document.createElement('div');
      box.id = 'sp-store-notice';
      box.setAttribute('role', 'alertdialog');
      box.style.cssText = 'position:fixed;left:50%;top:50%;transform:translate(-50%,-50%);' +
          'max-width:80%;padding:20px;border-radius:16px;background:#fff8ec;color:#4a2c14;' +
          'font:18px sans-serif;text-align:center;box-shadow:0 4px 24px rgba(0,0,0,.35);' +
          'z-index:10;touch-action:auto;user-select:text';
      var message = document.createElement('p');
      message.textContent = text;
      var button = document.createElement('button');
      button.textContent = 'Take over';
      button.style.cssText = 'font:bold 18px sans-serif;padding:10px 24px;border-radius:12px;' +
          'border:0;background:#d9482b;color:#fff';
      button.addEventListener('click', SPStoreLock.takeOver);
      box.appendChild(message);
      box.appendChild(button);
      document.body.appendChild(box);
      SPStoreLock.notice = box;
    },

    hide: function() {
      if (SPStoreLock.notice) SPStoreLock.notice.remove();
      SPStoreLock.notice = null;
    },
  },

  sp_store_lock__deps: ['$SPStoreLock'],
  sp_store_lock: function() {
    try {
      if (typeof document === 'undefined' || !navigator.locks) return 1;
      SPStoreLock.request(4);
      return 0;
    } catch (e) {
      return 1;
    }
  },

  // 0: written, 1: storage full, 2: refused.

  sp_store_count: function() {
    try {
      return globalThis.localStorage.length;
    } catch (e) {
      return -1;
    }
  },

  sp_store_entry: function(index, which) {
    var text = '';
    try {
      var key = globalThis.localStorage.key(index);
      text = which === 0 ? key : globalThis.localStorage.getItem(key);
    } catch (e) {}
    var length = lengthBytesUTF8(text || '') + 1;
    var out = _malloc(length);
    stringToUTF8(text || '', out, length);
    return out;
  },

  sp_store_write: function(key, value, remove) {
    try {
      if (remove) globalThis.localStorage.removeItem(UTF8ToString(key));
      else globalThis.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
      return 0;
    } catch (e) {
      return e && (e.name === 'QuotaExceededError' || e.code === 22) ? 1 : 2;
    }
  },

  // Without it a browser short of room may clear the origin's storage, the
  // player's progress with it. The answer changes nothing here: refused,
  // the game saves as before.
  sp_store_persist: function() {
    try {
      var storage = globalThis.navigator && globalThis.navigator.storage;
      if (storage && storage.persist) storage.persist().catch(function() {});
    } catch (e) {}
  },
};

mergeInto(LibraryManager.library, SpStoreLibrary);
