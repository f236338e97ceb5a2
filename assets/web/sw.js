'use strict';
// Keeps the site for offline play. The build writes this site's version into the cache's name
// (a hash of its files), so a new build is a new cache, filled whole before it takes over, and
// the old one is dropped: never a mix of two versions. The old build's worker stays until then.
const CACHE = 'mosswick-@MW_SITE_VERSION@';
const FILES = [@MW_SITE_FILES@];

// A new build is kept whole before it may take over. While a page of the older build plays, the
// new one waits: it takes over when the next page starts (page.js asks it to), never under a run.
self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE)
    .then(cache => cache.addAll(FILES.map(f => new Request(f, { cache: 'reload' })))));
});
self.addEventListener('message', event => {
  if (event.data === 'mosswick-take-over') self.skipWaiting();
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(k => k.startsWith('mosswick-') && k !== CACHE).map(k => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The kept files first (the page whatever its address's options), the network for the rest,
// such as a demo fetched from beside the page.
self.addEventListener('fetch', event => {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== location.origin) return;
  // Looked up by name: an older build's worker, still answering while it hands over, must not
  // open (and so make again) the cache the new build has just dropped.
  event.respondWith(caches.match(event.request, { ignoreSearch: true, cacheName: CACHE })
    .then(kept => kept || fetch(event.request)));
});
