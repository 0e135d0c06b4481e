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
  } else if (/\bMacintosh\b/.test(ua) && navigator.maxTouchPoints > 1) {
    model = 'iPad';  // iPadOS asks for desktop pages as a Mac; a Mac has no touch screen
    os = 'iPadOS';
  }
  var browser = /(Chrome|Firefox|Version)\/[\d.]+/.exec(ua);
  if (browser) os += ' / ' + browser[0].replace('Version', 'Safari');
  return model + '\n' + os;
};

// The phone's system, whose store the store links open: 1 Android, 2 iOS
// (iPhone, iPad), 0 a computer or anything unknown.
Module.zvDeviceSystem = function () {
  var ua = navigator.userAgent || '';
  if (/\bAndroid\b/.test(ua)) return 1;
  if (/\b(iPhone|iPad|iPod)\b/.test(ua)) return 2;
  if (/\bMacintosh\b/.test(ua) && navigator.maxTouchPoints > 1) return 2;
  return 0;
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

// ---- assets fetched after the start (WebPlatform::FetchAssets) --------------
// Only what the title needs comes in the preloaded package. The build lists
// every other asset file in assets.json ({"files": ["Quest/Main/q_01.jpg",
// ...]}, served under assets/); each is fetched into /assets when the game
// first asks for it (a case's pictures, while the loading scene spins), and
// the rest one at a time in the background once the title is up.
Module.zvAssets = { files: [], state: {}, warmed: {} };  // state: path -> 'coming' | 'here' | 'failed'

Module.preRun.push(function () {
  addRunDependency('zelvantis-assets');
  fetch('assets.json').then(function (r) {
    if (!r.ok) throw new Error('HTTP ' + r.status);
    return r.json();
  }).then(function (list) {
    Module.zvAssets.files = list.files || [];
  }).catch(function (err) {
    // Offline before the list was ever kept: the title still plays.
    console.warn('[assets] no list of the later assets: ' + err);
  }).finally(function () { removeRunDependency('zelvantis-assets'); });
});

var ZV_ASSET_TIMEOUT_MS = 30000;  // a stalled download counts as failed

// Starts fetching one listed file unless it is here or on its way; resolves
// when it is settled.
function zvFetchAsset(path) {
  var assets = Module.zvAssets;
  var state = assets.state[path];
  if (state === 'here' || (state && state.then)) return state === 'here' ? Promise.resolve() : state;
  var abort = new AbortController();
  var timer = setTimeout(function () { abort.abort(); }, ZV_ASSET_TIMEOUT_MS);
  var coming = fetch('assets/' + path, { signal: abort.signal }).then(function (r) {
    if (!r.ok) throw new Error('HTTP ' + r.status);
    return r.arrayBuffer();
  }).then(function (data) {
    var file = '/assets/' + path;
    FS.mkdirTree(file.substring(0, file.lastIndexOf('/')));
    FS.writeFile(file, new Uint8Array(data));
    assets.state[path] = 'here';
  }).catch(function (err) {
    console.warn('[assets] ' + path + ' could not be fetched: ' + err);
    assets.state[path] = 'failed';
  }).finally(function () {
    clearTimeout(timer);
    if (Module.zvWake) Module.zvWake();  // the loading scene waits for it
  });
  assets.state[path] = coming;
  return coming;
}

// 0: every listed file under `prefix` is here, 1: some are coming, 2: one
// failed (a later call fetches it again).
Module.zvFetchAssets = function (prefix) {
  var assets = Module.zvAssets, worst = 0;
  assets.files.forEach(function (path) {
    if (path.lastIndexOf(prefix, 0) !== 0) return;
    var state = assets.state[path];
    if (state === 'failed') {
      worst = Math.max(worst, 2);
      assets.state[path] = undefined;  // the next call tries again
      return;
    }
    if (state !== 'here') {
      zvFetchAsset(path);
      worst = Math.max(worst, 1);
    }
  });
  return worst;
};

// After the first frame: the rest, one file at a time, so that a case asked
// for meanwhile gets the network. Offline, or at the first failure, it waits
// for the browser to be online again. Once a service worker is in charge,
// the download only fills its cache, from which a case's files then come
// (offline too) when it is chosen: the tab does not hold every case's
// pictures in memory. Without one (plain HTTP to another machine) the files
// are kept in /assets, so that a case still opens if the network goes.
Module.zvFetchRemainingAssets = function () {
  var shell = window.ZvShell;
  var worker = shell && shell.offline ? shell.offline : Promise.resolve(false);
  worker.then(function (offline) {
    if (!offline) return false;
    if (navigator.serviceWorker.controller) return true;
    return new Promise(function (resolve) {  // claimed a moment after it is ready
      navigator.serviceWorker.addEventListener('controllerchange', function () { resolve(true); }, { once: true });
    });
  }).then(function (cached) { zvDownloadRemaining(cached); });
};

function zvDownloadRemaining(intoWorkerCache) {
  var assets = Module.zvAssets, i = 0;
  var warmed = assets.warmed || (assets.warmed = {});  // paths already in the worker's cache
  var later = function () { window.addEventListener('online', function () { zvDownloadRemaining(intoWorkerCache); }, { once: true }); };
  var warm = function (path) {
    return fetch('assets/' + path).then(function (r) {
      if (!r.ok) throw new Error('HTTP ' + r.status);
      if (r.body) r.body.cancel();  // the worker has kept its own copy
      warmed[path] = true;
    }).catch(function (err) {
      console.warn('[assets] ' + path + ' could not be fetched: ' + err);
    });
  };
  (function next() {
    if (!navigator.onLine) return later();
    while (i < assets.files.length && (assets.state[assets.files[i]] || warmed[assets.files[i]])) ++i;
    if (i >= assets.files.length) return;
    var path = assets.files[i++];
    (intoWorkerCache ? warm(path) : zvFetchAsset(path)).then(function () {
      if (intoWorkerCache ? warmed[path] : assets.state[path] !== 'failed') return next();
      if (!intoWorkerCache) assets.state[path] = undefined;
      later();
    });
  })();
}

// ---- the frame loop's sleep (BrowserLoop.cpp) ---------------------------------
// The loop pauses itself when nothing is due; whatever may give it work
// wakes it: input of any kind (SDL queues it from its own listeners), the
// page being shown or hidden, a resize or rotation, the back gesture, a
// download or save settling (zvWake), and the next due time.
var ZV_WAKE_EVENTS = ['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'touchstart', 'touchmove',
  'touchend', 'touchcancel', 'mousedown', 'mousemove', 'mouseup', 'wheel', 'keydown', 'keyup', 'resize',
  'orientationchange', 'visibilitychange', 'focus', 'blur', 'popstate', 'pageshow', 'pagehide'];
Module.zvLoop = { listening: false, timer: 0 };

Module.zvWake = function () {
  var loop = Module.zvLoop;
  if (loop.timer) clearTimeout(loop.timer);
  loop.timer = 0;
  if (Module._zv_wake) Module._zv_wake();
};

// ms < 0: until woken.
Module.zvSleep = function (ms) {
  var loop = Module.zvLoop;
  if (!loop.listening) {
    loop.listening = true;
    ZV_WAKE_EVENTS.forEach(function (name) {
      window.addEventListener(name, Module.zvWake, { capture: true, passive: true });
    });
    document.addEventListener('visibilitychange', Module.zvWake, { capture: true, passive: true });
  }
  if (loop.timer) clearTimeout(loop.timer);
  loop.timer = ms >= 0 ? setTimeout(Module.zvWake, Math.min(ms, 2147483647)) : 0;
};
