// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the game's module: the game's font first (text is measured as the
// scene is built), the log to the console by level, the service worker for
// play offline.
'use strict';
(function() {
  var page = {started: performance.now(), frames: 0, pending: 0, firstFrame: 0};
  var query = new URLSearchParams(location.search);
  var fontUrl = query.get('font') === 'fallback' ? 'assets/fonts/DejaVuSans.ttf'
                                                 : 'assets/fonts/Comfortaa-Bold.ttf';
  var log = function(line) {
    if (/^\[ERROR\]/.test(line)) console.error(line);
    else if (/^\[WARNING\]/.test(line)) console.warn(line);
    else console.log(line);
  };
  window.Module = {
    canvas: document.getElementById('game'),
    spPage: page,
    spFonts: {},
    print: log,
    printErr: log,
    onFirstFrame: function() { page.firstFrame = performance.now(); },
    preRun: [function() {
      if (typeof FontFace === 'undefined') return;
      Module.addRunDependency('font');
      var face = new FontFace('sp-game', 'url(' + fontUrl + ')');
      face.load().then(function(loaded) {
        document.fonts.add(loaded);
        Module.spFonts[fontUrl] = 'sp-game';
      }, function() {
        console.warn('The game font ' + fontUrl + ' could not be loaded');
      }).then(function() { Module.removeRunDependency('font'); });
    }],
  };
  if ('serviceWorker' in navigator && window.isSecureContext && !query.has('nosw')) {
    window.addEventListener('load', function() {
      navigator.serviceWorker.register('sw.js').catch(function(error) {
        console.warn('No offline play: ' + error);
      });
    });
  }
})();
