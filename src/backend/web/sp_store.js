// The browser side of the preference store (WebPreferenceStore): the
// page's localStorage, one item per key, and the browser's promise to keep
// it. Apart from sp_web.js, which draws: the store's code changes for
// other reasons than the picture's.

var SpStoreLibrary = {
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
