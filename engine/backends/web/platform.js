// The page's side of the browser backend, run before the program starts
// (linked with --pre-js). Kept here rather than in EM_JS blocks, whose
// macro arguments cannot hold a regular expression's brackets.

// The device as the game reports it (the contact form sends it): "model\nos",
// e.g. "Pixel 7\nAndroid 14 / Chrome/120.0".
Module.zvDeviceFacts = function () {
  var ua = navigator.userAgent || '';
  var model = 'Browser', os = navigator.platform || 'unknown', m;
  if ((m = /\(iPhone;[^)]*OS ([\d_]+)/.exec(ua))) {
    model = 'iPhone';
    os = 'iOS ' + m[1].replace(/_/g, '.');
  } else if ((m = /\(iPad;[^)]*OS ([\d_]+)/.exec(ua))) {
    model = 'iPad';
    os = 'iPadOS ' + m[1].replace(/_/g, '.');
  } else if ((m = /Android ([\d.]+);\s*([^;)]+)/.exec(ua))) {
    model = m[2].trim();
    os = 'Android ' + m[1];
  }
  var browser = /(Chrome|Firefox|Version)\/[\d.]+/.exec(ua);
  if (browser) os += ' / ' + browser[0].replace('Version', 'Safari');
  return model + '\n' + os;
};

// ---- the progress folder, kept in IndexedDB (WebStore) ----------------------
// /save is loaded from IndexedDB before the program starts. Afterwards every
// write of the store copies the folder's files into IndexedDB in one
// transaction, issued and committed before the write returns, so that the
// browser finishes it even if the tab is closed right after.
Module.zvSave = { dir: '/save', names: [] };

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var save = Module.zvSave;
  FS.mkdir(save.dir);
  FS.mount(IDBFS, {}, save.dir);
  addRunDependency('zelvantis-save');
  FS.syncfs(true, function (err) {
    // Without storage (a private window that refuses it) the game still
    // starts; its store then says that progress cannot be kept.
    if (err) console.warn('[store] saved progress could not be read: ' + err);
    save.names = zvSaveFiles();
    removeRunDependency('zelvantis-save');
  });
});

function zvSaveFiles() {
  var dir = Module.zvSave.dir;
  return FS.readdir(dir).filter(function (name) {
    return name !== '.' && name !== '..' && FS.isFile(FS.stat(dir + '/' + name).mode);
  });
}

// Copies /save into IndexedDB (in IDBFS's own format, so that the next start
// loads it); calls done(ok) once the browser has stored it or refused.
Module.zvFlushSave = function (done) {
  var save = Module.zvSave;
  var db = IDBFS.dbs[save.dir];
  if (!db) return done(false);
  try {
    var tx = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    var store = tx.objectStore(IDBFS.DB_STORE_NAME);
    var names = zvSaveFiles();
    names.forEach(function (name) {
      var path = save.dir + '/' + name, st = FS.stat(path);
      store.put({ timestamp: st.mtime, mode: st.mode, contents: FS.readFile(path) }, path);
    });
    save.names.forEach(function (name) {
      if (names.indexOf(name) < 0) store.delete(save.dir + '/' + name);
    });
    save.names = names;
    tx.oncomplete = function () { done(true); };
    tx.onabort = function () { console.warn('[store] IndexedDB refused the save: ' + tx.error); done(false); };
    if (tx.commit) tx.commit();
  } catch (e) {
    console.warn('[store] IndexedDB refused the save: ' + e);
    done(false);
  }
};
