// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays offline after the first visit: every file of the game is cached at
// install and answered from the cache first. A new version (another cache
// name, written by scripts/web) installs beside the running one and waits
// until the page asks it to take over (update.js asks the player first) or
// every page of the old one is closed; then it replaces the old cache.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
// The fallbacks of browsers that cannot use the compressed files (a WAV
// for each Opus sound, the TrueType font beside the WOFF2): kept once a
// page has asked for them, never fetched for the others.
const ON_DEMAND = @ON_DEMAND@;
const CACHE = 'sudoku-pizzeria-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener('message', (event) => {
  if (event.data && event.data.type === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('sudoku-pizzeria-') && n !== CACHE)
                                        .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

const onDemand = new Set(ON_DEMAND.map((file) => new URL(file, self.registration.scope).pathname));

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  if (url.origin !== self.location.origin) return;
  // The page itself with its query (?font=...) is the same cached page.
  const key = url.pathname.endsWith('/') ? new Request(url.origin + url.pathname + 'index.html') : event.request;
  event.respondWith(caches.open(CACHE).then((cache) =>
      cache.match(key, {ignoreSearch: true}).then((hit) => hit || fetch(event.request).then((response) => {
        if (response.ok && onDemand.has(url.pathname)) cache.put(key, response.clone());
        return response;
      }))));
});
