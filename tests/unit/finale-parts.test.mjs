// The closing film's parts that are worked out rather than drawn: the flag's design and its
// wave, the family's places in the cloud, the sounds with their stopping and release, and how
// finely the film is drawn on a slow page.
import test from 'node:test';
import assert from 'node:assert/strict';
import { createCanvas } from '@napi-rs/canvas';
import { FLAG_DESIGN, FLAG_PX, flagStrips, paintFlag } from '../../client/finale/flag.js';
import { layGlow } from '../../client/finale/paint.js';
import { GROUP_TOP, groupLayout } from '../../client/finale/family.js';
import { createSound } from '../../client/finale/sound.js';
import {
  BUDGET_MS,
  HEAVY_T,
  MIN_SCALE,
  costModel,
  heaviest,
  scaleFor,
} from '../../client/finale/pace.js';
import { FakeContext } from './audio-fake.mjs';

test('the flag is painted to its design: stripes, field and the star of two bands', () => {
  const d = FLAG_DESIGN;
  const c = createCanvas(d.w * FLAG_PX, d.h * FLAG_PX);
  paintFlag(c.getContext('2d'));
  const g = c.getContext('2d');
  const at = (u, v) => [
    ...g.getImageData(Math.round(u * FLAG_PX), Math.round(v * FLAG_PX), 1, 1).data.slice(0, 3),
  ];
  const WHITE = [255, 255, 255];
  const BLUE = [0, 0x38, 0xb8];
  // [x, y in units, colour, where]
  const CASES = [
    [110, 7, WHITE, 'above the top stripe'],
    [20, 15 + 12.5, BLUE, 'the top stripe'],
    [200, 160 - 15 - 12.5, BLUE, 'the bottom stripe'],
    [110, 42, WHITE, 'just under the top stripe'],
    [110, 80, WHITE, 'the star’s middle'],
    [110, 80 - 27.5 + 2, BLUE, 'the upward point'],
    [110, 80 + 27.5 - 2, BLUE, 'the downward point'],
    [110, 80 - 27.5 - 2, WHITE, 'beyond the point'],
    [60, 80, WHITE, 'the field beside the star'],
  ];
  for (const [x, y, want, where] of CASES) assert.deepEqual(at(x, y), want, where);
});

test('the cloth waves more toward the fly than at the pole, strips filling 0.985 of it', () => {
  for (const w of [30, 120, 300, 900]) {
    const h = w * (8 / 11);
    for (const t of [0, 3.3, 17.9]) {
      const s = flagStrips(t, w, h);
      assert.equal(s.length, Math.min(260, Math.max(48, Math.round(w))));
      const total = s.reduce((a, x) => a + x.w, 0);
      assert.ok(Math.abs(total - 0.985 * w) < 1e-6, `width at ${w}`);
      for (let i = 1; i < s.length; i++) assert.ok(s[i].x > s[i - 1].x);
      for (const x of s) {
        assert.ok(x.dark <= 0.34 + 1e-9 && x.light <= 0.3 + 1e-9 && !(x.dark && x.light));
        assert.ok(Math.abs(x.dy) <= 0.07 * h * 1.32 + 1e-9);
      }
    }
  }
  // over a while, the fly end swings far wider than the pole end
  const swing = (k) => {
    let lo = Infinity;
    let hi = -Infinity;
    for (let t = 0; t < 10; t += 0.05) {
      const dy = flagStrips(t, 200, 145)[k].dy;
      lo = Math.min(lo, dy);
      hi = Math.max(hi, dy);
    }
    return hi - lo;
  };
  assert.ok(swing(199) > 4 * swing(0));
});

test('the family stands in rows in the cloud: the back row higher and smaller', () => {
  const W = 1039;
  const H = 484;
  const heights = Array.from({ length: 23 }, (_, i) => 1.2 + (i % 5) * 0.15);
  const spots = groupLayout(heights, W, H);
  assert.equal(spots.length, 23);
  assert.deepEqual(
    [...new Set(spots.map((s) => s.row))],
    [0, 1, 2],
    'three rows, drawn back first',
  );
  for (const s of spots) {
    assert.equal(s.row, 2 - (s.i % 3));
    assert.ok(s.x > 0.15 * W && s.x < 0.85 * W);
    assert.ok(s.y >= GROUP_TOP + 0.2 * H - 1e-9 && s.y <= GROUP_TOP + 0.35 * H + 1e-9);
  }
  const row = (r) => spots.filter((s) => s.row === r);
  assert.ok(row(0)[0].y < row(2)[0].y, 'the back row stands higher');
  const per = (s) => s.h / heights[s.i];
  assert.ok(per(row(0)[0]) < per(row(2)[0]), 'and is drawn smaller');
  // a small family in two rows; the same places every time
  assert.deepEqual(
    [...new Set(groupLayout(Array(8).fill(1.62), W, H).map((s) => s.row))].sort(),
    [0, 1],
  );
  assert.deepEqual(groupLayout(heights, W, H), spots);
});

// The shared audio stand-in, with the few nodes the film's hall and shofar use besides.
class FilmContext extends FakeContext {
  createOscillator() {
    const o = super.createOscillator();
    o.detune = { value: 0, events: [], setValueAtTime() {}, linearRampToValueAtTime() {} };
    return o;
  }
  createBiquadFilter() {
    const f = super.createBiquadFilter();
    f.gain = { value: 0 };
    return f;
  }
  createConvolver() {
    return this.createGain();
  }
  createWaveShaper() {
    return this.createGain();
  }
}

test('every sound starts its sources into the film’s own output; a stop silences them all', () => {
  const ctx = new FilmContext();
  const out = ctx.createGain();
  const sound = createSound(ctx, out, { muted: false });
  const main = out.ctx.nodes.find((n) => n.outs.includes(out));
  assert.ok(main, 'one gain of its own on the master node');
  assert.equal(main.gain.value, 1);
  const KINDS = [
    [{ kind: 'wind', len: 22 }, 2],
    [{ kind: 'chord', notes: [50, 57, 62, 66], len: 12, vol: 0.22, tone: 'soft' }, 12],
    [{ kind: 'shofar', len: 3.2 }, 4],
    [{ kind: 'chime' }, 5],
  ];
  for (const [s, sources] of KINDS) {
    const before = ctx.nodes.filter((n) => n.startAt !== undefined).length;
    sound.play(s);
    const started = ctx.nodes.filter((n) => n.startAt !== undefined).length - before;
    assert.equal(started, sources, s.kind);
  }
  assert.equal(sound.voices.length, 4);
  sound.stopAll();
  assert.equal(sound.voices.length, 0);
  for (const n of ctx.nodes.filter((n) => n.startAt !== undefined))
    assert.ok(n.stopAt !== undefined, 'every source stopped');
  sound.close();
  assert.deepEqual(main.outs, [], 'the output let go of the master node');
  // muted, the film's output stands at 0; without a context it is silent and harmless
  const quiet = new FilmContext();
  const master = quiet.createGain();
  createSound(quiet, master, { muted: true });
  assert.equal(quiet.nodes.find((n) => n.outs.includes(master)).gain.value, 0);
  const none = createSound(null, null);
  none.play({ kind: 'chime' });
  none.close();
});

test('a sound recipe that throws is logged and the film goes on', () => {
  const ctx = new FilmContext();
  const sound = createSound(ctx, ctx.createGain());
  const logged = [];
  const error = console.error;
  console.error = (e) => logged.push(e);
  try {
    ctx.createOscillator = () => {
      throw new Error('no oscillator');
    };
    sound.play({ kind: 'chime' });
  } finally {
    console.error = error;
  }
  assert.equal(logged.length, 1);
  assert.match(String(logged[0]), /no oscillator/);
});

test('a great light laid as two plain gradients matches the glow’s three-stop profile', () => {
  const size = 400;
  const r = size / 2;
  const rgb = [255, 196, 110];
  const lay = (paint) => {
    const c = createCanvas(size, size);
    const g = c.getContext('2d');
    g.fillStyle = '#000';
    g.fillRect(0, 0, size, size);
    g.globalCompositeOperation = 'lighter';
    g.globalAlpha = 0.8;
    paint(g);
    return g.getImageData(0, 0, size, 1 + r).data;
  };
  const profile = lay((g) => {
    const gr = g.createRadialGradient(r, r, 0, r, r, r);
    gr.addColorStop(0, 'rgba(255,196,110,1)');
    gr.addColorStop(0.25, 'rgba(255,196,110,0.55)');
    gr.addColorStop(1, 'rgba(255,196,110,0)');
    g.fillStyle = gr;
    g.fillRect(0, 0, size, size);
  });
  const parts = lay((g) => layGlow(g, rgb, r, r, size));
  // along the radius from the middle outward, and across the rows above it
  let worst = 0;
  for (let y = 0; y <= r; y += 8)
    for (let x = r; x < size; x++) {
      const i = (y * size + x) * 4;
      worst = Math.max(
        worst,
        Math.abs(profile[i] - parts[i]),
        Math.abs(profile[i + 2] - parts[i + 2]),
      );
    }
  assert.ok(worst <= 3, `largest difference ${worst} of 255`);
  const mid = (r * size + r) * 4;
  assert.ok(parts[mid] >= 200, 'the middle is bright');
});

test('the film is drawn as finely as keeps its heaviest moment inside the budget', () => {
  const PX = 1920 * 1080;
  // a device that pays 5 ms a frame and 15 ns a pixel, timed at full size and at half across
  const cost = costModel(5 + 15e-6 * PX, 5 + (15e-6 * PX) / 4, PX);
  assert.ok(Math.abs(cost.a - 5) < 1e-6 && Math.abs(cost.b - 15e-6) < 1e-12, 'both parts found');
  // [cost model, full size in pixels, scale]
  const CASES = [
    [null, PX, 1, 'not measured: full size'],
    [{ a: 1, b: 4e-6 }, PX, 1, 'a fast page keeps the full size'],
    [{ a: 0, b: BUDGET_MS / PX }, PX, 1, 'exactly at the budget'],
    [cost, PX, 0.5, 'the slow page of this machine: half across'],
    [{ a: 2, b: 6e-6 }, PX, 0.9, 'in steps of 0.05, rounded down'],
    [cost, 1280 * 720, 0.75, 'a smaller window needs less cut'],
    [{ a: BUDGET_MS + 1, b: 1e-6 }, PX, MIN_SCALE, 'over the budget at any size'],
    [{ a: 60, b: 0 }, PX, MIN_SCALE, 'no part per pixel to cut'],
  ];
  for (const [c, px, want, what] of CASES) {
    const s = scaleFor(c, px);
    assert.equal(s, want, what);
    if (c && s > MIN_SCALE && s < 1) {
      assert.ok(c.a + c.b * s * s * px <= BUDGET_MS, `${what}: within the budget`);
      const up = s + 0.05;
      assert.ok(c.a + c.b * up * up * px > BUDGET_MS, `${what}: the next step is over`);
    }
  }
});

test('the heaviest moment is the slowest of the timed moments, each at its quickest try', () => {
  let clock = 0;
  const drawn = [];
  // the first try of each moment also decodes its pictures (+20 ms)
  const cost = { 1: 10, 2: 30, 3: 18 };
  const ms = heaviest(
    (t) => {
      clock += cost[t] + (drawn.includes(t) ? 0 : 20);
      drawn.push(t);
    },
    { times: [1, 2, 3], tries: 2, now: () => clock },
  );
  assert.equal(ms, 30);
  assert.deepEqual(drawn, [1, 1, 2, 2, 3, 3]);
  assert.ok(
    HEAVY_T.every((t) => t > 0 && t < 48.2),
    'timed moments lie inside the film',
  );
});
