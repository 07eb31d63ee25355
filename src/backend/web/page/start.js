// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the game's module: the game's font first (text is measured as the
// scene is built), the log to the console by level. Offline play and new
// versions are update.js's, from the first frame on.
'use strict';
(function() {
  var page = {started: performance.now(), frames: 0, pending: 0, firstFrame: 0};
  var query = new URLSearchParams(location.search);
  // The game names its font by this URL; a browser without WOFF2 takes the
  // TrueType file beside it (never both).
  var fontUrl = query.get('font') === 'fallback' ? 'assets/fonts/DejaVuSans.ttf'
                                                 : 'assets/fonts/Comfortaa-Bold.woff2';
  var fontSource = /\.woff2$/.test(fontUrl)
      ? 'url(' + fontUrl + ') format("woff2"), url(' + fontUrl.replace(/\.woff2$/, '.ttf') + ') format("truetype")'
      : 'url(' + fontUrl + ')';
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
    onFirstFrame: function() {
      page.firstFrame = performance.now();
      followEdges();
      setInterval(followEdges, 250);
      window.dispatchEvent(new Event('sp-first-frame'));
    },
    preRun: [function() {
      if (typeof FontFace === 'undefined') return;
      Module.addRunDependency('font');
      var face = new FontFace('sp-game', fontSource);
      face.load().then(function(loaded) {
        document.fonts.add(loaded);
        Module.spFonts[fontUrl] = 'sp-game';
      }, function() {
        console.warn('The game font ' + fontUrl + ' could not be loaded');
      }).then(function() { Module.removeRunDependency('font'); });
    }],
  };
  // On a phone with a notch or rounded corners the game stays inside the
  // safe area, and the bars outside it show the page: the page takes the
  // colours of the game's own edges (the dark board screen, the warm home
  // screen), so the background runs edge to edge while no control sits
  // under the notch. The edges are copied into a small canvas of their
  // own: reading the game's canvas itself would make the browser draw it
  // without the graphics card.
  var edges = document.createElement('canvas');
  edges.width = 4;
  edges.height = 1;
  var edgeContext = edges.getContext('2d', {willReadFrequently: true});
  var theme = document.querySelector('meta[name="theme-color"]');
  page.background = '';
  function followEdges() {
    var game = Module.canvas;
    var w = game.width, h = game.height;
    if (!page.firstFrame || !edgeContext || w < 4 || h < 4 || document.visibilityState !== 'visible') return;
    // One pixel in from each side: the middle of the top, bottom, left and
    // right edges.
    var points = [[w >> 1, 1], [w >> 1, h - 2], [1, h >> 1], [w - 2, h >> 1]];
    for (var i = 0; i < points.length; ++i) {
      edgeContext.drawImage(game, points[i][0], points[i][1], 1, 1, i, 0, 1, 1);
    }
    var d = edgeContext.getImageData(0, 0, 4, 1).data;
    var colours = [];
    for (var j = 0; j < 4; ++j) {
      colours.push('rgb(' + d[j * 4] + ', ' + d[j * 4 + 1] + ', ' + d[j * 4 + 2] + ')');
    }
    // Bars above and below in portrait, beside the game in landscape.
    var background = window.innerWidth > window.innerHeight
        ? 'linear-gradient(to right, ' + colours[2] + ' 50%, ' + colours[3] + ' 50%)'
        : 'linear-gradient(' + colours[0] + ' 50%, ' + colours[1] + ' 50%)';
    if (background === page.background) return;
    page.background = background;
    document.documentElement.style.background = background;
    document.body.style.background = background;
    if (theme) theme.setAttribute('content', colours[0]);
  }
  window.addEventListener('resize', function() { setTimeout(followEdges, 50); });
})();
