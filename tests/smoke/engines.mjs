// The three browser engines behind the few calls the smoke makes: Debian's Chromium and Firefox
// ESR through puppeteer-core (CDP and WebDriver BiDi), WebKitGTK's MiniBrowser through its
// classic WebDriver (selenium-webdriver). Firefox and WebKit draw on an Xvfb screen: headless
// Firefox has no WebGL here, and MiniBrowser has no headless mode.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import puppeteer from 'puppeteer-core';
import { Builder, Key } from 'selenium-webdriver';

import { CHROMIUM_ARGS as E2E_ARGS } from '../e2e/harness.mjs';

export const ENGINES = ['chromium', 'firefox', 'webkit'];

// The e2e suite's Chromium flags, but for headless (the driver's option) and autoplay: the smoke
// wakes the audio as a player does.
const CHROMIUM_ARGS = E2E_ARGS.filter((a) => a !== '--headless' && !a.startsWith('--autoplay'));
const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/** Starts Xvfb on a display it picks itself (free on this machine); returns { display, stop }. */
export async function startXvfb({ width = 1600, height = 1000 } = {}) {
  const x = spawn(
    'Xvfb',
    ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`, '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] },
  );
  const display = await new Promise((resolve, reject) => {
    let got = '';
    x.stdio[3].on('data', (d) => {
      got += d;
      if (got.includes('\n')) resolve(`:${got.trim()}`);
    });
    x.once('exit', (code) => reject(new Error(`Xvfb ended (${code}) before it had a display`)));
  });
  return {
    display,
    async stop() {
      if (x.exitCode !== null) return;
      const gone = new Promise((r) => x.once('exit', r));
      x.kill('SIGTERM');
      await gone;
    },
  };
}

/** A TCP port nobody listens on now. */
function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.once('error', reject);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

async function waitPort(port, ms) {
  const end = Date.now() + ms;
  for (;;) {
    const ok = await new Promise((r) => {
      const s = net.connect(port, '127.0.0.1');
      s.once('connect', () => (s.destroy(), r(true)));
      s.once('error', () => r(false));
    });
    if (ok) return;
    if (Date.now() > end) throw new Error(`nothing listens on ${port}`);
    await sleep(50);
  }
}

// A function and its one argument as a call the page can run (both engines take source text).
const call = (fn, arg) => `(${fn})(${JSON.stringify(arg ?? null)})`;

/** Chromium or Firefox through puppeteer-core; requests that fail or answer >= 400 are noted. */
async function openPuppeteer(engine, { width, height, display }) {
  const firefox = engine === 'firefox';
  const browser = await puppeteer.launch({
    browser: firefox ? 'firefox' : 'chrome',
    executablePath: firefox ? '/usr/bin/firefox-esr' : '/usr/bin/chromium',
    headless: !firefox,
    args: firefox ? [`--width=${width}`, `--height=${height + 100}`] : CHROMIUM_ARGS,
    env: { ...process.env, ...(display ? { DISPLAY: display } : {}) },
    defaultViewport: { width, height },
    // A busy machine starts a browser slowly: generous limits, each step still waits on a condition.
    timeout: 120000,
    protocolTimeout: 120000,
  });
  const page = (await browser.pages())[0] || (await browser.newPage());
  await page.setViewport({ width, height });
  const seen = [];
  page.on('pageerror', (e) => seen.push(`page error: ${e?.message ?? e}`));
  // A load the page called off (a film's source dropped on closing) is no failure.
  page.on('requestfailed', (r) => {
    const why = r.failure()?.errorText ?? '';
    if (!/ABORTED/i.test(why)) seen.push(`request failed (${why}): ${r.url()}`);
  });
  page.on('response', (r) => r.status() >= 400 && seen.push(`status ${r.status()}: ${r.url()}`));
  return {
    seen,
    goto: (url) => page.goto(url, { waitUntil: 'load', timeout: 120000 }),
    run: (fn, arg) => page.evaluate(call(fn, arg)),
    keyDown: (code) => page.keyboard.down(code),
    keyUp: (code) => page.keyboard.up(code),
    click: (x, y) => page.mouse.click(x, y),
    shot: (file) => page.screenshot({ path: file }),
    close: () => browser.close(),
  };
}

// Key codes as WebDriver's key values (WebKit reads their codes back from these).
const WD_KEYS = {
  ArrowLeft: Key.ARROW_LEFT,
  ArrowRight: Key.ARROW_RIGHT,
  ArrowUp: Key.ARROW_UP,
  ArrowDown: Key.ARROW_DOWN,
  Enter: Key.RETURN,
  NumpadEnter: Key.ENTER,
  Escape: Key.ESCAPE,
  Space: Key.SPACE,
};
const wdKey = (code) => WD_KEYS[code] ?? (/^Key[A-Z]$/.test(code) ? code[3].toLowerCase() : code);

/** WebKitGTK's MiniBrowser through WebKitWebDriver. */
async function openWebKit({ width, height, display }) {
  const port = await freePort();
  const driverProc = spawn('WebKitWebDriver', [`--port=${port}`], {
    env: { ...process.env, DISPLAY: display },
    stdio: 'ignore',
  });
  const stopDriver = async () => {
    if (driverProc.exitCode !== null) return;
    const gone = new Promise((r) => driverProc.once('exit', r));
    driverProc.kill('SIGTERM');
    await gone;
  };
  let driver;
  try {
    await waitPort(port, 15000);
    driver = await new Builder()
      .usingServer(`http://127.0.0.1:${port}`)
      .withCapabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
      })
      .build();
    await driver.manage().setTimeouts({ script: 120000, pageLoad: 120000 });
    // The window's frame is not page: grow the window until the page is the asked size.
    await driver.manage().window().setRect({ x: 0, y: 0, width, height });
    const [iw, ih] = await driver.executeScript('return [innerWidth, innerHeight]');
    await driver
      .manage()
      .window()
      .setRect({ x: 0, y: 0, width: 2 * width - iw, height: 2 * height - ih });
  } catch (e) {
    await driver?.quit().catch(() => {});
    await stopDriver();
    throw e;
  }
  const actions = (fn) => fn(driver.actions()).perform();
  return {
    seen: [],
    goto: (url) => driver.get(url),
    // Classic WebDriver runs a script as a function body; an async one reports through its
    // callback, so a promise the page returns is waited for.
    async run(fn, arg) {
      const r = await driver.executeAsyncScript(
        `const done = arguments[arguments.length - 1];
         Promise.resolve().then(() => ${call(fn, arg)}).then(
           (value) => done({ value: value === undefined ? null : value }),
           (e) => done({ error: String(e) + (e && e.stack ? ' at ' + e.stack : '') }));`,
      );
      if (r.error) throw new Error(r.error);
      return r.value;
    },
    keyDown: (code) => actions((a) => a.keyDown(wdKey(code))),
    keyUp: (code) => actions((a) => a.keyUp(wdKey(code))),
    click: (x, y) =>
      actions((a) =>
        a
          .move({ x: Math.round(x), y: Math.round(y), origin: 'viewport' })
          .press()
          .release(),
      ),
    shot: async (file) =>
      fs.writeFileSync(file, Buffer.from(await driver.takeScreenshot(), 'base64')),
    async close() {
      await driver.quit().catch(() => {});
      await stopDriver();
    },
  };
}

/**
 * Opens an engine with a page of width x height CSS pixels. The handle: run(fn, arg) runs fn in
 * the page and returns its (awaited, JSON) result; until(fn, arg, what) polls it; keyDown/keyUp/
 * press by key code; click at CSS pixels; shot(file); seen (what the driver itself noticed:
 * page errors and failed requests, where the protocol tells); close().
 */
export async function openEngine(engine, { width = 1280, height = 720 } = {}) {
  if (!ENGINES.includes(engine)) throw new Error(`no engine ${engine}`);
  const x = engine === 'chromium' ? null : await startXvfb();
  let d;
  try {
    const o = { width, height, display: x?.display };
    d = engine === 'webkit' ? await openWebKit(o) : await openPuppeteer(engine, o);
  } catch (e) {
    await x?.stop();
    throw e;
  }
  return {
    engine,
    ...d,
    async press(code) {
      await d.keyDown(code);
      await d.keyUp(code);
    },
    /** Polls fn(arg) in the page until it returns something truthy; returns that. */
    async until(fn, arg, what, timeout = 30000) {
      const end = Date.now() + timeout;
      let last;
      for (;;) {
        try {
          last = await d.run(fn, arg);
          if (last) return last;
        } catch (e) {
          last = e.message;
        }
        if (Date.now() > end) throw new Error(`${engine}: never ${what} (last: ${last})`);
        await sleep(100);
      }
    },
    async close() {
      try {
        await d.close();
      } finally {
        await x?.stop();
      }
    },
  };
}
