/* global ZT */
// The world as drawn in the real page: every level at three places and two window sizes, the
// day-and-night sky, the painted street with its pin, the HUD's banner and sign panel, the
// father's toilets, and the code-drawn fallbacks when pictures fail. Screenshots land in
// build/screens/ to be looked at.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { ORIGIN, frames, openBrowser, picturesSettled, shot, startLauncher } from './harness.mjs';

let launcher;
const SIZES = [
  [1280, 720],
  [844, 390],
];
// Level index, shown name, three columns to stand at.
const PLACES = [
  [0, '1-1', [8, 70, 150]],
  [1, '1-2', [8, 80, 150]],
  [2, '1-3', [8, 88, 150]],
  [3, '1-4', [8, 118, 160]],
  [4, '1-5', [8, 110, 165]],
];
const FATHER = 0; // CHARS index of the father (toilets)
const MAGNET = 5; // CHARS index of the character with the gelt magnet

before(async () => {
  launcher = await startLauncher();
});
after(async () => {
  await launcher?.stop();
});

// In the page: canvas colours at virtual points (screen space).
const COLOURS = () => {
  window.__colours = (pts) => {
    const cv = document.getElementById('cv');
    const SC = ZT.view.SC;
    const g = document.createElement('canvas').getContext('2d', { willReadFrequently: true });
    g.canvas.width = g.canvas.height = 1;
    return pts.map(([x, y]) => {
      g.drawImage(cv, Math.round(x * SC), Math.round(y * SC), 1, 1, 0, 0, 1, 1);
      return [...g.getImageData(0, 0, 1, 1).data.slice(0, 3)];
    });
  };
};

// A fresh page at a size; `block` lists address patterns answered with 404.
async function page(width, height, block = []) {
  const b = await openBrowser({ width, height });
  await b.context.addInitScript(COLOURS);
  for (const pat of block) await b.page.route(pat, (r) => r.fulfill({ status: 404, body: '' }));
  await b.page.goto(`${ORIGIN}/`);
  await b.page.waitForFunction(() => window.ZT && window.ZT.scene === 'title', null, {
    timeout: 30000,
  });
  return b;
}

// Waits until the camera has stopped following: over a tenth of a second of play it moved less
// than a twentieth of a pixel.
function cameraRests(p) {
  return p.waitForFunction(
    () => {
      const now = { x: ZT.cam.x, y: ZT.cam.y, t: ZT.shell.sceneT };
      const was = window.__camWas;
      if (was && now.t < was.t + 0.1) return false;
      window.__camWas = now;
      return !!was && Math.abs(now.x - was.x) + Math.abs(now.y - was.y) < 0.05;
    },
    null,
    { timeout: 30000 },
  );
}

// Loads a level and puts the player at column x as character `ch`; once it has landed, the
// camera rests and the level's pictures are in (or have failed), freezes the world so the
// picture holds still.
async function standAt(p, idx, x, { ch = FATHER, skyP } = {}) {
  await p.evaluate(
    ([idx, x, ch, skyP]) => {
      ZT.loadLevel(idx);
      ZT.go('level');
      ZT.P.ch = ZT.CHARS[ch];
      ZT.P.x = x * 16;
      ZT.P.y = 0;
      if (skyP !== undefined) ZT.LV.skyP = skyP;
      window.__camWas = null;
    },
    [idx, x, ch, skyP],
  );
  await p.waitForFunction(() => ZT.P.onGround, null, { timeout: 30000 });
  await cameraRests(p);
  await picturesSettled(p);
  // The camera rests at the bottom, as it does with the player on the ground.
  await p.evaluate(() => {
    ZT.game.frozen = 1e6;
    ZT.cam.y = Math.max(0, ZT.LV.h * 16 - ZT.view.VH);
  });
  await frames(p, 2);
}

const colours = (p, pts) => p.evaluate((pts) => window.__colours(pts), pts);
const dist = (a, b) => a.reduce((s, v, i) => s + Math.abs(v - b[i]), 0);
const hex = (h) => [1, 3, 5].map((i) => parseInt(h.slice(i, i + 2), 16));

for (const [w, h] of SIZES) {
  test(`every level at three places, ${w}x${h}`, async () => {
    const b = await page(w, h);
    try {
      for (const [idx, name, xs] of PLACES) {
        for (const x of xs) {
          await standAt(b.page, idx, x);
          const s = await b.page.evaluate(() => ({ name: ZT.LV.name, bg: ZT.art.bg }));
          assert.equal(s.name, name);
          assert.ok(s.bg, 'a backdrop was drawn');
          await shot(b.page, `draw-${w}-${name}-x${x}`);
        }
      }
      assert.deepEqual(
        b.errors.filter((e) => !/404/.test(e)),
        [],
      );
    } finally {
      await b.close();
    }
  });
}

test('the fortress sky by day, at sunset and at night', async () => {
  const b = await page(1280, 720);
  try {
    const seen = {};
    for (const [tag, p] of [
      ['day', 0.29],
      ['sunset', 0.565],
      ['night', 0.8],
    ]) {
      await standAt(b.page, 1, 20, { skyP: p });
      seen[tag] = await b.page.evaluate(() => ({
        na: ZT.art.sky.na,
        warm: ZT.art.sky.warm,
        bg: ZT.art.bg,
      }));
      await shot(b.page, `draw-sky-${tag}`);
    }
    assert.equal(seen.day.bg, 'sky');
    assert.ok(seen.day.na < 0.01 && seen.day.warm < 0.01, JSON.stringify(seen.day));
    assert.ok(seen.sunset.warm > 0.3, JSON.stringify(seen.sunset));
    assert.ok(seen.night.na > 0.99, JSON.stringify(seen.night));
  } finally {
    await b.close();
  }
});

test('the painted street of Quillan Street, its pin over 337, HUD banner and sign panel', async () => {
  const b = await page(1280, 720);
  try {
    await standAt(b.page, 3, 118);
    assert.equal(await b.page.evaluate(() => ZT.art.bg), 'street');
    await shot(b.page, 'draw-street-337');
    // The banner: a panel appears at the top centre.
    const spot = await b.page.evaluate(() => [[ZT.view.VW / 2 - 60, 32]]);
    const [before] = await colours(b.page, spot);
    await b.page.evaluate(() => {
      ZT.game.banner = { yi: 'א גוטן חנוכה!', en: 'Happy Chanukah!', t: 1 };
    });
    await frames(b.page, 2);
    const [withBanner] = await colours(b.page, spot);
    await shot(b.page, 'draw-hud-banner');
    assert.ok(dist(before, withBanner) > 60, `${before} -> ${withBanner}`);
    // The top bar is painted once and copied: it shows a new score and time, and the same
    // picture while nothing on it changes.
    const clip = await b.page.evaluate(() => {
      const k = ZT.view.SC / ZT.view.DPR;
      return { x: (ZT.view.VW - 120) * k, y: 4 * k, width: 112 * k, height: 20 * k };
    });
    const scoreBox = () => b.page.screenshot({ clip });
    const still = [await scoreBox(), await scoreBox()];
    assert.ok(still[0].equals(still[1]), 'an unchanged bar looks the same');
    await b.page.evaluate(() => {
      ZT.game.score += 123456;
      ZT.game.time = 42;
    });
    await frames(b.page, 2);
    assert.ok(!(await scoreBox()).equals(still[0]), 'the bar shows the new score and time');
    // A sign: standing by it shows its panel (the level runs so the sign is noticed).
    const sx = await b.page.evaluate(() => ZT.LV.signs[0].x);
    await b.page.evaluate((sx) => {
      ZT.game.banner = null;
      // Nothing may walk into the player while the level runs.
      for (const e of ZT.ENTS) if (e.kind !== 'sign') e.active = false;
      ZT.game.frozen = 0;
      ZT.P.x = sx * 16;
      ZT.cam.x = Math.max(0, ZT.P.x - 0.42 * ZT.view.VW);
    }, sx);
    // A loaded machine draws few frames a second: wait for the panel rather than a fixed time.
    await b.page
      .waitForFunction(
        ([pt, want]) => {
          const [c] = window.__colours([pt]);
          return want.reduce((s, v, i) => s + Math.abs(v - c[i]), 0) < 90;
        },
        [[spot[0][0], 49], hex('#10164a')],
        { timeout: 10000 },
      )
      .catch(() => {});
    const near = await b.page.evaluate(() => {
      const s = ZT.ENTS.find((e) => e.kind === 'sign');
      return Math.abs(s.x - ZT.P.x) < 24;
    });
    assert.ok(near, 'the player stands by the sign');
    const [panel] = await colours(b.page, [[spot[0][0], 49]]);
    await shot(b.page, 'draw-sign-panel');
    assert.ok(dist(panel, hex('#10164a')) < 90, `sign panel colour ${panel}`);
  } finally {
    await b.close();
  }
});

test('the father meets toilets, another character meets soldiers', async () => {
  const b = await page(1280, 720);
  try {
    // A soldier brought beside the player on Quillan Street's ground, held still.
    const box = async () => {
      const e = await b.page.evaluate(() => {
        const s = ZT.ENTS.find((e) => e.kind === 'soldier');
        s.x = ZT.P.x + 90;
        s.y = 192 - s.h;
        s.vx = -30;
        return [s.x - ZT.cam.x + s.w / 2, s.y - ZT.cam.y + s.h / 2];
      });
      await frames(b.page, 2);
      return colours(b.page, [e, [e[0] - 3, e[1] - 4], [e[0] + 3, e[1] + 4]]);
    };
    await standAt(b.page, 3, 20, { ch: FATHER });
    const toilet = await box();
    await shot(b.page, 'draw-father-toilets');
    await b.page.evaluate(() => {
      ZT.P.ch = ZT.CHARS[2];
    });
    await frames(b.page, 2);
    const soldier = await box();
    await shot(b.page, 'draw-other-soldiers');
    const d = toilet.reduce((s, c, i) => s + dist(c, soldier[i]), 0);
    assert.ok(d > 90, `toilet and soldier look alike (${d})`);
  } finally {
    await b.close();
  }
});

test('without the atlas every tile is drawn in code', async () => {
  const b = await page(1280, 720, ['**/real/tex/atlas.jpg*']);
  try {
    await standAt(b.page, 3, 40);
    assert.equal(await b.page.evaluate(() => ZT.art.atlas), false);
    // A ground cell under the player: its top-left corner is the theme's plain ground colour.
    const pt = await b.page.evaluate(() => {
      const tx = Math.floor((ZT.P.x + ZT.P.w / 2) / 16);
      return [tx * 16 - ZT.cam.x + 1.5, 13 * 16 - ZT.cam.y + 1.5];
    });
    const [c] = await colours(b.page, [pt]);
    await shot(b.page, 'draw-fallback-tiles');
    assert.ok(dist(c, hex('#c98d4b')) < 70, `ground ${c}`);
  } finally {
    await b.close();
  }
});

test('a backdrop picture that fails leaves the code-drawn layers', async () => {
  const b = await page(1280, 720, ['**/assets/bg/**', '**/real/lv/**']);
  try {
    await standAt(b.page, 3, 30);
    assert.equal(await b.page.evaluate(() => ZT.art.bg), 'layers');
    await standAt(b.page, 0, 30);
    assert.equal(await b.page.evaluate(() => ZT.art.bg), 'layers');
    await shot(b.page, 'draw-fallback-backdrop');
  } finally {
    await b.close();
  }
});

test('the hidden box shows faintly only with the gelt magnet', async () => {
  const b = await page(1280, 720);
  try {
    // Treetops: a hidden box at (172, 6).
    const look = async (ch) => {
      await standAt(b.page, 0, 168, { ch });
      const pt = await b.page.evaluate(() => [172 * 16 + 8 - ZT.cam.x, 6 * 16 + 8 - ZT.cam.y]);
      const out = [];
      for (let i = 0; i < 6; i++) {
        out.push((await colours(b.page, [pt]))[0]);
        await frames(b.page, 5);
      }
      return out;
    };
    const plain = await look(FATHER);
    const magnet = await look(MAGNET);
    await shot(b.page, 'draw-magnet-hidden-box');
    const still = plain.every((c) => dist(c, plain[0]) < 12);
    assert.ok(still, `the hidden box changes the sky without the magnet: ${plain}`);
    const shown = Math.max(...magnet.map((c, i) => dist(c, plain[i])));
    assert.ok(shown > 25, `the magnet shows nothing: ${shown}`);
  } finally {
    await b.close();
  }
});
