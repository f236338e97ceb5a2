'use strict';
// Mosswick on a phone or tablet, and installed from the page: loaded before the game's own
// script in index.html, it tells that page the canvas size in the device's own pixels, asks for
// fullscreen and landscape at the first tap, holds the game while the device stands upright, and
// keeps the site for playing offline (sw.js).
(function () {
  const touchScreen = navigator.maxTouchPoints > 0 || 'ontouchstart' in window;
  // The game's shape: the room and the heads-up display beside it fit 16:9.
  const shapeW = 16, shapeH = 9;
  const most = 2560;  // wider than this, a phone's graphics would draw too few frames

  // The largest 16:9 canvas the window holds, in device pixels, so a dense screen shows it sharp.
  function deviceSize() {
    const dpr = window.devicePixelRatio || 1;
    const w = Math.max(window.innerWidth, window.innerHeight), h = Math.min(window.innerWidth, window.innerHeight);
    let cw = Math.min(w, h * shapeW / shapeH) * dpr;
    if (cw > most) cw = most;
    cw = Math.floor(cw / shapeW) * shapeW;
    return `${cw}x${cw * shapeH / shapeW}`;
  }
  // Read by index.html when it starts the game without a size of its own.
  window.mosswickTouch = touchScreen;
  if (touchScreen) window.mosswickSize = deviceSize();

  document.addEventListener('DOMContentLoaded', () => {
    if (touchScreen) document.body.classList.add('touch');
    const stage = document.getElementById('stage');

    // Upright, the game waits: its frames stop until the device lies on its side again.
    function upright() { return touchScreen && window.innerHeight > window.innerWidth; }
    function orient() {
      const portrait = upright();
      document.body.classList.toggle('portrait', portrait);
      const M = window.Module;
      if (!M || !M._mosswick_hold) return;
      if (portrait !== window.mosswickWaiting) M._mosswick_hold(portrait ? 1 : 0);
      window.mosswickWaiting = portrait;
    }
    window.addEventListener('resize', orient);
    window.addEventListener('orientationchange', orient);
    // The game's main loop is set up when it starts; hold it then if the device stands upright.
    const watch = setInterval(() => {
      if (window.Module && window.Module.calledRun) { clearInterval(watch); orient(); }
    }, 100);
    orient();

    // The first tap may ask for the whole screen and lie the game on its side; browsers that
    // refuse either simply go on in the page.
    let asked = false;
    window.addEventListener('touchend', () => {
      if (asked || !touchScreen) return;
      asked = true;
      const full = stage.requestFullscreen ? stage.requestFullscreen({ navigationUI: 'hide' }) : null;
      Promise.resolve(full).catch(() => {}).then(() => {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
        return null;
      }).catch(() => {});
    }, { capture: true });
    // No long-press menu, and no double-tap zoom where touch-action is not honoured.
    document.addEventListener('contextmenu', e => e.preventDefault());
    document.addEventListener('dblclick', e => e.preventDefault());
  });

  // Key names as the player's keyboard prints them: what each printable key types, told to the
  // game with the key code it hears (the browser's keyCode) whenever it is pressed unshifted.
  window.addEventListener('keydown', e => {
    const M = window.Module;
    if (!M || !M._mosswick_keyname || [...e.key].length !== 1) return;
    if (e.shiftKey || e.ctrlKey || e.altKey || e.metaKey) return;
    M._mosswick_keyname(e.keyCode, e.key.codePointAt(0));
  }, { capture: true });

  // The site kept for offline play; a page opened from a file or without workers plays online.
  // Each start looks for a new build on the site. One found is kept whole beside the playing
  // build and waits (sw.js); the next start hands over to it before the game loads, and the page
  // loads once more, now all of the new build. A running game is never switched under the player.
  const workers = 'serviceWorker' in navigator && location.protocol !== 'file:';
  // index.html loads the game once this settles: at once, or after a handover (which loads the
  // page again), or after the patience should the browser's workers not answer.
  const patience = 10000;
  window.mosswickSiteReady = workers
    ? Promise.race([takeNewBuild(), new Promise(wait => setTimeout(wait, patience))])
    : Promise.resolve();
  if (workers) {
    window.addEventListener('load', () => {
      const playing = navigator.serviceWorker.controller;
      navigator.serviceWorker.register('sw.js')
        .then(reg => playing && reg.update().catch(() => {}))  // offline: nothing to look for
        .catch(e => console.error('mosswick: the site cannot be kept for offline play (' + e + ')'));
    });
  }

  // A new build that waits takes over, and the page loads again; once only, so a handover that
  // fails never loads the page over and over (the next start tries again). Should the handover
  // not come within the patience (a worker that cannot start), the game starts on the build that
  // plays now; should it come later still, the page loads again rather than play a mix of two.
  // Settles only when there is nothing to hand over.
  function takeNewBuild() {
    const TRIED = 'mosswick-handover';
    const tried = () => { try { return sessionStorage.getItem(TRIED) === '1'; } catch (e) { return true; } };
    const mark = on => { try { on ? sessionStorage.setItem(TRIED, '1') : sessionStorage.removeItem(TRIED); } catch (e) { /* kept nowhere */ } };
    return navigator.serviceWorker.getRegistration().then(reg => {
      if (!reg || !reg.waiting || !navigator.serviceWorker.controller || tried()) {
        mark(false);
        return;
      }
      mark(true);
      navigator.serviceWorker.addEventListener('controllerchange', () => location.reload(), { once: true });
      reg.waiting.postMessage('mosswick-take-over');
      return new Promise(() => {});
    }).catch(() => {});
  }
})();
