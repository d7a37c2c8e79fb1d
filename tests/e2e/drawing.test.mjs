/* global ZT */
// The world as drawn in the real page: every level at three places and two window sizes, the
// day-and-night sky, the painted street with its pin, the HUD's banner and sign panel, the
// father's toilets, and the code-drawn fallbacks when pictures fail. The page's real-time
// stepping is held and the level stepped by hand, so the world stands as placed however slowly a
// loaded machine draws. One browser serves the file: a page at each size, a fresh page where
// pictures are refused. Screenshots land in build/screens/ to be looked at.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  ORIGIN,
  frames,
  freshTab,
  openBrowser,
  picturesSettled,
  shot,
  startLauncher,
  steps,
} from './harness.mjs';

let launcher;
let b;
let main;
const SIZES = [
  [1280, 720],
  [844, 390],
];
// Level index, shown name, three columns to stand at.
const PLACES = [
  [0, '1-1', [8, 74, 150]],
  [1, '1-2', [8, 80, 150]],
  [2, '1-3', [8, 88, 150]],
  [3, '1-4', [8, 118, 160]],
  [4, '1-5', [8, 110, 165]],
];
const FATHER = 0; // CHARS index of the father (toilets)
const MAGNET = 5; // CHARS index of the character with the gelt magnet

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

// The game on `p` (a page of the file's browser), at its title.
async function open(p) {
  await p.goto(`${ORIGIN}/`);
  await p.waitForFunction(() => window.ZT && window.ZT.scene === 'title', null, {
    timeout: 30000,
  });
  return p;
}

// A fresh page of the browser with the addresses matching `block` answered with 404, for the
// body; closed after it.
async function refusing(block, body) {
  const p = await freshTab(b);
  try {
    for (const pat of block) await p.route(pat, (r) => r.fulfill({ status: 404, body: '' }));
    await body(await open(p));
  } finally {
    await p.close();
  }
}

// Loads a level and drops the player at column x as character `ch`, out of the soldiers' reach
// while it comes down; steps it until the player has landed (not fallen into a gap) and the
// camera rests (over a tenth of a second of play it moved less than a twentieth of a pixel);
// once the level's pictures are in (or have failed), freezes the world so the picture holds
// still.
async function standAt(p, idx, x, { ch = FATHER, skyP } = {}) {
  const rested = await p.evaluate(
    ([idx, x, ch, skyP]) => {
      ZT.hold(true);
      ZT.loadLevel(idx);
      ZT.go('level');
      ZT.P.ch = ZT.CHARS[ch];
      ZT.P.x = x * 16;
      ZT.P.y = 0;
      ZT.P.inv = 60;
      if (skyP !== undefined) ZT.LV.skyP = skyP;
      let was = null;
      for (let k = 1; k <= 1800; k++) {
        ZT.step(1);
        if (ZT.P.dead) return 'the player fell';
        if (!ZT.P.onGround || k % 6) continue;
        const now = [ZT.cam.x, ZT.cam.y];
        if (was && Math.abs(now[0] - was[0]) + Math.abs(now[1] - was[1]) < 0.05) return 'rests';
        was = now;
      }
      return 'the camera still moves';
    },
    [idx, x, ch, skyP],
  );
  assert.equal(rested, 'rests', `level ${idx} at column ${x}`);
  await picturesSettled(p);
  // The camera rests at the bottom, as it does with the player on the ground.
  await p.evaluate(() => {
    ZT.P.inv = 0;
    ZT.game.frozen = 1e6;
    ZT.cam.y = Math.max(0, ZT.LV.h * 16 - ZT.view.VH);
  });
  await frames(p, 2);
}

before(async () => {
  launcher = await startLauncher();
  b = await openBrowser({ width: SIZES[0][0], height: SIZES[0][1] });
  await b.context.addInitScript(COLOURS);
  main = await open(b.page);
});
after(async () => {
  await b?.close();
  await launcher?.stop();
});

const colours = (p, pts) => p.evaluate((pts) => window.__colours(pts), pts);
const dist = (a, b) => a.reduce((s, v, i) => s + Math.abs(v - b[i]), 0);
const hex = (h) => [1, 3, 5].map((i) => parseInt(h.slice(i, i + 2), 16));

// The file's page at a size, loaded afresh when the size changes.
async function sized(w, h) {
  const v = main.viewportSize();
  if (v.width === w && v.height === h) return main;
  await main.setViewportSize({ width: w, height: h });
  return open(main);
}

for (const [w, h] of SIZES) {
  test(`every level at three places, ${w}x${h}`, async () => {
    const p = await sized(w, h);
    const from = b.errors.length;
    for (const [idx, name, xs] of PLACES) {
      for (const x of xs) {
        await standAt(p, idx, x);
        const s = await p.evaluate(() => ({ name: ZT.LV.name, bg: ZT.art.bg }));
        assert.equal(s.name, name);
        assert.ok(s.bg, 'a backdrop was drawn');
        await shot(p, `draw-${w}-${name}-x${x}`);
      }
    }
    assert.deepEqual(
      b.errors.slice(from).filter((e) => !/404/.test(e)),
      [],
    );
  });
}

test('the fortress sky by day, at sunset and at night', async () => {
  const p = await sized(1280, 720);
  const seen = {};
  for (const [tag, at] of [
    ['day', 0.29],
    ['sunset', 0.565],
    ['night', 0.8],
  ]) {
    await standAt(p, 1, 20, { skyP: at });
    seen[tag] = await p.evaluate(() => ({
      na: ZT.art.sky.na,
      warm: ZT.art.sky.warm,
      bg: ZT.art.bg,
    }));
    await shot(p, `draw-sky-${tag}`);
  }
  assert.equal(seen.day.bg, 'sky');
  assert.ok(seen.day.na < 0.01 && seen.day.warm < 0.01, JSON.stringify(seen.day));
  assert.ok(seen.sunset.warm > 0.3, JSON.stringify(seen.sunset));
  assert.ok(seen.night.na > 0.99, JSON.stringify(seen.night));
});

test('the painted street of Quillan Street, its pin over 337, HUD banner and sign panel', async () => {
  const p = await sized(1280, 720);
  await standAt(p, 3, 118);
  assert.equal(await p.evaluate(() => ZT.art.bg), 'street');
  await shot(p, 'draw-street-337');
  // The banner: a panel appears at the top centre.
  const spot = await p.evaluate(() => [[ZT.view.VW / 2 - 60, 32]]);
  const [before] = await colours(p, spot);
  await p.evaluate(() => {
    ZT.game.banner = { yi: 'א גוטן חנוכה!', en: 'Happy Chanukah!', t: 1 };
  });
  await frames(p, 2);
  const [withBanner] = await colours(p, spot);
  await shot(p, 'draw-hud-banner');
  assert.ok(dist(before, withBanner) > 60, `${before} -> ${withBanner}`);
  // The top bar is painted once and copied: it shows a new score and time, and the same
  // picture while nothing on it changes.
  const clip = await p.evaluate(() => {
    const k = ZT.view.SC / ZT.view.DPR;
    return { x: (ZT.view.VW - 120) * k, y: 4 * k, width: 112 * k, height: 20 * k };
  });
  const scoreBox = () => p.screenshot({ clip });
  const still = [await scoreBox(), await scoreBox()];
  assert.ok(still[0].equals(still[1]), 'an unchanged bar looks the same');
  await p.evaluate(() => {
    ZT.game.score += 123456;
    ZT.game.time = 42;
  });
  await frames(p, 2);
  assert.ok(!(await scoreBox()).equals(still[0]), 'the bar shows the new score and time');
  // A sign: standing by it shows its panel (a step of the level notices the sign).
  const sx = await p.evaluate(() => ZT.LV.signs[0].x);
  await p.evaluate((sx) => {
    ZT.game.banner = null;
    // Nothing may walk into the player while the level runs.
    for (const e of ZT.ENTS) if (e.kind !== 'sign') e.active = false;
    ZT.game.frozen = 0;
    ZT.P.x = sx * 16;
    ZT.cam.x = Math.max(0, ZT.P.x - 0.42 * ZT.view.VW);
  }, sx);
  await steps(p, 2);
  await frames(p, 2);
  const near = await p.evaluate(() => {
    const s = ZT.ENTS.find((e) => e.kind === 'sign');
    return Math.abs(s.x - ZT.P.x) < 24;
  });
  assert.ok(near, 'the player stands by the sign');
  const [panel] = await colours(p, [[spot[0][0], 49]]);
  await shot(p, 'draw-sign-panel');
  assert.ok(dist(panel, hex('#10164a')) < 90, `sign panel colour ${panel}`);
});

test('the father meets toilets, another character meets soldiers', async () => {
  const p = await sized(1280, 720);
  // A soldier brought beside the player on Quillan Street's ground, held still.
  const box = async () => {
    const e = await p.evaluate(() => {
      const s = ZT.ENTS.find((e) => e.kind === 'soldier');
      s.x = ZT.P.x + 90;
      s.y = 192 - s.h;
      s.vx = -30;
      return [s.x - ZT.cam.x + s.w / 2, s.y - ZT.cam.y + s.h / 2];
    });
    await frames(p, 2);
    return colours(p, [e, [e[0] - 3, e[1] - 4], [e[0] + 3, e[1] + 4]]);
  };
  await standAt(p, 3, 20, { ch: FATHER });
  const toilet = await box();
  await shot(p, 'draw-father-toilets');
  await p.evaluate(() => {
    ZT.P.ch = ZT.CHARS[2];
  });
  await frames(p, 2);
  const soldier = await box();
  await shot(p, 'draw-other-soldiers');
  const d = toilet.reduce((s, c, i) => s + dist(c, soldier[i]), 0);
  assert.ok(d > 90, `toilet and soldier look alike (${d})`);
});

test('the hidden box shows faintly only with the gelt magnet', async () => {
  const p = await sized(1280, 720);
  // Treetops: a hidden box at (172, 6), looked at over half a second of the game's clock.
  const look = async (ch) => {
    await standAt(p, 0, 171, { ch });
    const pt = await p.evaluate(() => [172 * 16 + 8 - ZT.cam.x, 6 * 16 + 8 - ZT.cam.y]);
    const out = [];
    for (let i = 0; i < 6; i++) {
      out.push((await colours(p, [pt]))[0]);
      await steps(p, 5);
      await frames(p, 2);
    }
    return out;
  };
  const plain = await look(FATHER);
  const magnet = await look(MAGNET);
  await shot(p, 'draw-magnet-hidden-box');
  const still = plain.every((c) => dist(c, plain[0]) < 12);
  assert.ok(still, `the hidden box changes the sky without the magnet: ${plain}`);
  const shown = Math.max(...magnet.map((c, i) => dist(c, plain[i])));
  assert.ok(shown > 25, `the magnet shows nothing: ${shown}`);
});

test('without the atlas every tile is drawn in code', async () => {
  await refusing(['**/real/tex/atlas.jpg*'], async (p) => {
    await standAt(p, 3, 40);
    assert.equal(await p.evaluate(() => ZT.art.atlas), false);
    // A ground cell under the player: its top-left corner is the theme's plain ground colour.
    const pt = await p.evaluate(() => {
      const tx = Math.floor((ZT.P.x + ZT.P.w / 2) / 16);
      return [tx * 16 - ZT.cam.x + 1.5, 13 * 16 - ZT.cam.y + 1.5];
    });
    const [c] = await colours(p, [pt]);
    await shot(p, 'draw-fallback-tiles');
    assert.ok(dist(c, hex('#c98d4b')) < 70, `ground ${c}`);
  });
});

test('a backdrop picture that fails leaves the code-drawn layers', async () => {
  await refusing(['**/assets/bg/**', '**/real/lv/**'], async (p) => {
    await standAt(p, 3, 30);
    assert.equal(await p.evaluate(() => ZT.art.bg), 'layers');
    await standAt(p, 0, 30);
    assert.equal(await p.evaluate(() => ZT.art.bg), 'layers');
    await shot(p, 'draw-fallback-backdrop');
  });
});
