// What the page does around the game's canvas (tools/web/shell.html): keeps
// the browser's own gestures off it, tells SDL when the screen's shape
// changes, turns the browser's back gesture into the game's back key, and
// installs the service worker that lets the game start offline.
//
// The page reads window.ZvShell:
//   module(config)  the emscripten Module object for config (canvas, print)
//   back()          what a back gesture does: Module.zvBack() when the
//                   program exports one, else an Escape key press
//   backs           back gestures seen so far
//   started()       the program calls it once its first frame is shown
//   offline         a promise: the service worker is active (the build is cached)
//   updateReady     a newer build is cached and starts next time
(function () {
  'use strict';

  const shell = { backs: 0, updateReady: false, offline: Promise.resolve(false) };
  window.ZvShell = shell;

  shell.module = function (config) {
    return Object.assign({}, config);
  };

  // --- The browser's gestures: no pinch-zoom, scroll, pull-to-refresh or
  // long-press menu over the game. SDL's own listeners still see every event.
  const prevent = (event) => { if (event.cancelable) event.preventDefault(); };
  const active = { passive: false };
  document.addEventListener('touchmove', prevent, active);
  document.addEventListener('dblclick', prevent, active);
  document.addEventListener('contextmenu', prevent, active);
  for (const type of ['gesturestart', 'gesturechange', 'gestureend']) {
    document.addEventListener(type, prevent, active);  // Safari's pinch
  }
  // A trackpad pinch arrives as a wheel with Ctrl; the keys zoom too.
  document.addEventListener('wheel', (event) => { if (event.ctrlKey) prevent(event); }, active);
  document.addEventListener('keydown', (event) => {
    if ((event.ctrlKey || event.metaKey) && ['+', '-', '=', '0'].includes(event.key)) prevent(event);
  }, active);

  // --- The screen's shape. SDL follows the window's resize event; a
  // rotation, a change of the safe areas or the address bar going away can
  // change the stage without one, so the stage is watched and the event sent.
  let lastSize = '';
  const announce = () => {
    const stage = document.getElementById('stage');
    if (!stage) return;
    const box = stage.getBoundingClientRect();
    const size = `${box.width}x${box.height}@${window.devicePixelRatio}`;
    if (size === lastSize) return;
    lastSize = size;
    window.dispatchEvent(new Event('resize'));
  };
  const watch = () => {
    const stage = document.getElementById('stage');
    if (!stage) return;
    lastSize = '';
    if ('ResizeObserver' in window) new ResizeObserver(announce).observe(stage);
    window.addEventListener('orientationchange', () => requestAnimationFrame(announce));
    window.visualViewport?.addEventListener('resize', announce);
    // A move to a screen of another pixel ratio keeps the size: watch the ratio.
    const watchRatio = () => {
      matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
        announce();
        watchRatio();
      }, { once: true });
    };
    watchRatio();
  };
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', watch);
  else watch();

  // --- Back. An extra history entry stands between the game and the page
  // before it: the back gesture takes it off (popstate) and the game gets
  // its back key instead of the tab leaving. The entry is put back at the
  // next touch or key, since browsers skip, on back, the entries a page
  // adds without the user's action.
  let armed = false;
  const arm = () => {
    if (armed) return;
    armed = true;
    history.pushState({ zelvantisBack: true }, '');
  };
  for (const type of ['pointerup', 'touchend', 'keydown']) window.addEventListener(type, arm, true);
  window.addEventListener('popstate', () => {
    if (!armed) return;
    armed = false;
    shell.backs += 1;
    shell.back();
  });
  shell.back = function () {
    const module = window.Module;
    if (module && typeof module.zvBack === 'function') {
      module.zvBack();
      return;
    }
    // SDL reads the key from `code` (and older paths from keyCode, which a
    // constructed event cannot set, hence the getters).
    for (const type of ['keydown', 'keyup']) {
      const event = new KeyboardEvent(type, { key: 'Escape', code: 'Escape', bubbles: true, cancelable: true });
      Object.defineProperty(event, 'keyCode', { get: () => 27 });
      Object.defineProperty(event, 'which', { get: () => 27 });
      window.dispatchEvent(event);
    }
  };

  // --- Offline. The worker keeps this build's files (service-worker.js);
  // a newer build installs beside it and takes over at the next start, so a
  // game under way never mixes the files of two builds. Its first install
  // downloads the build again (into its cache), so it starts only once the
  // program has drawn its first frame and calls ZvShell.started(), or ten
  // seconds after the page has loaded if it never does.
  let register = null;
  shell.offline = new Promise((resolve) => {
    register = () => {
      register = null;
      if (!('serviceWorker' in navigator) || !window.isSecureContext) {
        resolve(false);  // plain HTTP to another machine: online only
        return;
      }
      resolve(navigator.serviceWorker.register('service-worker.js').then((registration) => {
        registration.addEventListener('updatefound', () => {
          const worker = registration.installing;
          worker?.addEventListener('statechange', () => {
            if (worker.state === 'installed' && navigator.serviceWorker.controller) {
              shell.updateReady = true;
              window.dispatchEvent(new Event('zv-update-ready'));
            }
          });
        });
        return navigator.serviceWorker.ready.then(() => true);
      }).catch((error) => {
        console.warn(`service worker: ${error}`);  // the game still runs, online only
        return false;
      }));
    };
  });
  shell.started = () => { if (register) register(); };
  window.addEventListener('load', () => setTimeout(shell.started, 10000));
})();
