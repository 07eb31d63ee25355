// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays offline after the first visit: every file of the game is cached at
// install, answered from the cache first, and a new version (another cache
// name, written by scripts/web) replaces the old one.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'sudoku-pizzeria-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('sudoku-pizzeria-') && n !== CACHE)
                                        .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  if (url.origin !== self.location.origin) return;
  // The page itself with its query (?font=...) is the same cached page.
  const key = url.pathname.endsWith('/') ? new Request(url.origin + url.pathname + 'index.html') : event.request;
  event.respondWith(caches.open(CACHE).then((cache) =>
      cache.match(key, {ignoreSearch: true}).then((hit) => hit || fetch(event.request))));
});
