// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Offline play and new versions. The service worker (sw.js) keeps the
// game's files; a new version of the site installs beside the running one
// and waits, so a game in play never mixes the files of two versions. When
// one is ready the player is asked, and only a yes hands the page over to
// it and reloads (the game saves on the page's end, as on any reload).
// "Later" leaves it waiting: it takes over once every page of the game is
// closed. The browser looks for a new version at each start; a page left
// open (an installed app that lives for days) looks again when it comes
// back into view and every hour.
'use strict';
(function() {
  // What the player reads, in one place for the translations to come.
  var TEXTS = {
    message: 'A new version is ready. Reload?',
    reload: 'Reload',
    later: 'Later',
  };
  var CHECK_EVERY_MS = 60 * 60 * 1000;

  if (!('serviceWorker' in navigator) || !window.isSecureContext ||
      new URLSearchParams(location.search).has('nosw')) {
    return;
  }
  var workers = navigator.serviceWorker;
  var notice = null;     // the question on the page, while it is there
  var offered = null;    // the version last asked about: asked once
  var reloading = false;

  // The version that asked to take over has: this page's files are the old
  // ones, so it starts again on the new.
  workers.addEventListener('controllerchange', function() {
    if (reloading) location.reload();
  });

  function offer(worker) {
    if (worker === offered || reloading) return;
    hide();
    offered = worker;
    notice = document.createElement('div');
    notice.id = 'sp-update';
    notice.setAttribute('role', 'alertdialog');
    notice.setAttribute('aria-live', 'polite');
    var message = document.createElement('span');
    message.id = 'sp-update-message';
    message.textContent = TEXTS.message;
    notice.setAttribute('aria-labelledby', message.id);
    var reload = button('sp-update-reload', TEXTS.reload, function() {
      reloading = true;
      hide();
      // Already in charge (another page said yes first): only this page
      // is still on the old files.
      if (worker.state === 'activated') location.reload();
      else worker.postMessage({type: 'take-over'});
    });
    var later = button('sp-update-later', TEXTS.later, hide);
    notice.append(message, reload, later);
    document.body.appendChild(notice);
  }

  function button(id, text, onClick) {
    var b = document.createElement('button');
    b.id = id;
    b.type = 'button';
    b.textContent = text;
    b.addEventListener('click', onClick);
    return b;
  }

  function hide() {
    if (notice) notice.remove();
    notice = null;
  }

  // A worker that has finished installing while an older one serves this
  // page is a new version ready to take over.
  function watch(registration) {
    var readyFor = function(worker) {
      if (worker && worker.state === 'installed' && workers.controller) offer(worker);
    };
    readyFor(registration.waiting);
    registration.addEventListener('updatefound', function() {
      var worker = registration.installing;
      if (!worker) return;
      worker.addEventListener('statechange', function() { readyFor(worker); });
    });
    var check = function() { registration.update().catch(function() {}); };
    document.addEventListener('visibilitychange', function() {
      if (document.visibilityState === 'visible') check();
    });
    setInterval(check, CHECK_EVERY_MS);
  }

  // After the first frame: the offline copy downloads the whole game, which
  // would otherwise compete with what the first frame needs.
  window.addEventListener('sp-first-frame', function() {
    workers.register('sw.js').then(watch, function(error) {
      console.warn('No offline play: ' + error);
    });
  }, {once: true});
})();
