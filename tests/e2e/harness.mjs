/* global ZT */
// Shared e2e plumbing: the real launcher on its fixed port, and headless Chromium driven by
// playwright-core with a fresh profile per test file.
import { after, before } from 'node:test';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const LAUNCHER = path.join(ROOT, 'build/bin/zaltov');
export const PORT = 47613;
export const ORIGIN = `http://127.0.0.1:${PORT}`;
export const SHOTS = path.join(ROOT, 'build/screens');

/**
 * A fresh level with the steps held by hand and nobody else in it, the player standing on the
 * street's ground under column `col` (a street box's column).
 */
export function standUnder(page, level, col) {
  return page.evaluate(
    ([level, col]) => {
      ZT.hold(true, 5);
      ZT.loadLevel(level);
      ZT.go('level');
      ZT.ENTS.length = 0;
      const P = ZT.P;
      Object.assign(P, { x: (col + 0.5) * 16 - P.w / 2, y: 192 - P.h, vx: 0, vy: 0 });
      ZT.step(2);
    },
    [level, col],
  );
}

/** The film's module as the game asks for it, with the version the game script names. */
export const FINALE_MODULE = `/js/finale/finale.js?v=${
  /FINALE_VERSION = (\d+)/.exec(
    fs.readFileSync(path.join(ROOT, 'client/places/finale.js'), 'utf8'),
  )[1]
}`;

/** Waits until the film the game opened has its pictures in; its module is then window.__film. */
export function filmReady(page) {
  return page.waitForFunction(
    (url) => {
      if (!window.__film) import(url).then((m) => (window.__film = m));
      return window.__film?.filmProbe.state()?.ready === true;
    },
    FINALE_MODULE,
    { timeout: 30000 },
  );
}

export const CHROMIUM_ARGS = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--enable-unsafe-swiftshader',
  '--autoplay-policy=no-user-gesture-required',
];

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function portOpen() {
  return new Promise((resolve) => {
    const s = net.connect(PORT, '127.0.0.1');
    s.once('connect', () => {
      s.destroy();
      resolve(true);
    });
    s.once('error', () => resolve(false));
  });
}

/** A script for $BROWSER that appends "<ms since epoch> <address>" to a log file. */
export function browserRecorder() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zt-browser-'));
  const log = path.join(dir, 'opened.log');
  const script = path.join(dir, 'record-browser');
  fs.writeFileSync(script, `#!/bin/sh\necho "$(date +%s%3N) $1" >> '${log}'\n`, { mode: 0o755 });
  return {
    script,
    lines: () =>
      fs.existsSync(log)
        ? fs
            .readFileSync(log, 'utf8')
            .trim()
            .split('\n')
            .filter(Boolean)
            .map((l) => {
              const [ms, url] = l.split(' ');
              return { ms: Number(ms), url };
            })
        : [],
  };
}

// The port is fixed, so e2e runs on one machine take turns through a lock folder that names the
// process holding it (a lock left by a dead process is taken over).
const LOCK = path.join(os.tmpdir(), 'zaltov-e2e.lock');

function alive(pid) {
  try {
    process.kill(pid, 0);
    return true;
  } catch {
    return false;
  }
}

export async function takeLock() {
  for (;;) {
    try {
      fs.mkdirSync(LOCK);
      fs.writeFileSync(path.join(LOCK, 'pid'), String(process.pid));
      return;
    } catch {
      let pid = 0;
      try {
        pid = Number(fs.readFileSync(path.join(LOCK, 'pid'), 'utf8'));
      } catch {
        /* being written or removed */
      }
      if (pid && pid !== process.pid && !alive(pid))
        fs.rmSync(LOCK, { recursive: true, force: true });
      else if (pid === process.pid) return;
      await sleep(200);
    }
  }
}

export function dropLock() {
  try {
    if (Number(fs.readFileSync(path.join(LOCK, 'pid'), 'utf8')) === process.pid) {
      fs.rmSync(LOCK, { recursive: true, force: true });
    }
  } catch {
    /* already gone */
  }
}

/** Starts the real launcher and waits until it listens. */
export async function startLauncher({ recorder = browserRecorder() } = {}) {
  await takeLock();
  if (await portOpen()) {
    dropLock();
    throw new Error(`port ${PORT} is already taken`);
  }
  const startedAt = Date.now();
  const proc = spawn(LAUNCHER, [], {
    env: { ...process.env, BROWSER: recorder.script },
    stdio: 'ignore',
  });
  const exited = new Promise((r) => proc.once('exit', (code) => r(code)));
  for (let i = 0; i < 200 && !(await portOpen()); i++) await sleep(25);
  if (!(await portOpen())) {
    proc.kill('SIGKILL');
    dropLock();
    throw new Error('launcher did not start listening');
  }
  return {
    proc,
    recorder,
    startedAt,
    exited,
    async stop() {
      if (proc.exitCode === null) proc.kill('SIGTERM');
      await exited;
      dropLock();
    },
  };
}

// Counts the pictures the page has asked for and not yet received or decoded, for
// picturesSettled. For addInitScript.
const PICTURE_WATCH = () => {
  let busy = 0;
  const done = () => busy--;
  const proto = HTMLImageElement.prototype;
  const src = Object.getOwnPropertyDescriptor(proto, 'src');
  Object.defineProperty(proto, 'src', {
    ...src,
    set(v) {
      if (!this.__watched) {
        // one load or error ends a picture however often its address is set
        this.__watched = true;
        busy++;
        this.addEventListener('load', done, { once: true });
        this.addEventListener('error', done, { once: true });
      }
      src.set.call(this, v);
    },
  });
  const decode = proto.decode;
  proto.decode = function (...a) {
    busy++;
    const p = decode.apply(this, a);
    p.then(done, done);
    return p;
  };
  window.__picturesBusy = () => busy;
};

/** Headless Chromium with a fresh profile; console errors and page errors are collected. */
export async function openBrowser({ width = 1280, height = 720, ...opts } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zt-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: CHROMIUM_ARGS,
    viewport: { width, height },
    ...opts,
  });
  await context.addInitScript(PICTURE_WATCH);
  const errors = [];
  const watch = (page) => {
    page.on('console', (m) => {
      if (m.type() === 'error') errors.push(m.text());
    });
    page.on('pageerror', (e) => errors.push(String(e)));
  };
  context.pages().forEach(watch);
  context.on('page', watch);
  const page = context.pages()[0] || (await context.newPage());
  return {
    context,
    page,
    errors,
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

/**
 * A new tab of a browser from openBrowser, the game's origin emptied of stored data first as a
 * fresh profile has it: tests of one file share the browser instead of each starting one.
 * `init` runs in the tab before the page's scripts.
 */
export async function freshTab(b, { init } = {}) {
  const page = await b.context.newPage();
  const cdp = await b.context.newCDPSession(page);
  await cdp.send('Storage.clearDataForOrigin', { origin: ORIGIN, storageTypes: 'all' });
  await cdp.detach();
  if (init) await page.addInitScript(init);
  return page;
}

/** Saves a screenshot under build/screens/ and returns its path. */
export async function shot(page, name) {
  fs.mkdirSync(SHOTS, { recursive: true });
  const file = path.join(SHOTS, `${name}.png`);
  await page.screenshot({ path: file });
  return file;
}

/**
 * The launcher and a browser on the game's title. `errors` collects console errors and page
 * errors, except 404s: a picture not in the tree yet is one the game survives.
 */
export async function openGame({ width = 1280, height = 720 } = {}) {
  const launcher = await startLauncher();
  const b = await openBrowser({ width, height });
  const errors = [];
  b.page.on('console', (m) => {
    if (m.type() === 'error' && !/status of 404/.test(m.text())) errors.push(m.text());
  });
  b.page.on('pageerror', (e) => errors.push(String(e)));
  await b.page.goto(`${ORIGIN}/`);
  await b.page.waitForFunction(() => window.ZT && window.ZT.scene === 'title', null, {
    timeout: 20000,
  });
  return {
    launcher,
    b,
    page: b.page,
    errors,
    async close() {
      await b.close();
      await launcher.stop();
    },
  };
}

/**
 * The game opened once for all the tests of a file: before the first, closed after the last. The
 * record returned gains openGame's fields (b, page, errors) once the page is up.
 */
export function openGameForFile(opts) {
  const game = {};
  before(async () => Object.assign(game, await openGame(opts)));
  after(async () => game.close?.());
  return game;
}

// navigator.getGamepads returns window.__pads; a test plugs pads in with window.__plugPad(id),
// which announces each and returns its index. For addInitScript.
export const PAD_STUB = () => {
  window.__pads = [];
  Object.defineProperty(navigator, 'getGamepads', { value: () => window.__pads });
  window.__plugPad = (id) => {
    const gp = {
      id,
      index: window.__pads.length,
      connected: true,
      mapping: 'standard',
      timestamp: 0,
      axes: [0, 0, 0, 0],
      buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
    };
    window.__pads.push(gp);
    const ev = new Event('gamepadconnected');
    Object.defineProperty(ev, 'gamepad', { value: gp });
    window.dispatchEvent(ev);
    return gp.index;
  };
};

/** Lets n animation frames of the page pass (the game draws once in each). */
export function frames(page, n) {
  return page.evaluate(
    (k) =>
      new Promise((r) => {
        const f = () => (--k <= 0 ? r() : requestAnimationFrame(f));
        requestAnimationFrame(f);
      }),
    n,
  );
}

/**
 * Waits until the running scene's own clock has moved on by `seconds`: time the game has played,
 * however slowly a loaded machine draws.
 */
export async function playFor(page, seconds, { timeout = 30000 } = {}) {
  const from = await page.evaluate(() => ZT.shell.sceneT);
  await page.waitForFunction((t) => ZT.shell.sceneT >= t, from + seconds, { timeout });
}

/**
 * Waits until every picture the page has asked for has arrived and decoded (or failed), then
 * lets the page draw with them.
 */
export async function picturesSettled(page, { timeout = 30000 } = {}) {
  await page.waitForFunction(() => window.__picturesBusy() === 0, null, { timeout });
  await frames(page, 2);
}

// Steps by hand until the condition (a function body over ZT) holds or, unless `anyScene`, the
// scene leaves the level; returns the steps taken, or -1 when `max` steps did not bring it.
export function stepUntil(page, cond, max = 1200, { anyScene = false } = {}) {
  return page.evaluate(
    ({ cond, max, anyScene }) => {
      const ok = new Function('ZT', `return (${cond});`);
      for (let k = 0; k < max; k++) {
        if (ok(ZT) || (!anyScene && ZT.scene !== 'level')) return k;
        ZT.step(1);
      }
      return ok(ZT) ? max : -1;
    },
    { cond, max, anyScene },
  );
}

/** n level steps by hand. */
export function steps(page, n) {
  return page.evaluate((k) => ZT.step(k), n);
}

/** The keyboard's keys for the buttons the tests press by name. */
export const KEYS = {
  left: 'ArrowLeft',
  right: 'ArrowRight',
  up: 'ArrowUp',
  down: 'ArrowDown',
  jump: 'KeyZ',
};

/** Holds a key (a button name of KEYS, or a key code) while stepping until the condition holds,
 * then lets it go and steps once more; returns what stepUntil returned. */
export async function holdUntil(page, key, cond, max = 600, opts) {
  const code = KEYS[key] ?? key;
  await page.keyboard.down(code);
  const n = await stepUntil(page, cond, max, opts);
  await page.keyboard.up(code);
  await steps(page, 1);
  return n;
}

/**
 * Loads level idx with the steps held by hand and stands the player at pipe `col`: on an upright
 * pipe's top, or at a sideways pipe's mouth; MINI for a mini pipe. Returns the pipe's direction.
 */
export function standAtPipe(page, idx, col) {
  return page.evaluate(
    ([idx, col]) => {
      ZT.hold(true, 5);
      ZT.loadLevel(idx);
      ZT.go('level');
      const p = ZT.LV.pipes.find((q) => q.x === col);
      if (p.mini) ZT.setForm(3);
      const P = ZT.P;
      if (p.dir === 'up') {
        P.x = (p.x + p.w / 2) * 16 - P.w / 2;
        P.y = p.y * 16 - P.h;
      } else {
        P.x = p.x * 16 - P.w;
        P.y = (p.y + 2) * 16 - P.h;
      }
      ZT.step(2);
      return p.dir;
    },
    [idx, col],
  );
}

/**
 * Stops (on) or lets go (off) the places' clock: while held, a place or the film moves only when
 * stepped by placeSteps, whatever the wall clock does. It holds for places opened later too.
 */
export function holdPlaces(page, on = true) {
  return page.evaluate((held) => {
    window.ZTPlaceClock ||= { held: false, place: null };
    window.ZTPlaceClock.held = held;
  }, on);
}

/** Waits until a place (or the film) has opened on the host; returns its name. */
export async function placeOpened(page, name, { timeout = 30000 } = {}) {
  await page.waitForFunction(
    (n) => !!window.ZTPlaceClock?.place && (!n || window.ZTPlaceClock.place.name === n),
    name ?? null,
    { timeout },
  );
  return page.evaluate(() => window.ZTPlaceClock.place.name);
}

/** n steps of dt seconds of the open place's clock, drawn after the last; returns place time. */
export function placeSteps(page, n, { dt = 1 / 60, draw = true } = {}) {
  return page.evaluate(
    ([n, dt, draw]) => window.ZTPlaceClock.place.step(n, dt, draw),
    [n, dt, draw],
  );
}

/**
 * Steps the open place until the condition (a function body over `place`, the host's handle,
 * and the page's globals) holds; returns the steps taken, or -1 when `max` did not bring it.
 * The place is drawn once at the end.
 */
export function placeUntil(page, cond, max = 3600, { dt = 1 / 60 } = {}) {
  return page.evaluate(
    ({ cond, max, dt }) => {
      const ok = new Function('place', `return (${cond});`);
      const place = () => window.ZTPlaceClock.place;
      for (let k = 0; k <= max; k++) {
        const p = place();
        let yes = false;
        try {
          yes = !!ok(p);
        } catch {
          /* not yet: the condition reads what is still to come */
        }
        if (yes) {
          if (p?.alive()) p.draw();
          return k;
        }
        if (!p || !p.alive()) return -1;
        p.step(1, dt);
      }
      return -1;
    },
    { cond, max, dt },
  );
}
