'use strict';
// The browser game played in headless Chromium (Debian's chromium-headless-shell, driven by
// puppeteer-core), beside the desktop game, which gives the pictures and checksums to match.
//   node browser.test.js PART SITE NATIVE_RUN WORK
// PART: keys | picture | saves | demos | nowebgl. SITE is build-web/site, NATIVE_RUN the native
// build's run folder (the desktop game, played under the display of the caller), WORK a scratch
// folder, kept afterwards with the pictures for review.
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
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.dem': 'text/plain' };
function serve() {
  const server = http.createServer((req, res) => {
    const url = decodeURIComponent(req.url.split('?')[0]);
    const file = url.startsWith('/beside/')
      ? path.join(WORK, 'beside', path.basename(url))
      : path.join(SITE, url === '/' ? 'index.html' : path.normalize(url).replace(/^([/\\])+/, ''));
    fs.readFile(file, (err, body) => {
      if (err) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                           'Cache-Control': 'no-store' });
      res.end(body);
    });
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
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
  }
  static async open(browser, base, query, before) {
    const page = await browser.newPage();
    // A small page: the browser composites it in software too, and the game's pictures are read
    // from its own drawing, whatever size the page shows it at.
    await page.setViewport({ width: 640, height: 360 });
    const game = new Game(page, base);
    if (before) await before(page);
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
      saves: window.mosswickSaves || 0,
    }));
  }
  // Polls until `done(state)`; fails when the game ran `limit` frames past the start of the wait
  // without it, or when the wall clock passes the safety limit.
  async until(what, limit, done) {
    let first = null, said = 0;
    for (;;) {
      const s = await this.state();
      // MW_WEB_DEBUG=1: where each wait stands, every few seconds.
      if (process.env.MW_WEB_DEBUG && Date.now() - said > 5000) {
        said = Date.now();
        console.log(`  waiting for ${what}: ${JSON.stringify(s)} ${this.log.slice(-2).join(' | ')}`);
      }
      if (done(s)) return s;
      if (s.frames >= 0 && first === null) first = s.frames;
      if (first !== null && s.frames - first > limit) fail(`${what}: not within ${limit} frames (at frame ${s.frames})`);
      if (s.exit !== undefined && !done(s)) fail(`${what}: the game ended first (status ${s.exit})\n${this.log.join('\n')}`);
      if (Date.now() - started > SAFETY_MS) fail(`${what}: still waiting after ${SAFETY_MS / 60000} minutes (frame ${s.frames})`);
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

// ---- The parts -----------------------------------------------------------------------------------

// Space through the intro, Right held: the knight walks. The run was recorded in the browser, and
// the desktop game replays that demo to the same end, checksum included.
async function keys(browser, base) {
  const game = await Game.open(browser, base, 'seed=11&size=640x360&frames=900&record=/keys.dem');
  await game.frames(1, 'the first frame');
  for (let k = 0; k < 12; ++k) {
    await game.press(' ', 3, 37);
  }
  await game.page.keyboard.down('ArrowRight');
  await game.frames(240, 'Right held');
  await game.page.keyboard.up('ArrowRight');
  const end = await game.ended(900);
  if (end.exit !== 0) fail(`the run ended with status ${end.exit}`);
  const summary = game.summary();
  console.log('browser: ' + summary);
  if (field(summary, 'screen') !== 'play') fail(`not in play at the end: ${summary}`);
  const x = parseFloat(field(summary, 'knight').split(',')[0]);
  if (!(x > 360)) fail(`the knight did not walk right (x ${x})`);
  const demo = path.join(WORK, 'keys.dem');
  fs.writeFileSync(demo, await game.readFile('/keys.dem', 'utf8'));
  const replay = lineOf(await desktop(['--timedemo', demo]), 'summary');
  console.log('desktop: ' + replay);
  if (replay !== summary) fail(`the browser's demo replays differently on the desktop:\n  ${summary}\n  ${replay}`);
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
    const game = await Game.open(browser, base, `timedemo=demos/level1.dem&frames=120&shot=120:/shot.png${extra}`);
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

// Attack moved to J on the controls screen, with the keyboard, is kept in IndexedDB across a
// reload and read by the game: afterwards J, and only J, opens the help from the options menu.
async function bindings(browser, base) {
  const game = await Game.open(browser, base, 'seed=3&size=640x360');
  await game.frames(10, 'the intro');
  const before = (await game.state()).saves;
  await game.press('Escape');
  for (let k = 0; k < 2; ++k) await game.press('ArrowUp', 3, 12);  // "exit", then "controls"
  await game.press(' ', 3, 12);
  for (let k = 0; k < 4; ++k) await game.press('ArrowDown', 3, 12);  // down to attack
  await game.press(' ', 3, 12);  // its first key: the screen waits for the new one
  await game.press('j', 3, 12);
  await game.until('the keys kept in IndexedDB', 300, s => s.saves > before);
  const text = await game.readFile('/saves/ky.000', 'utf8');
  if (!text.split('\n').includes('attack,74,0,7,12')) fail(`attack is not on J in the kept keys:\n${text}`);

  // The same page again, this time ending by itself; up six entries from the top is "help".
  game.log.length = 0;
  await game.page.goto(`${base}/?seed=3&size=640x360&frames=500`, { waitUntil: 'domcontentloaded', timeout: SAFETY_MS });
  await game.frames(10, 'the intro after a reload');
  await game.press('Escape');
  for (let k = 0; k < 6; ++k) await game.press('ArrowUp', 3, 12);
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
    const query = `timedemo=${where}` + items.map(i => `&give=${encodeURIComponent(i)}`).join('');
    const desk = desktop(['--timedemo', path.join(ROOT, 'bench', `${name}.dem`), ...items.flatMap(i => ['--give', i])]);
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
  for (let k = 1; k <= 2; ++k) {
    const game = await Game.open(browser, base, 'seed=4');
    await game.frames(1, 'the first frame');
    const ms = await game.page.evaluate(() => window.mosswickFirstFrameMs);
    console.log(`webbench first_frame_ms=${Math.round(ms)} load=${k}${k === 1 ? ' (empty cache)' : ''}`);
    await game.page.close();
  }
  // One after the other, so neither slows the other.
  const game = await Game.open(browser, base, 'timedemo=demos/level1.dem');
  await game.ended(2000);
  console.log(`webbench browser ${lineOf(game.log.join('\n'), 'timedemo')}`);
  const out = await desktop(['--timedemo', path.join(ROOT, 'bench', 'level1.dem')]);
  console.log(`webbench desktop ${lineOf(out, 'timedemo')}`);
}

async function main() {
  const parts = { keys, picture, saves, bindings, demos, nowebgl, bench };
  if (!parts[part]) fail(`unknown part '${part}' (${Object.keys(parts).join(', ')})`);
  for (const f of ['index.html', 'mosswick.js', 'mosswick.wasm', 'mosswick.data']) {
    if (!fs.existsSync(path.join(SITE, f))) fail(`${SITE}/${f} is missing: bash scripts/build.sh --web`);
  }
  fs.rmSync(WORK, { recursive: true, force: true });
  fs.mkdirSync(WORK, { recursive: true });
  const server = await serve();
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
