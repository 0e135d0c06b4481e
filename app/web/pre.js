// Runs before the program starts: the saved progress is loaded from the
// browser's IndexedDB into /save, and the program waits until it is there.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('zelvantis-save');
  FS.syncfs(true, function (err) {
    // Without storage (a private window that refuses it) the game still
    // starts; its store then says that progress cannot be kept.
    if (err) console.warn('[store] saved progress could not be read: ' + err);
    removeRunDependency('zelvantis-save');
  });
});
