// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// A page's localStorage for the store's tests under node: a map, with a
// switch for a full or a refused storage (globalThis.spStorage.mode).
(function() {
  var items = new Map();
  var control = {mode: 'ok', items: items};
  function check() {
    if (control.mode === 'full') {
      var e = new Error('quota');
      e.name = 'QuotaExceededError';
      throw e;
    }
    if (control.mode === 'refused') {
      var r = new Error('denied');
      r.name = 'SecurityError';
      throw r;
    }
  }
  var storage = {
    get length() { return items.size; },
    key: function(i) { return Array.from(items.keys())[i] || null; },
    getItem: function(k) { return items.has(k) ? items.get(k) : null; },
    setItem: function(k, v) { check(); items.set(k, String(v)); },
    removeItem: function(k) { check(); items.delete(k); },
  };
  Object.defineProperty(globalThis, 'localStorage', {
    get: function() {
      if (control.mode === 'none') throw new Error('no storage');
      return storage;
    },
  });
  globalThis.spStorage = control;
})();
