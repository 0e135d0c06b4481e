// Keeps the files of one build of the game so that it starts without the
// network: the program, its data, the fonts and the pictures. Written into
// the build folder by tools/web/make_shell.py, which fills in the build's
// version (a hash of its files) and the files fetched before the first
// frame; whatever the game fetches later (a case's pictures) is kept as it
// comes. A new build has a new version, so the browser installs its worker
// beside this one; it takes over once no page of the old build is open,
// and drops the old build's files.
'use strict';

const VERSION = '@VERSION@';
const CACHE = `zelvantis-${VERSION}`;
const PRECACHE = @PRECACHE@;

self.addEventListener('install', (event) => {
  // From the network, not the HTTP cache: the files must be this build's.
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(PRECACHE.map((url) => new Request(url, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('zelvantis-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();  // the first visit's page keeps what it fetches from now on
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // A start from the home screen may add a query to the page's address.
    const navigation = request.mode === 'navigate';
    const kept = await cache.match(request, { ignoreSearch: navigation });
    if (kept) return kept;
    try {
      const response = await fetch(request);
      if (response.status === 200 && response.type === 'basic') await cache.put(request, response.clone());
      return response;
    } catch (error) {
      // Offline and never fetched: a page still opens on the start page.
      if (navigation) {
        const start = await cache.match(PRECACHE[0]);
        if (start) return start;
      }
      throw error;
    }
  })());
});
