/* global ZT */
// What a new family's first run showed: a damaged save, the map's lines at a desktop's and a
// phone's size, the level-clear count under the HUD, a level's first frame, the cloud fortress's
// stairs, the phone's pad clear of the player and of those walking up to him in the first
// seconds, the night sky's moon behind the menus, and no canvas read-back warnings. Screenshots
// go to build/screens/.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before, test } from 'node:test';
import { createCanvas, loadImage } from '@napi-rs/canvas';
import {
  ORIGIN,
  SHOTS,
  frames,
  openBrowser,
  picturesSettled,
  shot,
  startLauncher,
  stepUntil,
} from './harness.mjs';

const PHONE = { width: 844, height: 390 };
// The HUD as the game lays it out, 20 high from 4 down: the lives, coins and score boxes, and
// the level's short name centred between the last two.
const hudSpans = (VW) => [
  [8, 74],
  [78, 132],
  [VW - 120, VW - 8],
  [(VW + 12) / 2 - 12, (VW + 12) / 2 + 12],
];

let launcher;
before(async () => {
  launcher = await startLauncher();
});
after(async () => {
  await launcher?.stop();
});

async function open({ init, ...opts } = {}) {
  const b = await openBrowser({ width: 1280, height: 720, ...opts });
  const errors = [];
  const warnings = [];
  b.page.on('console', (m) => {
    const url = m.location()?.url || '';
    if (m.type() === 'warning') warnings.push(m.text());
    if (m.type() === 'error' && !(/status of 404/.test(m.text()) && url.includes('/assets/')))
      errors.push(m.text());
  });
  b.page.on('pageerror', (e) => errors.push(String(e)));
  if (init) await b.context.addInitScript(init);
  await b.page.goto(`${ORIGIN}/`);
  await waitScene(b.page, 'title');
  await b.page.evaluate(() => document.fonts.ready);
  return { ...b, errors, warnings };
}

const waitScene = (page, name, timeout = 20000) =>
  page.waitForFunction((n) => window.ZT && ZT.scene === n, name, { timeout });

/** The canvas as PNG bytes, taken in the first frame after `ready` holds (in the page). */
function canvasWhen(page, ready) {
  return page
    .evaluate(
      (src) =>
        new Promise((res) => {
          const ok = new Function(`return (${src});`);
          const f = () => (ok() ? res(document.getElementById('cv').toDataURL()) : f.next());
          f.next = () => requestAnimationFrame(f);
          requestAnimationFrame(f);
        }),
      ready,
    )
    .then((url) => Buffer.from(url.split(',')[1], 'base64'));
}

// Mean absolute difference per channel (0-255) of two same-sized PNGs, below the HUD's row.
async function meanDiff(a, b) {
  const [ia, ib] = await Promise.all([loadImage(a), loadImage(b)]);
  const w = ia.width;
  const h = ia.height;
  const read = (im) => {
    const g = createCanvas(w, h).getContext('2d');
    g.drawImage(im, 0, 0);
    return g.getImageData(0, Math.floor(h * 0.2), w, Math.floor(h * 0.8)).data;
  };
  const [da, db] = [read(ia), read(ib)];
  let sum = 0;
  for (let i = 0; i < da.length; i += 4)
    sum +=
      Math.abs(da[i] - db[i]) + Math.abs(da[i + 1] - db[i + 1]) + Math.abs(da[i + 2] - db[i + 2]);
  return sum / ((da.length / 4) * 3);
}

// A stored save whose lives and gelt are text, put in place before the game's first start.
const DAMAGED_SAVE = () => {
  if (sessionStorage.getItem('seeded')) return;
  sessionStorage.setItem('seeded', '1');
  localStorage.setItem('zt2_save', '{"lives":"abc","gelt":"x","charChosen":true}');
};

test('a save with text for lives: the map shows numbers and five deaths end in game over', async () => {
  const b = await open({ init: DAMAGED_SAVE });
  const p = b.page;
  try {
    await p.keyboard.press('Enter');
    await waitScene(p, 'mode');
    await frames(p, 3);
    await p.keyboard.press('Enter');
    await waitScene(p, 'map');
    await picturesSettled(p);
    const shown = await p.evaluate(() => ({ lives: ZT.game.lives, gelt: ZT.save.gelt }));
    assert.deepEqual(shown, { lives: 5, gelt: 0 });
    await shot(p, 'polish-map-1280');
    await p.keyboard.press('Enter');
    await waitScene(p, 'level');
    await p.evaluate(() => ZT.hold(true, 3));
    const seen = [];
    for (let death = 1; death <= 5; death++) {
      await waitScene(p, 'level');
      await p.evaluate(() => {
        ZT.fam.die();
        for (let k = 0; k < 400 && ZT.scene === 'level'; k++) ZT.step(1);
      });
      seen.push(await p.evaluate(() => [ZT.scene, ZT.game.lives]));
    }
    assert.deepEqual(seen, [
      ['intro', 4],
      ['intro', 3],
      ['intro', 2],
      ['intro', 1],
      ['gameover', 0],
    ]);
    await frames(p, 3);
    await shot(p, 'polish-gameover');
    assert.equal(JSON.parse(await p.evaluate(() => localStorage.getItem('zt2_save'))).lives, 5);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test("the map at a phone's size: the Family button clears the first dot's coin line", async () => {
  const b = await open(PHONE);
  const p = b.page;
  try {
    await p.evaluate(() => {
      ZT.save.charChosen = true;
      ZT.save.best[0] = 123400;
      ZT.go('map');
    });
    await picturesSettled(p);
    const geo = await p.evaluate(() => {
      const fam = ZT.shell.hits.find((h) => h.x === 8 && h.w === 70);
      return { famTop: fam.y, dotY: 0.72 * ZT.view.VH };
    });
    // The coin line is centred 31 below the dot at size 6, with its outline.
    assert.ok(geo.famTop >= geo.dotY + 31 + 4, JSON.stringify(geo));
    await shot(p, 'polish-map-844');
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

// The player just before level i's pole, the time short, stepped by hand into the count.
async function countAtPole(p, i) {
  await p.evaluate((i) => {
    ZT.hold(true, 5);
    ZT.loadLevel(i);
    ZT.go('level');
    const L = ZT.LV;
    const pole = ZT.ENTS.find((e) => e.kind === 'flag');
    let c = pole.tx - 1;
    while (c > 0 && !(L.g.slice(0, 12).every((r) => r[c] === '.') && L.g[12][c] !== '.')) c--;
    Object.assign(ZT.P, { x: c * 16 + 1, y: 192 - ZT.P.h, vx: 0, vy: 0, onGround: true });
    ZT.game.time = 120;
  }, i);
  await p.keyboard.down('ArrowRight');
  assert.ok((await stepUntil(p, 'ZT.P.flag > 0', 240)) >= 0, 'reached the pole');
  await p.keyboard.up('ArrowRight');
  assert.ok((await stepUntil(p, "ZT.game.state === 'tally' && ZT.game.clearT > 1.0", 600)) >= 0);
}

test("the level-clear count: the pole's dreidel is not left under a HUD box", async () => {
  for (const size of [{}, PHONE]) {
    const b = await open(size);
    const p = b.page;
    try {
      for (const i of [0, 1, 2, 3]) {
        await countAtPole(p, i);
        const box = await p.evaluate(() => {
          const e = ZT.ENTS.find((f) => f.kind === 'flag');
          const px = e.x + e.w / 2 - ZT.cam.x;
          return { x0: px - 6, x1: px + 6, top: e.y - 11 - ZT.cam.y, VW: ZT.view.VW };
        });
        const under = hudSpans(box.VW).some(([a, c]) => box.x1 > a && box.x0 < c);
        assert.ok(!under || box.top >= 24, `level ${i}: ${JSON.stringify(box)}`);
        await frames(p, 2);
        await shot(p, `polish-tally-${size.width || 1280}-${i}`);
      }
      assert.deepEqual(b.errors, []);
    } finally {
      await b.close();
    }
  }
});

test("a level's first frame is its real look; no canvas read-back warnings", async () => {
  const b = await open();
  const p = b.page;
  // A slow connection: the backdrop pictures arrive well after the card's 1.6 s.
  await p.route(/\/assets\/real\/(lv|castle-lava|tex\/lava|tempter)/, (route) =>
    setTimeout(() => route.continue().catch(() => {}), 2500),
  );
  try {
    for (const [i, name] of [
      [0, '1-1'],
      [4, '1-5'],
    ]) {
      await p.evaluate((i) => {
        ZT.hold(true, 5);
        window.__levelFrames = 0;
        ZT.go('intro', { level: i });
      }, i);
      // The frame in which the level is first drawn (the switch itself draws the card).
      const first = await canvasWhen(p, "ZT.scene === 'level' && ++window.__levelFrames === 2");
      fs.writeFileSync(`${SHOTS}/polish-first-${name}.png`, first);
      await picturesSettled(p);
      await frames(p, 30);
      const later = await canvasWhen(p, 'true');
      const d = await meanDiff(first, later);
      assert.ok(d < 12, `level ${name}: the first frame differs from the settled one by ${d}`);
    }
    // The settings over the frozen level, from the pause menu.
    await p.evaluate(() => ZT.go('settings', { back: 'pause' }));
    await frames(p, 3);
    await shot(p, 'polish-settings-pause');
    const readBack = b.warnings.filter((w) => /willReadFrequently/.test(w));
    assert.deepEqual(readBack, []);
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test("the cloud fortress's stairs: each step's top edge stands out from the sky", async () => {
  const b = await open();
  const p = b.page;
  try {
    await p.evaluate(() => {
      ZT.hold(true, 5);
      ZT.loadLevel(1);
      ZT.go('level');
      // Nobody walks into the player while the sky is set.
      for (const e of ZT.ENTS)
        if (!['flag', 'gate', 'lift', 'sign'].includes(e.kind)) e.active = false;
    });
    await picturesSettled(p);
    const steps = [];
    for (const [phase, col] of [
      ['day', 212],
      ['sunset', 212],
      ['night', 186],
    ]) {
      const at = await p.evaluate(
        ({ phase, col }) => {
          ZT.LV.skyP = { day: 0.3, sunset: 0.56, night: 0.8 }[phase];
          Object.assign(ZT.P, { x: (col - 3) * 16, y: 192 - ZT.P.h, vx: 0, vy: 0 });
          ZT.step(120);
          // The stairs' lowest step: the first `S` with open sky above it.
          const L = ZT.LV;
          let x = col;
          while (L.g[11][x] !== 'S') x++;
          return { x: x * 16 + 8 - ZT.cam.x, y: 11 * 16 - ZT.cam.y, SC: ZT.view.SC };
        },
        { phase, col },
      );
      await picturesSettled(p);
      await frames(p, 3);
      const png = await p.screenshot();
      fs.writeFileSync(`${SHOTS}/polish-stairs-${phase}.png`, png);
      const im = await loadImage(png);
      const g = createCanvas(im.width, im.height).getContext('2d');
      g.drawImage(im, 0, 0);
      const lum = (vy) => {
        const d = g.getImageData(Math.round(at.x * at.SC), Math.round(vy * at.SC), 1, 1).data;
        return 0.3 * d[0] + 0.59 * d[1] + 0.11 * d[2];
      };
      steps.push({ phase, rim: lum(at.y + 0.4), face: lum(at.y + 6), above: lum(at.y - 3) });
    }
    // By day its dark rim stands out from white clouds; by night its pale face from the dark.
    for (const s of steps) {
      const stands = Math.max(Math.abs(s.rim - s.above), Math.abs(s.face - s.above));
      assert.ok(stands > 30, `the step reads against the sky: ${JSON.stringify(s)}`);
    }
    assert.ok(steps[0].above - steps[0].rim > 60, 'by day the rim is dark against the clouds');
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

// The pad's pieces, the player, and the enemies that can walk up to him within 5 s of the start
// (on the ground, at a soldier's pace, a tile's slack), each as a box on the page (CSS px).
const PAD_AND_BODIES = () => {
  const k = ZT.view.SC / ZT.view.DPR;
  const P = ZT.P;
  const box = (e) => ({
    kind: e.kind || 'player',
    x0: (e.x - ZT.cam.x) * k,
    x1: (e.x + e.w - ZT.cam.x) * k,
    y0: (e.y - ZT.cam.y) * k,
    y1: (e.y + e.h - ZT.cam.y) * k,
  });
  window.__near ||= ZT.ENTS.filter(
    (e) =>
      ['soldier', 'hoplite', 'flyer', 'shield'].includes(e.kind) &&
      Math.abs(e.x - P.x) <= 5 * 30 + 32,
  );
  const pads = ['dpad', 'bA', 'bB', 'bX', 'bY'].map((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return { id, x0: r.left, x1: r.right, y0: r.top, y1: r.bottom };
  });
  return {
    shown: getComputedStyle(document.getElementById('pad')).display !== 'none',
    pads,
    bodies: [P, ...window.__near.filter((e) => e.active)].map(box),
  };
};

const hidden = ({ pads, bodies }) =>
  bodies.flatMap((b) =>
    pads
      .filter((p) => b.x0 < p.x1 && p.x0 < b.x1 && b.y0 < p.y1 && p.y0 < b.y1)
      .map((p) => `${b.kind} under ${p.id}`),
  );

test("a phone's touch pad stands clear of the player and those walking up to him for 5 s", async () => {
  const b = await open({ ...PHONE, hasTouch: true });
  const p = b.page;
  try {
    for (const i of [0, 1, 2, 3, 4]) {
      await p.evaluate((i) => {
        window.__near = null;
        ZT.hold(true, 5);
        ZT.go('intro', { level: i });
      }, i);
      await waitScene(p, 'level');
      await frames(p, 2);
      const start = await p.evaluate(PAD_AND_BODIES);
      assert.equal(start.shown, true, 'the pad shows on a touch screen');
      assert.deepEqual(hidden(start), [], `level ${i} at its start: ${JSON.stringify(start)}`);
      if (i === 0) {
        // 1-1: the soldier walks up from the right; each second of game time, nobody is hidden.
        assert.deepEqual(
          start.bodies.map((x) => x.kind),
          ['player', 'soldier'],
        );
        await picturesSettled(p);
        await shot(p, 'polish-touch-start');
        // By 5 s he has walked right up to the player standing still.
        let at = 0;
        for (const t of [1, 2, 3, 4, 4.9]) {
          await p.evaluate((n) => ZT.step(n), Math.round((t - at) * 60));
          at = t;
          if (t === 3) {
            await frames(p, 2);
            await shot(p, 'polish-touch-3s');
          }
          const now = await p.evaluate(PAD_AND_BODIES);
          assert.deepEqual(hidden(now), [], `1-1 at ${t} s: ${JSON.stringify(now.bodies)}`);
        }
      } else await shot(p, `polish-touch-start-${i}`);
      await p.evaluate(() => ZT.go('map'));
    }
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});

test('the night sky behind the menus: mode, family totals and the ending', async () => {
  const b = await open();
  const p = b.page;
  try {
    const scenes = [
      ['mode', () => ZT.go('mode')],
      [
        'famtotals',
        () => {
          ZT.save.fam = { on: true, done: true, turn: 0, level: 0, coins: {}, big: {}, sc: {} };
          ZT.go('famtotals');
        },
      ],
      ['ending', () => ZT.go('ending')],
    ];
    for (const [name, go] of scenes) {
      await p.evaluate(go);
      await waitScene(p, name);
      // Long enough for the sky to scroll well past where its moon used to stand.
      await p.waitForFunction(() => ZT.shell.sceneT > 2.5);
      await shot(p, `polish-${name}`);
    }
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
