'use strict';
// The browser game played in headless Chromium (Debian's chromium-headless-shell, driven by
// puppeteer-core), beside the desktop game, which gives the pictures and checksums to match.
//   node browser.test.js PART SITE NATIVE_RUN WORK
// PART: keys | picture | saves | address | storage | bindings | demos | nowebgl | touch | taps | portrait | offline. SITE is build-web/site, NATIVE_RUN the native
// build's run folder (the desktop game, played under the display of the caller), WORK a scratch
// folder, kept afterwards with the pictures for review.
//
// The long runs draw through the direct pipeline: the world steps the same through any of them,
// the browser's software WebGL draws bloom several times slower, and `picture` compares the
// shaders' frames themselves.
//
// Every wait counts the game's frames (Module._mosswick_frames), polled with page.evaluate:
// waitForFunction hung now and then on a busy machine. Each wait has a frame limit, and the
// whole test a wall-clock limit far above any run's time, which fails loudly rather than hang.
const puppeteer = require('puppeteer-core');
const http = require('http');
const fs = require('fs');
const path = require('path');
const { spawn, spawnSync } = require('child_process');

const [part, SITE, NATIVE_RUN, WORK] = process.argv.slice(2);
const ROOT = path.resolve(__dirname, '..', '..');
const CHROMIUM = process.env.MW_CHROMIUM || '/usr/bin/chromium-headless-shell';
const SAFETY_MS = 20 * 60 * 1000;
const started = Date.now();

function fail(why) {
  throw new Error(why);
}
const sleep = ms => new Promise(r => setTimeout(r, ms));

// ---- A static server on 127.0.0.1: the site, and beside it /beside/ for files a player fetches
// The tests forbid caching, so each page load fetches the game as it is now; the benchmark lets
// the browser cache the site as a web host would (`cacheable`), so a second load is a warm one.
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.css': 'text/css',
                '.png': 'image/png', '.webmanifest': 'application/manifest+json',
                '.data': 'application/octet-stream', '.dem': 'text/plain' };
const served = { requests: 0, bytes: 0 };  // what the server sent, for the benchmark
function serve(root = SITE, port = 0, cacheable = false) {
  const server = http.createServer((req, res) => {
    const url = decodeURIComponent(req.url.split('?')[0]);
    const file = url.startsWith('/beside/')
      ? path.join(WORK, 'beside', path.basename(url))
      : path.join(root, url === '/' ? 'index.html' : path.normalize(url).replace(/^([/\\])+/, ''));
    fs.readFile(file, (err, body) => {
      if (err) { res.writeHead(404); res.end(); return; }
      ++served.requests;
      served.bytes += body.length;
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                           'Cache-Control': cacheable ? 'public, max-age=3600' : 'no-store' });
      res.end(body);
    });
  });
  return new Promise((resolve, reject) => {
    server.on('error', e => reject(new Error(`cannot serve the site on port ${port}: ${e.message}`)));
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

// ---- The browser -------------------------------------------------------------------------------
async function launch() {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: 'shell',
    userDataDir: path.join(WORK, 'profile'),
    protocolTimeout: SAFETY_MS,
    args: ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           '--autoplay-policy=no-user-gesture-required'],
  });
}

class Game {
  constructor(page, base) {
    this.page = page;
    this.base = base;
    this.log = [];
    page.on('console', m => this.log.push(m.text()));
    page.on('pageerror', e => this.log.push('pageerror: ' + e.message));
    // A page that asks to stay (a save still being written as the test leaves it) would hold
    // the test's next navigation for ever: it is left, and the log says so.
    page.on('dialog', d => {
      this.log.push(`the page asked to stay (${d.type()}): left anyway`);
      d.accept().catch(() => {});
    });
    if (process.env.MW_WEB_DEBUG) {
      page.on('framenavigated', f => f === page.mainFrame() && console.log(`  navigated to ${f.url()}`));
      page.on('requestfailed', r => console.log(`  request failed: ${r.url()} ${r.failure() && r.failure().errorText}`));
    }
  }
  // `harness`: options no link may carry (--record, --shot), handed over as a test harness may.
  static async open(browser, base, query, before, harness) {
    const page = await browser.newPage();
    // A small page: the browser composites it in software too, and the game's pictures are read
    // from its own drawing, whatever size the page shows it at.
    await page.setViewport({ width: 640, height: 360 });
    const game = new Game(page, base);
    if (before) await before(page);
    if (harness) await page.evaluateOnNewDocument(h => { window.mosswickTestOptions = h; }, harness);
    await page.goto(`${base}/?${query}`, { waitUntil: 'domcontentloaded', timeout: SAFETY_MS });
    return game;
  }
  async reload() {
    this.log.length = 0;
    await this.page.reload({ waitUntil: 'domcontentloaded', timeout: SAFETY_MS });
  }
  // The page's state in one look: frames run (-1 before the game runs), the exit status once it
  // ended, the saves handed on to IndexedDB.
  state() {
    return this.page.evaluate(() => ({
      frames: window.Module && Module.calledRun && Module._mosswick_frames ? Module._mosswick_frames() : -1,
      exit: window.mosswickExit,
      saves: window.mosswickStorage ? mosswickStorage.written : 0,
      failures: window.mosswickStorage ? mosswickStorage.failures : 0,
      writing: window.mosswickStorage ? mosswickStorage.writing || mosswickStorage.again : false,
    }));
  }
  // The lines the page shows, and what it shows in place of the game when that ended at once.
  said() {
    return this.page.evaluate(() => ({
      notes: Array.from(document.querySelectorAll('#notes li')).map(l => l.textContent),
      output: document.getElementById('said').textContent,
      loading: getComputedStyle(document.getElementById('loading')).display !== 'none',
    }));
  }
  // Polls until `done(state)`; fails when the game ran `limit` frames past the start of the wait
  // without it, or when the wall clock passes the safety limit. `look` reads another state than
  // the game's (the site's, in the offline test): a look that answers nothing (null: a page
  // between two loads) is polled again, and the frames of each page loaded in the wait add up.
  async until(what, limit, done, look = () => this.state()) {
    let ran = 0, last = null, said = 0;
    for (;;) {
      const s = await look();
      // MW_WEB_DEBUG=1: where each wait stands, every few seconds.
      if (process.env.MW_WEB_DEBUG && Date.now() - said > 5000) {
        said = Date.now();
        console.log(`  waiting for ${what}: ${JSON.stringify(s)} ${this.log.slice(-2).join(' | ')}`);
      }
      if (s && done(s)) return s;
      if (s && s.frames >= 0) {
        if (last !== null) ran += s.frames >= last ? s.frames - last : s.frames;
        last = s.frames;
      }
      if (ran > limit) fail(`${what}: not within ${limit} frames (${JSON.stringify(s)})`);
      if (s && s.exit !== undefined) fail(`${what}: the game ended first (status ${s.exit})\n${this.log.join('\n')}`);
      if (Date.now() - started > SAFETY_MS) fail(`${what}: still waiting after ${SAFETY_MS / 60000} minutes (${JSON.stringify(s)})`);
      await sleep(40);
    }
  }
  async frames(n, what) {
    const from = (await this.until(`${what}: the first frame`, 10, s => s.frames > 0)).frames;
    return this.until(what, n + 600, s => s.frames >= from + n);
  }
  async ended(limit) {
    return this.until('the run to end', limit, s => s.exit !== undefined);
  }
  // A key held for `hold` frames, then `after` frames with it up: the game reads keys once a frame.
  async press(key, hold = 3, after = 3) {
    await this.page.keyboard.down(key);
    await this.frames(hold, `${key} held`);
    await this.page.keyboard.up(key);
    await this.frames(after, `${key} released`);
  }
  readFile(name, encoding) {
    return this.page.evaluate((n, e) => {
      const data = Module.FS.readFile(n, e ? { encoding: e } : {});
      return e ? data : Array.from(data);
    }, name, encoding);
  }
  summary() {
    const lines = this.log.filter(l => l.startsWith('summary '));
    if (lines.length === 0) fail('no summary line on the console:\n' + this.log.join('\n'));
    return lines[lines.length - 1];
  }
}

// ---- The desktop game, in a fresh copy of its run folder per run ------------------------------
// It runs beside the browser: the promise gives its standard output once it ended well.
let desktopRuns = 0;
const running = new Set();  // stopped when the test ends, however it ends
process.on('exit', () => running.forEach(g => g.kill()));
function desktop(args) {
  const dir = path.join(WORK, `desktop-${++desktopRuns}`);
  fs.rmSync(dir, { recursive: true, force: true });
  fs.cpSync(NATIVE_RUN, dir, { recursive: true });
  const run = new Promise((resolve, reject) => {
    const game = spawn('./mosswick', [...args, '--hidden'], { cwd: dir, timeout: SAFETY_MS });
    running.add(game);
    let out = '', err = '';
    game.stdout.on('data', d => (out += d));
    game.stderr.on('data', d => (err += d));
    game.on('error', reject);
    game.on('close', status => running.delete(game) && (status === 0 ? resolve(out)
      : reject(new Error(`the desktop game ${args.join(' ')} ended with ${status}:\n${err}`))));
  });
  run.catch(() => {});  // a failure is reported where the run is awaited, not as a stray error
  return run;
}
const lineOf = (text, word) => (text.split('\n').filter(l => l.startsWith(word + ' ')).pop() || '');
const field = (summary, name) => (summary.match(new RegExp(`\\b${name}=(\\S+)`)) || [])[1];
function gives(name) {
  const file = path.join(ROOT, 'bench', `${name}.give`);
  if (!fs.existsSync(file)) return [];
  return fs.readFileSync(file, 'utf8').split('\n').filter(Boolean);
}

// ---- A phone: a landscape screen of 3 device pixels to the page's one, and fingers -------------
const PHONE = { width: 480, height: 270, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };

// The game's room zoom for its screen height, as the game picks it (zoomForHeight).
function zoomFor(h) {
  const steps = [[2160, 3], [1440, 2], [1201, 1.65], [1200, 1.65], [1051, 1.5], [990, 1.35], [900, 1.2],
                 [720, 1], [600, 0.8], [301, 0.5], [300, 0.4]];
  for (const [at, z] of steps) if (h >= at) return z;
  return 0.2;
}

class Phone {
  constructor(game) {
    this.game = game;
    this.down = new Map();  // finger id -> page point
  }
  static async open(browser, base, query, view = PHONE, harness = null) {
    const game = await Game.open(browser, base, query, page => page.emulate({
      userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36',
      viewport: view,
    }), harness);
    const phone = new Phone(game);
    phone.cdp = await game.page.target().createCDPSession();
    return phone;
  }
  // The canvas's place on the page and the game's screen size, once the game draws.
  async measure() {
    await this.game.frames(1, 'the first frame');
    this.box = await this.game.page.evaluate(() => {
      const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
      return { x: r.left, y: r.top, w: r.width, h: r.height, pw: c.width, ph: c.height };
    });
    this.zoom = zoomFor(this.box.ph);
  }
  // A point on the game's screen, in its own pixels, as a point on the page.
  at(sx, sy) {
    return { x: this.box.x + sx * this.box.w / this.box.pw, y: this.box.y + sy * this.box.h / this.box.ph };
  }
  // A point in the room, given from the screen's centre in room units (the menus' own layout).
  room(dx, dy) { return this.at(this.box.pw / 2 + dx * this.zoom, this.box.ph / 2 + dy * this.zoom); }
  async send(type) {
    const points = [...this.down].map(([id, p]) => ({ id, x: p.x, y: p.y, radiusX: 4, radiusY: 4, force: 1 }));
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }
  async put(id, p) { this.down.set(id, p); await this.send('touchStart'); await this.game.frames(2, `finger ${id} down`); }
  async move(id, p) { this.down.set(id, p); await this.send('touchMove'); await this.game.frames(2, `finger ${id} moved`); }
  // The protocol lifts a finger by its absence from the next move; the last one by an end.
  async lift(id) {
    this.down.delete(id);
    await this.send(this.down.size ? 'touchMove' : 'touchEnd');
    await this.game.frames(2, `finger ${id} up`);
  }
  async tap(p, after = 10) {
    await this.put(99, p);
    await this.lift(99);
    await this.game.frames(after, 'after a tap');
  }
  // A tap whose landing and lifting both fall between two frames, sent back to back while the
  // page holds the game, so that no frame can run between them: it must still count.
  async quickTap(p, after = 10) {
    await this.game.page.evaluate(() => Module._mosswick_hold(1));
    this.down.set(98, p);
    await this.send('touchStart');
    this.down.delete(98);
    await this.send('touchEnd');
    await this.game.page.evaluate(() => Module._mosswick_hold(0));
    await this.game.frames(after, 'after a quick tap');
  }
  // The controls' places, from the game's own sizes (touch.cpp): a share of the screen's height.
  // The top buttons stand below the bonus stage's countdown: a unit and its 20-unit text high.
  button(k) {
    const h = this.box.ph, side = h * 0.085, m = h * 0.03, top = (16 + 20) * this.zoom + m;
    return this.at(m + k * (side + m) + side / 2, top + side / 2);
  }
  attack() {
    const h = this.box.ph, r = h * 0.1, m = h * 0.03;
    return this.at(this.box.pw - m - r, h - 0.1 * h - r);
  }
  // The brightness (0 to 255) of the page's picture over the first top button: the controls show.
  async buttonsShown(name) {
    const file = path.join(WORK, `${name}.png`);
    await this.game.page.screenshot({ path: file });
    const b = this.button(0), k = PHONE.deviceScaleFactor, side = 0.085 * this.box.h * k;
    const crop = `${Math.round(side)}x${Math.round(side)}+${Math.round(b.x * k - side / 2)}+${Math.round(b.y * k - side / 2)}`;
    const r = spawnSync('convert', [file, '-crop', crop, '-colorspace', 'gray',
                                    '-format', '%[fx:255*maxima]', 'info:'], { encoding: 'utf8' });
    return parseFloat(r.stdout) > 40;
  }
}

// ---- The parts -----------------------------------------------------------------------------------

// Space through the intro, Right held: the knight walks. The run was recorded in the browser, and
// the desktop game replays that demo to the same end, checksum included.
// The run ends on a fixed frame, and each wait below may overshoot its frames on a busy machine:
// the run's length is the frames the presses need plus that slack, counted in frames.
const KEY_PRESSES = 12, KEY_WAITS = 2 * KEY_PRESSES + 2, KEY_OVERSHOOT = 25;
async function keys(browser, base) {
  const planned = 1 + KEY_PRESSES * (3 + 37) + 240;
  const end = planned + KEY_WAITS * KEY_OVERSHOOT;
  const game = await Game.open(browser, base, `seed=11&size=640x360&pipeline=direct&frames=${end}`, null, ['--record', '/keys.dem']);
  await game.frames(1, 'the first frame');
  for (let k = 0; k < KEY_PRESSES; ++k) {
    await game.press(' ', 3, 37);
  }
  await game.page.keyboard.down('ArrowRight');
  await game.frames(240, 'Right held');
  await game.page.keyboard.up('ArrowRight');
  const letGo = (await game.state()).frames;
  if (letGo >= end) fail(`the waits overshot the run's end by more than its slack: Right let go at frame ${letGo} of ${end}`);
  const ended = await game.ended(end);
  if (ended.exit !== 0) fail(`the run ended with status ${ended.exit}`);
  const summary = game.summary();
  console.log('browser: ' + summary);
  if (field(summary, 'screen') !== 'play') fail(`not in play at the end: ${summary}`);
  const x = parseFloat(field(summary, 'knight').split(',')[0]);
  if (!(x > 360)) fail(`the knight did not walk right (x ${x})`);
  const demo = path.join(WORK, 'keys.dem');
  fs.writeFileSync(demo, await game.readFile('/keys.dem', 'utf8'));
  const replay = lineOf(await desktop(['--timedemo', demo, '--pipeline', 'direct']), 'summary');
  console.log('desktop: ' + replay);
  if (replay !== summary) fail(`the browser's demo replays differently on the desktop:\n  ${summary}\n  ${replay}`);
}

// A phone: the canvas in the device's pixels, taps through the intro, the stick held down and out
// through the room's door, the attack button pressed by a second finger while walking, the
// controls in the picture, hidden by a key. The run was recorded and the desktop replays it to
// the same end, checksum included.
async function touch(browser, base) {
  // About 900 frames of taps and walking, and room for each wait's overshoot on a loaded machine
  // (over 500 frames were seen with the browser tests two at a time beside a busy test run).
  const RUN_FRAMES = 2000;
  const phone = await Phone.open(browser, base, `seed=1&pipeline=direct&frames=${RUN_FRAMES}`, PHONE, ['--record', '/touch.dem']);  // a door below the start
  const game = phone.game;
  await phone.measure();
  const css = PHONE.width * PHONE.deviceScaleFactor;
  if (phone.box.pw !== css) fail(`the canvas is ${phone.box.pw} pixels wide, not the device's ${css}`);
  const centre = phone.at(phone.box.pw / 2, phone.box.ph / 2);
  for (let k = 0; k < 8; ++k) await phone.tap(centre, 50);  // the cards, the title, the countdown
  const stick = phone.at(phone.box.pw * 0.2, phone.box.ph * 0.5);
  await phone.put(1, stick);
  await phone.move(1, { x: stick.x, y: stick.y + phone.box.h * 0.2 });  // pushed down
  await game.frames(60, 'walking down');
  await phone.put(2, phone.attack());  // a second finger attacks on the way
  await phone.lift(2);
  if (!(await phone.buttonsShown('touch-controls'))) fail('the touch controls do not show');
  await game.frames(400, 'walking down through the door');
  await phone.lift(1);
  await game.frames(30, 'standing');
  await game.page.keyboard.down('Shift');  // any key, one the game has no use for too
  await game.frames(3, 'a key');
  await game.page.keyboard.up('Shift');
  await game.frames(10, 'a key');
  if (await phone.buttonsShown('touch-hidden')) fail('a key press did not hide the touch controls');
  const end = await game.ended(RUN_FRAMES);
  if (end.exit !== 0) fail(`the run ended with status ${end.exit}`);
  const summary = game.summary();
  console.log('browser: ' + summary);
  if (field(summary, 'screen') !== 'play') fail(`not in play at the end: ${summary}`);
  if (field(summary, 'room') === '0') fail(`the stick did not walk the knight out of the first room: ${summary}`);
  const demo = path.join(WORK, 'touch.dem');
  const text = await game.readFile('/touch.dem', 'utf8');
  fs.writeFileSync(demo, text);
  if (!/stickY=1\b/.test(text) || !/\bpadA\b/.test(text) || !/\btouch\b/.test(text)) fail('the demo holds no touch play');
  const replay = lineOf(await desktop(['--timedemo', demo, '--pipeline', 'direct']), 'summary');
  console.log('desktop: ' + replay);
  if (replay !== summary) fail(`the phone's demo replays differently on the desktop:\n  ${summary}\n  ${replay}`);
}

// The menus by taps: the options menu opened by its top button, the volume turned up by a tap on
// the right half of its line, a confirmation answered (the best times reset), the menu closed by
// its button (the settings kept); the bonus stage run by the stick to its end.
async function taps(browser, base) {
  const phone = await Phone.open(browser, base, 'seed=3&skip-intro&pipeline=direct');
  const game = phone.game;
  await phone.measure();
  const settings = () => game.readFile('/saves/st.000', 'utf8');
  const shipped = fs.readFileSync(path.join(ROOT, 'assets', 'etc', 'st.000'), 'utf8');
  const volume = text => Number(text.trim().split(',')[9]);
  await game.frames(30, 'play');
  await phone.tap(phone.button(2));  // the options
  // The list's lines are 30 room units apart from 80 under the room's top; the volume is line 9,
  // "reset times" line 15 (the hint's empty line comes before it).
  const line = n => -360 + 80 + n * 30 + 10;
  await phone.tap(phone.room(100, line(9)));
  const before = (await game.state()).saves;
  await phone.tap(phone.room(-80, line(15)));   // reset times: the question
  await phone.tap(phone.room(24, -4));          // "Y"
  await phone.tap(phone.button(2));             // the options close, the settings kept
  await game.until('the settings kept', 300, s => s.saves > before);
  const now = volume(await settings());
  if (now !== volume(shipped) + 1) fail(`a tap on the volume's right half gave volume ${now}, not ${volume(shipped) + 1}`);
  const times = (await game.readFile('/saves/sc.000', 'utf8')).trim();
  const shippedTimes = fs.readFileSync(path.join(ROOT, 'assets', 'etc', 'sc.000'), 'utf8').trim();
  if (new Set(times.split(',')).size !== 1 || times === shippedTimes) fail(`the best times were not reset by the tapped "Y": ${times}`);
  console.log(`taps: volume ${volume(shipped)} -> ${now}; best times after the reset: ${JSON.stringify(times)}`);
  await game.page.close();

  // The bonus stage: the stick runs the knight off the screen's right edge long before the
  // stage's own clock ends it; the button jumps on the way.
  const bonus = await Phone.open(browser, base, 'seed=3&skip-intro&pipeline=direct&give=mario&frames=400');
  await bonus.measure();
  const s = bonus.at(bonus.box.pw * 0.2, bonus.box.ph * 0.5);
  await bonus.put(1, s);
  await bonus.move(1, { x: s.x + bonus.box.w * 0.2, y: s.y });
  await bonus.put(2, bonus.attack());
  await bonus.lift(2);
  await bonus.game.page.screenshot({ path: path.join(WORK, 'bonus.png') });
  const end = await bonus.game.ended(600);
  if (end.exit !== 0) fail(`the bonus run ended with status ${end.exit}`);
  const summary = bonus.game.summary();
  console.log('bonus: ' + summary);
  if (field(summary, 'screen') === 'bonus') fail(`the stick did not run the bonus stage to its end: ${summary}`);
  await bonus.game.page.close();
  await shopByTaps(browser, base);
}

// A keyboard demo of seed 9, five cherries given: left until a block stops the knight, up into
// the shop, and, with `buy`, Space on the first offer (highlighted when the shop opens).
function shopDemo(buy) {
  const runs = ['60 left', '40 up', '20', ...(buy ? ['1 space'] : []), '10'];
  const frames = 130 + (buy ? 1 : 0);
  return ['mosswick-demo 1', 'seed 9', 'size 640x360', 'level 1', 'intro 0', 'settings 1,0,0,1,0,0,1,1,0,5,0',
          `frames ${frames}`, ...runs, 'end', ''].join('\n');
}

// The shop by quick taps alone, each landing and lifting between two frames: one tap on the
// second offer only highlights it, two on the first buy that one, a tap on "exit" leaves. The
// coins left are the desktop's after the first offer bought by the keyboard, to the coin.
async function shopByTaps(browser, base) {
  const gifts = Array(5).fill('cherry');
  const desktopCoins = buy => {
    const file = path.join(WORK, buy ? 'shop-buy.dem' : 'shop-browse.dem');
    fs.writeFileSync(file, shopDemo(buy));
    return desktop(['--play', file, '--pipeline', 'direct', ...gifts.flatMap(g => ['--give', g])]).then(out => Number(field(lineOf(out, 'summary'), 'coins')));
  };
  const [browsed, bought] = [desktopCoins(false), desktopCoins(true)];
  // The run's frames: a busy machine overshoots each wait by many frames (the game catches up
  // on the frames it owes), so the touches below are sent while the page holds the game, and the
  // waits are few.
  const runFrames = 800;
  const shop = await Phone.open(browser, base, `seed=9&skip-intro&pipeline=direct&frames=${runFrames}&${gifts.map(g => 'give=' + g).join('&')}`);
  const game = shop.game;
  await shop.measure();
  const held = async touches => {
    await game.page.evaluate(() => Module._mosswick_hold(1));
    await touches();
    await game.page.evaluate(() => Module._mosswick_hold(0));
  };
  // A block left of the shop stops the knight, and the shop's door takes it in from below, so
  // the walk may run long: the stick is held long enough, not counted to the frame.
  const s = shop.at(shop.box.pw * 0.2, shop.box.ph * 0.5), reach = shop.box.h * 0.15;
  await held(async () => {
    shop.down.set(1, s);
    await shop.send('touchStart');
    shop.down.set(1, { x: s.x - reach, y: s.y });
    await shop.send('touchMove');
  });
  await game.frames(60, 'walking left');
  await held(() => { shop.down.set(1, { x: s.x, y: s.y - reach }); return shop.send('touchMove'); });
  await game.frames(45, 'walking up into the shop');
  await held(() => { shop.down.delete(1); return shop.send('touchEnd'); });
  // The offers are 80 room units square, from 96 under the room's top, the second 200 units
  // right of the first; "exit" stands about 165 under the screen's centre.
  const offer = k => shop.room(-120 + 200 * k, -224), exit = shop.room(0, 166);
  await shop.quickTap(offer(1), 3);
  await game.page.screenshot({ path: path.join(WORK, 'shop-highlighted.png') });
  await shop.quickTap(offer(0), 3);
  await shop.quickTap(offer(0), 3);
  await game.page.screenshot({ path: path.join(WORK, 'shop-bought.png') });
  const tapped = (await game.state()).frames;
  await shop.quickTap(exit, 3);
  const end = await game.ended(runFrames);
  if (end.exit !== 0) fail(`the shop run ended with status ${end.exit}`);
  const summary = game.summary();
  const [before, after] = [await browsed, await bought];
  console.log(`shop: "exit" tapped at frame ${tapped} of ${runFrames}\nshop: ${summary}\nshop: the desktop has ${before} coins on entering, ${after} after buying the first offer`);
  if (!(after < before)) fail(`the desktop's keyboard purchase cost nothing (${before} -> ${after} coins)`);
  if (field(summary, 'screen') !== 'play') fail(`the tap on "exit" did not leave the shop: ${summary}`);
  const coins = Number(field(summary, 'coins'));
  if (coins !== after) fail(`after the taps the knight has ${coins} coins, not the ${after} that buying the first offer alone leaves`);
}

// Upright, the page asks to be turned and the game waits; on its side again, it plays on.
async function portrait(browser, base) {
  const upright = { ...PHONE, width: 360, height: 640, isLandscape: false };
  const phone = await Phone.open(browser, base, 'seed=3', upright);
  const game = phone.game;
  for (;;) {  // the game started (its first frame may be held already)
    if ((await game.state()).frames >= 0 && await game.page.evaluate(() => window.mosswickWaiting === true)) break;
    if (Date.now() - started > SAFETY_MS) fail('the game never started, or never waited, upright');
    await sleep(100);
  }
  const shown = await game.page.evaluate(() => {
    const t = document.getElementById('turn');
    return getComputedStyle(t).display !== 'none' ? t.innerText : '';
  });
  if (!/Turn your device/.test(shown)) fail(`upright, no message to turn the device (${JSON.stringify(shown)})`);
  await game.page.screenshot({ path: path.join(WORK, 'portrait.png') });
  // Held, the game draws no frame at all, however long it waits.
  const held = (await game.state()).frames;
  await sleep(5000);
  const after = (await game.state()).frames;
  if (after !== held) fail(`upright, the game ran on (frames ${held} -> ${after})`);
  await game.page.setViewport(PHONE);
  await game.frames(30, 'the game on its side again');
  const gone = await game.page.evaluate(() => getComputedStyle(document.getElementById('turn')).display === 'none');
  if (!gone) fail('on its side, the message to turn stays');
  console.log(`portrait: the message shows and the game waits at frame ${held}; turned, it plays on`);
}

// Installed and offline: after a first visit the site's server stops, and a reload still starts
// the game and plays the kept level-1 demo to the desktop's summary line. A new build served
// then replaces the kept copy whole: the next start keeps it beside the playing build without
// touching the running game, the start after that hands over (a new cache, the old one gone,
// the new page shown), and the new copy starts the game offline.
async function offline(browser) {
  const site1 = path.join(WORK, 'site1'), site2 = path.join(WORK, 'site2');
  fs.cpSync(SITE, site1, { recursive: true });
  let server = await serve(site1);
  const port = server.address().port, base = `http://127.0.0.1:${port}`;
  const stop = () => new Promise(r => { server.close(r); server.closeAllConnections(); });
  const own = desktop(['--timedemo', path.join(ROOT, 'bench', 'level1.dem'), '--pipeline', 'direct']);
  const game = await Game.open(browser, base, 'timedemo=demos/level1.dem&pipeline=direct');
  await game.ended(2000);
  const first = game.summary();
  const cache1 = (await siteState(game)).caches;
  if (cache1.length !== 1 || !/^mosswick-[0-9a-f]{16}$/.test(cache1[0])) fail(`the site was not kept: caches ${cache1}`);
  await stop();

  await game.reload();
  const end = await game.ended(2000);
  if (end.exit !== 0) fail(`offline, the run ended with status ${end.exit}\n${game.log.join('\n')}`);
  const offlineLine = game.summary();
  const desk = lineOf(await own, 'summary');
  console.log(`online:  ${first}\noffline: ${offlineLine}\ndesktop: ${desk}`);
  if (offlineLine !== desk || first !== desk) fail('offline, the kept demo did not replay to the desktop\'s summary line');

  // A new build: a changed page, its service worker written by the build's own script.
  fs.cpSync(SITE, site2, { recursive: true });
  fs.appendFileSync(path.join(site2, 'index.html'), '<!-- the next build -->\n');
  const made = spawnSync('cmake', [`-DSITE=${site2}`, `-DTEMPLATE=${path.join(ROOT, 'assets', 'web', 'sw.js')}`,
                                   '-P', path.join(ROOT, 'cmake', 'web', 'sitecache.cmake')], { encoding: 'utf8' });
  if (made.status !== 0) fail('cannot write the new build\'s service worker: ' + made.stderr);
  server = await serve(site2, port);
  const start = () => game.page.goto(`${base}/?pipeline=direct`, { waitUntil: 'domcontentloaded', timeout: SAFETY_MS });
  await start();
  await game.page.evaluate(() => { window.mosswickSamePage = true; });
  const kept = await siteState(game, 'the new build kept beside the playing one', 1500,
                               s => s.waiting && s.caches.length === 2 && s.frames > 0);
  if (kept.next || !kept.samePage || !kept.caches.includes(cache1[0])) {
    fail(`the running game was switched to the new build: ${JSON.stringify(kept)}`);
  }
  // The player leaves once the game's first saves are written, as the page asks.
  await game.until('the first saves written', 1500, st => st.frames > 0 && !st.writing);
  await start();
  const taken = await siteState(game, 'the next start on the new build', 1500,
                                s => s.next && s.frames > 0 && !s.waiting && s.caches.length === 1);
  if (taken.caches[0] === cache1[0] || !kept.caches.includes(taken.caches[0])) {
    fail(`the new build's copy is not the one kept: ${cache1} -> ${kept.caches} -> ${taken.caches}`);
  }
  await stop();
  await game.reload();
  const again = await siteState(game, 'the new build offline', 1500, s => s.frames > 0);
  if (!again.next || again.caches.join() !== taken.caches.join()) fail(`offline, not the new build: ${JSON.stringify(again)}`);
  await game.page.screenshot({ path: path.join(WORK, 'offline-new-build.png') });
  console.log(`offline: kept as ${cache1[0]}, the new build kept beside it while the game played at frame ${kept.frames}, ` +
              `then replaced whole by ${taken.caches[0]}, which starts offline`);
}
// The site's kept state as the page sees it: the service worker waiting with a new build, the
// caches, whether the page is the new build's, and the game's frames. With `what`, waits for
// `done(state)` as Game.until does, across the page's loads.
async function siteState(game, what, limit, done) {
  const look = () => game.page.evaluate(async () => {
    const reg = await navigator.serviceWorker.ready;
    return {
      frames: window.Module && Module.calledRun && Module._mosswick_frames ? Module._mosswick_frames() : -1,
      waiting: !!reg.waiting && reg.waiting.state === 'installed',
      caches: await caches.keys(),
      next: Array.from(document.childNodes).some(n => n.nodeType === Node.COMMENT_NODE && n.data.includes('the next build')),
      samePage: window.mosswickSamePage === true,
    };
  });
  if (!what) return look();
  // A page between two loads answers nothing: that look is given up after two seconds.
  return game.until(what, limit, done, () => Promise.race([look(), sleep(2000).then(() => null)]).catch(() => null));
}

// The kept level-1 demo's frame 120 as the browser draws it and as the desktop does, through
// each shader: bloom (the demo's own setting), edges over bloom, grayscale.
async function picture(browser, base) {
  const worst = [];
  for (const [name, pipeline] of [['bloom', []], ['bloomedge', ['pipeline', 'bloomedge']], ['gray', ['pipeline', 'gray']]]) {
    const extra = pipeline.length ? `&${pipeline[0]}=${pipeline[1]}` : '';
    const pipe = pipeline.length ? ['--pipeline', pipeline[1]] : [];
    const own = desktop(['--timedemo', path.join(ROOT, 'bench', 'level1.dem'), '--frames', '120',
                         '--shot', `120:${path.join(WORK, `desktop-${name}.png`)}`, ...pipe]);
    const game = await Game.open(browser, base, `timedemo=demos/level1.dem&frames=120${extra}`, null,
                                 ['--shot', '120:/shot.png']);
    const end = await game.ended(200);
    if (end.exit !== 0) fail(`${name}: the run ended with status ${end.exit}\n${game.log.join('\n')}`);
    const web = path.join(WORK, `web-${name}.png`);
    fs.writeFileSync(web, Buffer.from(await game.readFile('/shot.png')));
    await game.page.close();
    await own;
    // Root-mean-square difference over the whole picture, 0 (same) to 1; the two renderers
    // (SwiftShader here, Mesa there) round and antialias edges a little differently.
    const r = spawnSync('compare', ['-metric', 'RMSE', web, path.join(WORK, `desktop-${name}.png`),
                                    path.join(WORK, `diff-${name}.png`)], { encoding: 'utf8' });
    const m = /\(([0-9.e-]+)\)/.exec(r.stderr);
    if (!m) fail(`${name}: compare said ${r.stderr}`);
    const rmse = parseFloat(m[1]);
    console.log(`picture ${name}: rmse ${rmse.toFixed(4)}`);
    worst.push([name, rmse]);
  }
  const off = worst.filter(([, e]) => e > 0.03);
  if (off.length) fail('the browser draws differently from the desktop: ' + off.map(([n, e]) => `${n} ${e.toFixed(4)}`).join(', '));
}

// The volume changed in the options menu is kept across a reload, and read by the game: one step
// right afterwards lands back on the start. A broken stored file: the defaults and a message.
async function saves(browser, base) {
  const settingsFile = '/saves/st.000';
  const volumeOf = text => Number(text.trim().split(',')[9]);
  const game = await Game.open(browser, base, 'seed=3&size=640x360');
  await game.frames(10, 'the intro');
  const shipped = fs.readFileSync(path.join(ROOT, 'assets', 'etc', 'st.000'), 'utf8');
  const start = volumeOf(shipped);

  // Escape opens the menu over the intro; the volume is the tenth entry.
  async function stepVolume(dir) {
    const before = (await game.state()).saves;
    await game.press('Escape');
    for (let k = 0; k < 9; ++k) await game.press('ArrowDown', 3, 12);
    await game.press(dir === 1 ? 'ArrowRight' : 'ArrowLeft', 3, 12);
    await game.press('Escape');
    await game.until('the settings kept in IndexedDB', 300, s => s.saves > before);
    return volumeOf(await game.readFile(settingsFile, 'utf8'));
  }
  const lowered = await stepVolume(-1);
  if (lowered !== start - 1) fail(`the volume went from ${start} to ${lowered}, not ${start - 1}`);

  await game.reload();
  await game.frames(10, 'the intro after a reload');
  const kept = volumeOf(await game.readFile(settingsFile, 'utf8'));
  if (kept !== lowered) fail(`after a reload the stored volume is ${kept}, not ${lowered}`);
  const raised = await stepVolume(1);
  if (raised !== lowered + 1) fail(`after a reload the game started from volume ${raised - 1}, not the kept ${lowered}`);
  const times = await game.page.evaluate(() => Module.FS.analyzePath('/saves/sc.000').exists);
  if (!times) fail('the best times were not kept beside the settings');

  // A broken file, stored as a failing disk or another program could leave it.
  await game.page.evaluate(() => new Promise((resolve, reject) => {
    Module.FS.writeFile('/saves/st.000', '1,0,not settings');
    Module.FS.syncfs(false, e => (e ? reject(e) : resolve()));
  }));
  await game.reload();
  await game.frames(10, 'the intro after a broken file');
  if (!game.log.some(l => l.startsWith('File reading error /saves/st.000'))) {
    fail('no message about the broken settings file:\n' + game.log.join('\n'));
  }
  // The game's own default volume (2 tenths, as on the desktop), not the shipped file's.
  const fresh = await stepVolume(1);
  if (fresh !== 2 + 1) fail(`with a broken file the game started from volume ${fresh - 1}, not the default 2`);
  console.log(`saves: volume ${start} -> ${lowered}, kept over a reload; a broken file gives the defaults`);
}

// ---- The stored files, read and written from a page of the site that is not the game --------
// IndexedDB as the game's page keeps it: the database "/saves", one record per file.
const PLAYERS_OWN = { '/saves/st.000': '1,0,0,1,0,0,1,1,0,7,0', '/saves/sc.000': '301,402,503,604' };
async function onSite(browser, base, work, arg) {
  const page = await browser.newPage();
  await page.goto(`${base}/not-the-game`, { waitUntil: 'domcontentloaded', timeout: SAFETY_MS });
  try {
    return await page.evaluate(work, arg);
  } finally {
    await page.close();
  }
}
// The stored files, path to bytes as hexadecimal text: compared byte for byte.
function stored(browser, base) {
  return onSite(browser, base, () => new Promise((resolve, reject) => {
    const open = indexedDB.open('/saves');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); resolve({}); return; }
      const files = {};
      const cursor = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
      cursor.onerror = () => reject(cursor.error);
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) { db.close(); resolve(files); return; }
        if (c.value.contents) files[c.key] = Array.from(c.value.contents, b => b.toString(16).padStart(2, '0')).join('');
        c.continue();
      };
    };
  }));
}
const sorted = files => Object.fromEntries(Object.entries(files).sort(([a], [b]) => (a < b ? -1 : 1)));
const hex = files => sorted(Object.fromEntries(Object.entries(files).map(([k, v]) => [k, Buffer.from(v).toString('hex')])));
const text = files => JSON.stringify(Object.fromEntries(Object.entries(files).map(([k, v]) => [k, Buffer.from(v, 'hex').toString()])));
async function expectStored(browser, base, files, what) {
  const now = sorted(await stored(browser, base));
  if (JSON.stringify(now) !== JSON.stringify(hex(files))) fail(`${what}: the stored files are ${text(now)}, not ${JSON.stringify(files)}`);
}
// Empties the store and puts the player's own files in it, as the game's page would have.
function storeOwn(browser, base, files) {
  return onSite(browser, base, own => new Promise((resolve, reject) => {
    const open = indexedDB.open('/saves', 21);
    open.onupgradeneeded = () => {
      const store = open.result.objectStoreNames.contains('FILE_DATA')
        ? open.transaction.objectStore('FILE_DATA') : open.result.createObjectStore('FILE_DATA');
      if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', { unique: false });
    };
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const t = db.transaction('FILE_DATA', 'readwrite');
      const store = t.objectStore('FILE_DATA');
      store.clear();
      for (const [name, body] of Object.entries(own)) {
        store.put({ timestamp: new Date(2020, 0, 1), mode: 0o100666, contents: new TextEncoder().encode(body) }, name);
      }
      t.oncomplete = () => { db.close(); resolve(); };
      t.onerror = () => reject(t.error);
    };
  }), files);
}

// A demo that opens the options menu, turns the volume up and closes the menu, which saves the
// options when the player does it (the desktop's screens test plays the same keys).
function menuDemo() {
  const at = { 5: 'escape', 160: 'keyRight', 175: 'escape' };
  for (let k = 0; k < 9; ++k) at[20 + 15 * k] = 'downPressed';
  const runs = [];
  let last = 0;
  for (const frame of Object.keys(at).map(Number).sort((a, b) => a - b)) {
    if (frame - 1 > last) runs.push(String(frame - 1 - last));
    runs.push('1 ' + at[frame]);
    last = frame;
  }
  runs.push('10');
  return ['mosswick-demo 1', 'seed 3', 'size 640x360', 'level 1', 'intro 0', 'settings 1,0,0,1,0,0,1,1,0,5,0',
          `frames ${last + 10}`, ...runs, 'end', ''].join('\n');
}

// Crafted addresses: each refused option or demo name gives its line on the page and the game
// starts anyway; ?help and a wrong value show what the game said in place of "Loading"; a demo
// from a link is watched, and what its keys do in the menus is not kept. None of them changes a
// stored file, and the page cannot reach another site.
async function address(browser, base) {
  fs.mkdirSync(path.join(WORK, 'beside'), { recursive: true });
  fs.writeFileSync(path.join(WORK, 'beside', 'menu.dem'), menuDemo());
  await storeOwn(browser, base, PLAYERS_OWN);
  // Another site, which the game's page may not reach: the same server under another name.
  const elsewhere = `http://localhost:${new URL(base).port}/index.html`;
  const reach = url => fetch(url, { mode: 'no-cors' }).then(() => 'reached', () => 'blocked');
  if (await onSite(browser, base, reach, elsewhere) !== 'reached') fail(`${elsewhere} does not answer a page without the policy`);
  const cases = [
    { query: 'summary=/saves/sc.000&record=/saves/st.000&shot=1:/saves/x.png&nosuch=1&seed&frames=600',
      lines: [/\?summary is not taken from a link: it writes/, /\?record is not taken/, /\?shot is not taken/,
              /\?nosuch is not an option/, /\?seed needs a value/] },
    { query: 'play=/saves/st.000&play=../st.000&play=http://127.0.0.1:1/x.dem&play=//elsewhere.example/x.dem' +
             '&play=.&play=demos/&play=a%5Cb.dem&frames=600',
      lines: Array(7).fill(/\?play and \?timedemo take a demo on this site/) },
    { query: 'timedemo=beside/missing.dem&frames=600', lines: [/The demo beside\/missing.dem could not be fetched \(HTTP 404\)/] },
    { query: 'help', output: /--seed N[\s\S]*A link to this page may carry: .*\?seed/ },
    { query: 'seed=abc', output: /--seed 'abc': expected a whole number[\s\S]*did not start \(status 2\)/ },
    { query: 'play=beside/menu.dem', log: /st\.000 not written: this run keeps the saves as they are/, ends: true },
  ];
  for (const c of cases) {
    const game = await Game.open(browser, base, c.query);
    if (c.output) {
      await game.until(`${c.query}: the game's own end`, 0, s => s.exit !== undefined);
    } else if (c.ends) {
      await game.ended(600);
    } else {
      await game.frames(20, `${c.query}: the game running`);
    }
    const seen = await game.said();
    for (const line of c.lines || []) {
      const i = seen.notes.findIndex(n => line.test(n));
      if (i < 0) fail(`${c.query}: no line ${line} on the page: ${JSON.stringify(seen.notes)}`);
      seen.notes.splice(i, 1);
    }
    if (c.output && !c.output.test(seen.output)) fail(`${c.query}: the page shows ${JSON.stringify(seen.output)}`);
    if (c.output && seen.loading) fail(`${c.query}: the page still says it is loading`);
    if (c.log && !game.log.some(l => c.log.test(l))) fail(`${c.query}: no ${c.log} on the console:\n${game.log.join('\n')}`);
    if (!c.output && !c.ends && (await game.state()).exit === undefined && seen.loading) fail(`${c.query}: still loading`);
    if (await game.page.evaluate(reach, elsewhere) !== 'blocked') fail(`${c.query}: the page reached another site`);
    await game.page.screenshot({ path: path.join(WORK, `address-${cases.indexOf(c) + 1}.png`) });
    await game.page.close();
    await expectStored(browser, base, PLAYERS_OWN, c.query);
    console.log(`address ${c.query}: ${seen.notes.length ? 'also ' + JSON.stringify(seen.notes) : 'as expected'}`);
  }
}

// The browser's storage failing under the game, and a second tab. The game writes a file and hands
// it on (Module.mosswickSaved, what its file layer calls after every save); the stubs make
// IndexedDB fail where a full disk, a private window or a broken profile would. Each case ends
// with the stored files as they must be, byte for byte.
const STUBS = () => {
  const real = { cursor: IDBIndex.prototype.openKeyCursor, put: IDBObjectStore.prototype.put };
  window.stub = { failRead: false, failPuts: 0 };
  IDBIndex.prototype.openKeyCursor = function (...a) {
    if (window.stub.failRead) throw new DOMException('stubbed failing read', 'UnknownError');
    return real.cursor.apply(this, a);
  };
  IDBObjectStore.prototype.put = function (...a) {
    if (window.stub.failPuts > 0) {
      --window.stub.failPuts;
      throw new DOMException('stubbed failing write', 'QuotaExceededError');
    }
    return real.put.apply(this, a);
  };
};
function gameSaves(game, settings) {
  return game.page.evaluate(t => {
    Module.FS.writeFile('/saves/st.000', t);
    Module.mosswickSaved();
  }, settings);
}
async function storage(browser, base) {
  const own = PLAYERS_OWN;
  const saved = text => ({ ...own, '/saves/st.000': text });
  const cases = [
    { name: 'a failing read', stub: { failRead: true }, line: /could not be read .*stubbed failing read.*saves nothing/,
      run: async game => {
        await gameSaves(game, '0,0,0,0,0,0,1,0,0,1,0');
        await game.frames(30, 'a save that must not happen');
        if ((await game.state()).saves) fail('a save was written after a failed read');
        return own;
      } },
    { name: 'a failing write, then one that works', stub: { failPuts: 1 }, line: /options and best times are saved/,
      run: async game => {
        await gameSaves(game, '1,1,1,1,1,1,1,1,1,1,1');
        await game.until('the failed save', 300, s => s.failures === 1 && !s.writing);
        const seen = await game.said();
        if (!seen.notes.some(n => /could not be saved .*stubbed failing write.*next save tries again/.test(n))) {
          fail('no line about the failed save: ' + JSON.stringify(seen.notes));
        }
        await expectStored(browser, base, own, 'after the failed save');
        await gameSaves(game, '1,0,0,1,0,0,1,1,0,3,0');
        await game.until('the next save', 300, s => s.saves === 1 && !s.writing);
        return saved('1,0,0,1,0,0,1,1,0,3,0');
      } },
    { name: 'a write during a write', stub: {},
      run: async game => {
        await game.page.evaluate(() => {
          for (const v of ['1,0,0,1,0,0,1,1,0,1,0', '1,0,0,1,0,0,1,1,0,2,0', '1,0,0,1,0,0,1,1,0,9,0']) {
            Module.FS.writeFile('/saves/st.000', v);
            Module.mosswickSaved();
          }
        });
        await game.until('the saves written', 300, s => s.saves >= 1 && !s.writing);
        if (game.log.some(l => /syncfs operations in flight/.test(l))) fail('two copies to IndexedDB ran at once');
        return saved('1,0,0,1,0,0,1,1,0,9,0');
      } },
    { name: 'two tabs', stub: {}, line: null,
      run: async (first, open) => {
        const second = await open();
        await second.frames(10, 'the second tab');
        const seen = await second.said();
        if (!seen.notes.some(n => /open in another tab: this one saves nothing/.test(n))) {
          fail('the second tab does not say the game is open in another: ' + JSON.stringify(seen.notes));
        }
        await gameSaves(second, '0,0,0,0,0,0,0,0,0,0,0');
        await second.frames(30, 'a save from the second tab that must not happen');
        await expectStored(browser, base, own, 'after a save in the second tab');
        await gameSaves(first, '1,0,0,1,0,0,1,1,0,4,0');
        await first.until('the first tab\'s save', 300, s => s.saves === 1 && !s.writing);
        await second.page.close();
        return saved('1,0,0,1,0,0,1,1,0,4,0');
      } },
  ];
  for (const c of cases) {
    await storeOwn(browser, base, own);
    const open = () => Game.open(browser, base, 'seed=3&size=640x360', async page => {
      await page.evaluateOnNewDocument(STUBS);
      await page.evaluateOnNewDocument(st => Object.assign(window.stub, st), c.stub);
    });
    const game = await open();
    await game.frames(10, `${c.name}: the game running`);
    await game.page.evaluate(() => { window.stub.failRead = false; });
    const expected = await c.run(game, open);
    if (c.line) {
      const seen = await game.said();
      if (!seen.notes.some(n => c.line.test(n))) fail(`${c.name}: no line ${c.line} on the page: ${JSON.stringify(seen.notes)}`);
    }
    await game.page.close();
    await expectStored(browser, base, expected, c.name);
    console.log(`storage ${c.name}: the stored files as they must be`);
  }
}

// Attack moved to J on the controls screen, with the keyboard, is kept in IndexedDB across a
// reload and read by the game: afterwards J, and only J, opens the help from the options menu.
async function bindings(browser, base) {
  const game = await Game.open(browser, base, 'seed=3&size=640x360');
  await game.frames(10, 'the intro');
  const before = (await game.state()).saves;
  // What the page tells the game of the player's layout: each printable key's code and character.
  // The game's exported function puts itself in place at its first call, so the spy puts itself
  // back after each.
  await game.page.evaluate(() => {
    const told = window.mosswickTold = [], own = Module._mosswick_keyname;
    const spy = (code, typed) => { told.push(`${code}:${typed}`); own(code, typed); Module._mosswick_keyname = spy; };
    Module._mosswick_keyname = spy;
  });
  await game.press('Escape');
  for (let k = 0; k < 3; ++k) await game.press('ArrowUp', 3, 12);  // "exit", "seeded run", then "controls"
  await game.press(' ', 3, 12);
  for (let k = 0; k < 4; ++k) await game.press('ArrowDown', 3, 12);  // down to attack
  await game.press(' ', 3, 12);  // its first key: the screen waits for the new one
  await game.press('j', 3, 12);
  await game.until('the keys kept in IndexedDB', 300, s => s.saves > before);
  const text = await game.readFile('/saves/ky.000', 'utf8');
  if (!text.split('\n').includes('attack,74,0,7,12')) fail(`attack is not on J in the kept keys:\n${text}`);
  const told = await game.page.evaluate(() => window.mosswickTold);
  if (!told.includes('74:106') || told.some(t => t.startsWith('27:') || t.startsWith('38:')))
    fail(`the page told the game J's name wrongly, or named Escape or Up: ${told}`);

  // The same page again, this time ending by itself; up seven entries from the top is "help".
  game.log.length = 0;
  await game.page.goto(`${base}/?seed=3&size=640x360&frames=500`, { waitUntil: 'domcontentloaded', timeout: SAFETY_MS });
  await game.frames(10, 'the intro after a reload');
  await game.press('Escape');
  for (let k = 0; k < 7; ++k) await game.press('ArrowUp', 3, 12);
  await game.press('j', 3, 12);
  const end = await game.ended(600);
  if (end.exit !== 0) fail(`the run ended with status ${end.exit}`);
  const summary = game.summary();
  if (field(summary, 'screen') !== 'help') fail(`J did not open the help after the reload: ${summary}`);
  console.log('bindings: attack on J kept over a reload; J opened the help');
}

// The kept demos replay to the desktop's summary lines, checksum included: level 1 fetched from
// beside the page (as a bug report's demo would be), the crowded one from the game's data.
async function demos(browser, base) {
  fs.mkdirSync(path.join(WORK, 'beside'), { recursive: true });
  fs.copyFileSync(path.join(ROOT, 'bench', 'level1.dem'), path.join(WORK, 'beside', 'level1.dem'));
  let differ = 0;
  for (const [name, where] of [['level1', 'beside/level1.dem'], ['crowded', 'demos/crowded.dem']]) {
    const items = gives(name);
    const query = `timedemo=${where}&pipeline=direct` + items.map(i => `&give=${encodeURIComponent(i)}`).join('');
    const desk = desktop(['--timedemo', path.join(ROOT, 'bench', `${name}.dem`), '--pipeline', 'direct',
                          ...items.flatMap(i => ['--give', i])]);
    const game = await Game.open(browser, base, query);
    const end = await game.ended(2000);
    if (end.exit !== 0) fail(`${name}: the run ended with status ${end.exit}\n${game.log.join('\n')}`);
    const web = game.summary();
    console.log(`browser ${name}: ${web}\nbrowser ${lineOf(game.log.join('\n'), 'timedemo')}`);
    await game.page.close();
    const out = await desk;
    const own = lineOf(out, 'summary');
    console.log(`desktop ${name}: ${own}\ndesktop ${lineOf(out, 'timedemo')}`);
    if (web !== own) {
      console.log(`!!! ${name}.dem ends differently in the browser`);
      ++differ;
    }
  }
  if (differ) fail(`${differ} kept demo(s) end differently in the browser`);
}

// Without WebGL 2 the page says so plainly and the game is not started.
async function nowebgl(browser, base) {
  const game = await Game.open(browser, base, 'seed=1', page => page.evaluateOnNewDocument(() => {
    const real = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === 'webgl2' ? null : real.call(this, kind, ...rest);
    };
  }));
  const seen = await game.page.evaluate(() => {
    const box = document.getElementById('nowebgl');
    return { shown: getComputedStyle(box).display !== 'none', text: box.innerText,
             started: typeof window.Module !== 'undefined' };
  });
  if (!seen.shown || !/WebGL 2/.test(seen.text)) fail('no message about WebGL 2: ' + JSON.stringify(seen));
  if (seen.started) fail('the game was started without WebGL 2');
  console.log('nowebgl: the message shows, the game stays unloaded');
}

// Not a test, the measurements of bench/webbench.sh: the time from opening the page to the first
// frame, and the kept level-1 demo's frames per second in the browser and on the desktop.
async function bench(browser, base) {
  // The first load with an empty cache, the second a player's next visit: from the browser's
  // cache, with the game's compiled code kept too.
  const client = await (await browser.newPage()).target().createCDPSession();
  await client.send('Network.clearBrowserCache');
  for (let k = 1; k <= 2; ++k) {
    const before = { ...served };
    const game = await Game.open(browser, base, 'seed=4');
    await game.frames(1, 'the first frame');
    const ms = await game.page.evaluate(() => window.mosswickFirstFrameMs);
    const sent = `${served.requests - before.requests} requests, ${served.bytes - before.bytes} bytes served`;
    console.log(`webbench first_frame_ms=${Math.round(ms)} load=${k} ${k === 1 ? '(empty cache)' : '(warm cache)'} ${sent}`);
    await game.page.close();
  }
  // One after the other, so neither slows the other.
  const game = await Game.open(browser, base, 'timedemo=demos/level1.dem');
  await game.ended(2000);
  console.log(`webbench browser ${lineOf(game.log.join('\n'), 'timedemo')}`);
  const out = await desktop(['--timedemo', path.join(ROOT, 'bench', 'level1.dem')]);
  console.log(`webbench desktop ${lineOf(out, 'timedemo')}`);
  await floorBench(browser);
}

// The floor built for the web (build-web/webfloor, beside the site): the game's frame and its
// own drawing calls replayed by bare raylib, in the same browser, each room with and without
// bloom. Its page prints the figures; they are passed on as they come.
async function floorBench(browser) {
  const dir = process.env.MW_WEBFLOOR || path.join(SITE, '..', 'webfloor');
  if (!fs.existsSync(path.join(dir, 'mwwebperf.js'))) fail(`no web floor in ${dir}: bash scripts/build.sh --web --target mwwebperf`);
  const server = await serve(dir);
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 720 });
  const lines = [];
  page.on('console', m => lines.push(m.text()));
  page.on('pageerror', e => lines.push('pageerror: ' + e.message));
  await page.goto(`http://127.0.0.1:${server.address().port}/`, { waitUntil: 'domcontentloaded', timeout: SAFETY_MS });
  let shown = 0;
  for (;;) {
    for (; shown < lines.length; ++shown) if (lines[shown].startsWith('webbench floor')) console.log(lines[shown]);
    if (lines.some(l => l === 'webbench floor done')) break;
    if (lines.some(l => l.startsWith('pageerror') || l.includes('could not start'))) fail('the web floor failed:\n' + lines.join('\n'));
    if (Date.now() - started > SAFETY_MS) fail(`the web floor did not finish within ${SAFETY_MS / 60000} minutes`);
    await sleep(200);
  }
  await page.close();
  await new Promise(r => { server.close(r); server.closeAllConnections(); });
  if (lines.some(l => l.includes('NOT THE SAME PICTURE'))) {
    fail('the web floor\'s replay differs from the game\'s picture: the game draws with a raylib function that bench/capture.cpp does not keep');
  }
}

// ---- Kept runs: a run put aside and taken up again after a reload -------------------------------
// Parts kept (the player's way: keys, "exit" in the menu, a reload, ?continue, a hidden page) and
// keptrows (demos put aside at a frame and taken up by a new page).
const keptFile = '/saves/rn.000';
const keptThere = game => game.page.evaluate(f => Module.FS.analyzePath(f).exists, keptFile);
// Waits until every save the game handed on has reached IndexedDB, also after the game ended
// (no frames to count then: a generous minute of the page's own copying, named when it runs out).
async function keptSynced(game, before, what) {
  for (const until = Date.now() + 60000; ;) {
    const s = await game.state();
    if (s.saves > before && !s.writing) return;
    if (s.failures) fail(`${what}: the copy to IndexedDB failed\n${game.log.join('\n')}`);
    if (Date.now() > until) fail(`${what}: not copied within a minute (${JSON.stringify(s)})`);
    await sleep(40);
  }
}
// Settings with the invincible option on (the sixth field), so the keys cannot end the run.
const KEPT_SETTINGS = { '/saves/st.000': '1,0,0,1,0,1,1,1,0,5,0' };

// Keys through a fight on seed 5, left through "exit": the run is kept in IndexedDB. A reload
// with ?continue takes it up (the countdown, then play), the kept file goes, play goes on;
// hiding the page keeps the run again and play goes on still. The run, recorded, ends at a fixed
// frame: the desktop replays its demo (the whole run from frame 1, through the exit) to the same
// summary line, checksum included, and the same last picture. The next plain start offers the
// run the hidden page kept on its first screen, and "continue" takes it up.
async function kept(browser, base) {
  await storeOwn(browser, base, KEPT_SETTINGS);
  // ?continue with nothing kept yet: a new run on seed 5, which leaving keeps as a player's own.
  const game = await Game.open(browser, base, 'seed=5&size=640x360&skip-intro&continue&pipeline=direct', null,
                               ['--summary', '/left.txt']);
  await game.frames(10, 'the start');
  // The knight stands and swings while the start room's enemies come to him.
  for (let k = 0; k < 16; ++k) await game.press(' ', 3, 9);
  const before = (await game.state()).saves;
  // Escape, Up from the first entry to "exit", Space for the question (it opens on N), Y.
  for (const key of ['Escape', 'ArrowUp', ' ']) await game.press(key, 3, 12);
  await game.page.keyboard.down('y');
  const left = await game.ended(300);
  if (left.exit !== 0) fail(`leaving through exit: status ${left.exit}\n${game.log.join('\n')}`);
  await keptSynced(game, before, 'the kept run in IndexedDB');
  const leftAt = (await game.readFile('/left.txt', 'utf8')).trim();
  console.log('kept: ' + leftAt);
  if (field(leftAt, 'screen') !== 'exit') fail(`the run did not leave through exit: ${leftAt}`);
  const head = (await game.readFile(keptFile, 'utf8')).split('\n').slice(0, 3);
  if (!/^mosswick-run \d+$/.test(head[0]) || head[2] !== 'level 1') fail(`the kept file's head: ${head.join(' | ')}`);
  if (!(keptFile in await stored(browser, base))) fail('the kept run did not reach IndexedDB');

  // The reload: the run taken up, 240 frames played on, recorded; the hidden page in between.
  const end = Number(field(leftAt, 'frames')) + 240;
  await game.page.evaluateOnNewDocument(h => { window.mosswickTestOptions = h; },
                                        ['--record', '/whole.dem', '--shot', `${end}:/shot.png`]);
  game.log.length = 0;
  await game.page.goto(`${base}/?continue&size=640x360&pipeline=direct&frames=${end}`,
                       { waitUntil: 'domcontentloaded', timeout: SAFETY_MS });
  // The countdown is three seconds of frames; the kept file goes once play goes on.
  await game.frames(200, 'the countdown');
  await game.page.screenshot({ path: path.join(WORK, 'kept-continued.png') });
  if (await keptThere(game)) fail('the kept file is still there once the run is back in play');
  const saves = (await game.state()).saves;
  await game.page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  if (!await keptThere(game)) fail('hiding the page kept no run');
  await keptSynced(game, saves, 'the run kept by a hidden page in IndexedDB');
  await game.page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  const ended = await game.ended(end);
  if (ended.exit !== 0) fail(`the run taken up ended with status ${ended.exit}\n${game.log.join('\n')}`);
  const summary = game.summary();
  console.log('browser: ' + summary);
  if (field(summary, 'frames') !== String(end) || field(summary, 'screen') !== 'play') fail(`not in play at frame ${end}: ${summary}`);
  const demo = path.join(WORK, 'whole.dem'), web = path.join(WORK, 'kept-web.png'), own = path.join(WORK, 'kept-desktop.png');
  fs.writeFileSync(demo, await game.readFile('/whole.dem', 'utf8'));
  if (!fs.readFileSync(demo, 'utf8').split('\n').includes('kept')) fail('the recorded demo does not mark where the run was taken up');
  fs.writeFileSync(web, Buffer.from(await game.readFile('/shot.png')));
  const replay = lineOf(await desktop(['--play', demo, '--pipeline', 'direct', '--shot', `${end}:${own}`]), 'summary');
  console.log('desktop: ' + replay);
  if (replay !== summary) fail(`the run taken up ends differently from its demo on the desktop:\n  ${summary}\n  ${replay}`);
  const r = spawnSync('compare', ['-metric', 'RMSE', web, own, 'null:'], { encoding: 'utf8' });
  const m = /\(([0-9.e-]+)\)/.exec(r.stderr);
  if (!m || parseFloat(m[1]) > 0.03) fail(`the last picture differs from the desktop's: ${r.stderr}`);
  console.log(`kept: taken up after a reload, the same end and picture as the desktop (rmse ${parseFloat(m[1]).toFixed(4)})`);

  // The run the hidden page kept, offered by the first screen of a plain start: Space on
  // "continue" takes it up, and the kept file goes once play goes on.
  await game.page.evaluateOnNewDocument(() => { window.mosswickTestOptions = []; });
  game.log.length = 0;
  const last = end + 300;
  await game.page.goto(`${base}/?size=640x360&pipeline=direct&frames=${last}`, { waitUntil: 'domcontentloaded', timeout: SAFETY_MS });
  await game.frames(20, 'the first screen');
  await game.page.screenshot({ path: path.join(WORK, 'kept-first-screen.png') });
  if (!await keptThere(game)) fail('the run kept by the hidden page was not there at the next start');
  await game.press(' ', 3, 200);
  if (await keptThere(game)) fail('"continue" on the first screen left the kept file in place');
  const after = await game.ended(last);
  if (after.exit !== 0) fail(`the run taken up on the first screen ended with status ${after.exit}`);
  const played = game.summary();
  if (field(played, 'frames') !== String(last) || field(played, 'screen') !== 'play') fail(`not in play at frame ${last}: ${played}`);
  console.log('kept: the first screen took up the run the hidden page kept: ' + played);
}

// Rows of the desktop's table in the browser: a kept demo put aside at frame N by one page and
// taken up by the next (the demo's frames after N follow at once) ends on the desktop's summary
// line of the whole replay, checksum included; the kept file goes.
async function keptrows(browser, base) {
  for (const [name, n, end] of [['level1', 150, 300], ['crowded', 300, 450]]) {
    const items = gives(name).flatMap(i => ['--give', i]);
    const opts = ['--play', `demos/${name}.dem`, '--size', '1280x720', '--pipeline', 'direct', '--frames', String(end), ...items];
    const whole = desktop(['--play', path.join(ROOT, 'bench', `${name}.dem`), ...opts.slice(2)]);
    const aside = await Game.open(browser, base, '', null, [...opts, '--putaside-at', String(n)]);
    const before = (await aside.state()).saves;
    const left = await aside.ended(n + 600);
    if (left.exit !== 0) fail(`${name}: putting aside at ${n} ended with status ${left.exit}\n${aside.log.join('\n')}`);
    if (field(aside.summary(), 'frames') !== String(n)) fail(`${name}: put aside at ${aside.summary()}, not at frame ${n}`);
    await keptSynced(aside, before, `${name}: the kept run in IndexedDB`);
    await aside.page.close();
    const taken = await Game.open(browser, base, '', null, [...opts, '--continue']);
    const ended = await taken.ended(end + 600);
    if (ended.exit !== 0) fail(`${name}: taken up, the run ended with status ${ended.exit}\n${taken.log.join('\n')}`);
    const web = taken.summary();
    if (await keptThere(taken)) fail(`${name}: the kept file is still there after it was taken up`);
    // A run started afresh from the demo's first frame would end the same: it must not have been.
    const anew = taken.log.filter(l => /a new run starts/.test(l));
    if (anew.length) fail(`${name}: the kept run was not taken up: ${anew.join(' | ')}`);
    if (await taken.page.evaluate(f => Module.FS.analyzePath(f + '.bad').exists, keptFile)) fail(`${name}: the kept run was refused`);
    await taken.page.close();
    const own = lineOf(await whole, 'summary');
    console.log(`browser ${name} taken up at ${n}: ${web}\ndesktop ${name} whole: ${own}`);
    if (web !== own) fail(`${name}: taken up at frame ${n}, the run ended on '${web}', not on the whole replay's '${own}'`);
  }
}
const keptParts = { kept, keptrows };

async function main() {
  const parts = { keys, picture, saves, address, storage, bindings, demos, nowebgl, bench, touch, taps, portrait, offline,
                  ...keptParts };
  if (!parts[part]) fail(`unknown part '${part}' (${Object.keys(parts).join(', ')})`);
  for (const f of ['index.html', 'mosswick.js', 'mosswick.wasm', 'mosswick.data']) {
    if (!fs.existsSync(path.join(SITE, f))) fail(`${SITE}/${f} is missing: bash scripts/build.sh --web`);
  }
  fs.rmSync(WORK, { recursive: true, force: true });
  fs.mkdirSync(WORK, { recursive: true });
  const server = await serve(SITE, 0, part === 'bench');
  const base = `http://127.0.0.1:${server.address().port}`;
  const browser = await launch();
  const guard = setTimeout(() => {
    console.error(`!!! web.${part}: over ${SAFETY_MS / 60000} minutes; stopping`);
    process.exit(1);
  }, SAFETY_MS + 60000);
  try {
    await parts[part](browser, base);
    console.log(`web.${part}: passed in ${((Date.now() - started) / 1000).toFixed(0)} s`);
  } finally {
    clearTimeout(guard);
    await browser.close();
    server.close();
  }
}

main().catch(e => {
  console.error(`!!! web.${part}: ${e.message}`);
  process.exit(1);
});
