/* global ZT */
// The page as a player meets it: it boots to the title with its fonts, the canvas follows the
// window, and the rotate notice shows only on a phone held upright.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { ORIGIN, frames, openBrowser, playFor, shot, startLauncher } from './harness.mjs';

let launcher;
before(async () => {
  launcher = await startLauncher();
});
after(async () => {
  await launcher?.stop();
});

// Pictures are content made elsewhere; one still missing is a 404 the game survives (it is not
// drawn), so such loads are reported, not failed. Every other console error fails.
function watchConsole(page) {
  const errors = [];
  const missing = [];
  page.on('console', (m) => {
    if (m.type() !== 'error') return;
    const url = m.location()?.url || '';
    if (/status of 404/.test(m.text()) && url.includes('/assets/')) missing.push(url);
    else errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  return { errors, missing };
}

const waitScene = (page, name) =>
  page.waitForFunction((n) => window.ZT && window.ZT.scene === n, name, { timeout: 20000 });

test('boots to the title with its text and emoji fonts loaded and no console errors', async (t) => {
  const b = await openBrowser({ width: 1280, height: 720 });
  try {
    const seen = watchConsole(b.page);
    const scripts = [];
    b.page.on('request', (r) => {
      if (r.url().includes('/js/')) scripts.push(new URL(r.url()).pathname.slice(4));
    });
    await b.page.goto(`${ORIGIN}/`);
    await waitScene(b.page, 'title');
    const state = await b.page.evaluate(async () => {
      await document.fonts.ready;
      return {
        fonts: [...document.fonts].map((f) => `${f.family.replace(/"/g, '')}:${f.status}`).sort(),
        faces: window.ZT_FACES_VERSION,
        pictures: Object.keys(ZT.IMG).length,
        pending: ZT.imgPending,
        lang: document.documentElement.lang,
        dir: document.documentElement.dir,
        published: ['ZTInput', 'ZTAudio', 'ZT_SONGS', 'ZT_LEVELS', 'ZT_CHAR_H3', 'ZT'].filter(
          (k) => window[k],
        ),
        padHidden: getComputedStyle(document.getElementById('pad')).display === 'none',
      };
    });
    assert.deepEqual(state.fonts, [
      'Rubik:loaded',
      'Rubik:loaded',
      'Suez One:loaded',
      'Suez One:loaded',
      'ZT Emoji:loaded',
    ]);
    assert.equal(state.faces, 'lh-1123');
    assert.equal(state.pictures, 118);
    assert.equal(state.pending, 0);
    assert.deepEqual([state.lang, state.dir], ['yi', 'ltr']);
    assert.ok(state.published.includes('ZTInput') && state.published.includes('ZT'));
    assert.ok(state.padHidden, 'no touch pad on a desktop title');
    assert.deepEqual(
      scripts.filter((s) => !s.includes('/')),
      ['faces.js', 'songs.js', 'audio.js', 'input.js', 'levels.js', 'rooms.js', 'game.js'],
    );
    await playFor(b.page, 0.3);
    await shot(b.page, 'title-1280x720');
    if (seen.missing.length) t.diagnostic(`${seen.missing.length} pictures not in the tree yet`);
    assert.deepEqual(seen.errors, []);
  } finally {
    await b.close();
  }
});

test('the canvas follows the window size', async () => {
  const b = await openBrowser({ width: 1280, height: 720 });
  try {
    await b.page.goto(`${ORIGIN}/`);
    await waitScene(b.page, 'title');
    const read = () =>
      b.page.evaluate(() => {
        const cv = document.getElementById('cv');
        return { w: cv.width, h: cv.height, css: cv.style.height, SC: ZT.view.SC, VH: ZT.view.VH };
      });
    assert.deepEqual(await read(), { w: 1280, h: 720, css: '720px', SC: 3.75, VH: 192 });
    await b.page.setViewportSize({ width: 1000, height: 700 });
    await b.page.waitForFunction(() => document.getElementById('cv').height === 700);
    const r = await read();
    assert.deepEqual([r.w, r.h, r.SC], [1000, 700, 3.625]);
    assert.ok(Math.abs(r.VH - 193.1) < 0.05);
    await b.page.setViewportSize({ width: 400, height: 150 });
    await b.page.waitForFunction(() => document.getElementById('cv').height === 150);
    assert.equal((await read()).SC, 1);
  } finally {
    await b.close();
  }
});

test('the rotate notice covers an upright phone only', async () => {
  const rotateShown = (page) =>
    page.evaluate(() => getComputedStyle(document.getElementById('rotate')).display !== 'none');
  const phone = await openBrowser({ width: 390, height: 844, hasTouch: true, isMobile: true });
  try {
    await phone.page.goto(`${ORIGIN}/`);
    await waitScene(phone.page, 'title');
    assert.equal(await rotateShown(phone.page), true, 'upright phone');
    await shot(phone.page, 'rotate-390x844');
    await phone.page.setViewportSize({ width: 844, height: 390 });
    await phone.page.waitForFunction(() => innerWidth === 844 && innerHeight === 390);
    await frames(phone.page, 2);
    assert.equal(await rotateShown(phone.page), false, 'turned sideways');
    await shot(phone.page, 'title-844x390');
  } finally {
    await phone.close();
  }
  const desk = await openBrowser({ width: 390, height: 844 });
  try {
    await desk.page.goto(`${ORIGIN}/`);
    await waitScene(desk.page, 'title');
    assert.equal(await rotateShown(desk.page), false, 'a narrow desktop window');
  } finally {
    await desk.close();
  }
});
