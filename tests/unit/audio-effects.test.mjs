import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fakeAudio, tones, noises, settle } from './audio-fake.mjs';
import { EFFECTS } from '../../client/audio/index.js';

const hz = (m) => 440 * Math.pow(2, (m - 69) / 12);
const near = (a, b, eps = 1e-6) => Math.abs(a - b) <= eps * Math.max(1, Math.abs(b));

const ready = (opts) => fakeAudio(opts).wake(2);

function play(name, opts) {
  const h = ready(opts);
  h.audio.sfx(name);
  return h;
}

// Each expected tone: [wave, Hz, offset from the effect's start, length, peak, extras].
const T0 = 2.01;
const RECIPES = [
  ['jump', [['square', 280, 0, 0.16, 0.14, { glide: 640, glideT: 0.13 }]], 0],
  ['bigjump', [['square', 200, 0, 0.2, 0.15, { glide: 520, glideT: 0.17 }]], 0],
  [
    'coin',
    [
      ['square', 988, 0, 0.07, 0.13],
      ['square', 1319, 0.06, 0.22, 0.13],
    ],
    0,
  ],
  ['bump', [['square', 160, 0, 0.08, 0.2, { glide: 90, glideT: 0.08 }]], 0],
  ['brick', [['square', 220, 0, 0.08, 0.15, { glide: 70 }]], 1],
  ['stomp', [['square', 380, 0, 0.12, 0.22, { glide: 100, glideT: 0.1 }]], 0],
  [
    'select',
    [
      ['triangle', 523, 0, 0.08, 0.2],
      ['triangle', 784, 0.07, 0.18, 0.2],
    ],
    0,
  ],
  [
    'trumpet',
    [
      ['sawtooth', 233, 0, 0.12, 0.18],
      ['sawtooth', 311, 0.12, 0.5, 0.2, { glide: 330, glideT: 0.4, vib: 7 }],
    ],
    0,
  ],
  ['spring', [['triangle', 220, 0, 0.25, 0.25, { glide: 880, glideT: 0.2, vib: 12 }]], 0],
  [
    'creak',
    [
      ['triangle', 1320, 0, 0.26, 0.022, { glide: 1080, glideT: 0.24, att: 0.03, vib: 7 }],
      ['sine', 2210, 0.02, 0.18, 0.01, { glide: 1900, att: 0.03 }],
    ],
    0,
  ],
  [
    'pipe',
    [0, 1, 2].map((k) => [
      'square',
      hz(55 - 5 * k),
      0.11 * k,
      0.1,
      0.14,
      { glide: hz(50 - 5 * k), glideT: 0.09 },
    ]),
    0,
  ],
  [
    'appear',
    [60, 64, 67, 72, 64, 67, 72, 76].map((m, k) => ['square', hz(m), 0.04 * k, 0.06, 0.08]),
    0,
  ],
  ['click', [['square', 660, 0, 0.05, 0.1]], 0],
  ['sizzle', [], 1],
];

for (const [name, want, noiseCount] of RECIPES) {
  test(`${name} follows its recipe`, () => {
    const h = play(name);
    const got = tones(h.ctx).sort((a, b) => a.at - b.at || a.f - b.f);
    const exp = [...want].sort((a, b) => a[2] - b[2] || a[1] - b[1]);
    assert.equal(got.length, exp.length, `${name}: tone count`);
    exp.forEach(([w, f, at, d, v, x = {}], i) => {
      const g = got[i];
      assert.equal(g.w, w, `${name} #${i} wave`);
      assert.ok(near(g.f, f), `${name} #${i} ${g.f} Hz, want ${f}`);
      assert.ok(near(g.at, T0 + at), `${name} #${i} starts ${g.at}, want ${T0 + at}`);
      assert.ok(near(g.d, d), `${name} #${i} lasts ${g.d}, want ${d}`);
      assert.ok(near(g.v, v), `${name} #${i} peak ${g.v}`);
      assert.ok(near(g.att, x.att ?? 0.005), `${name} #${i} attack ${g.att}`);
      assert.ok(near(g.stop, T0 + at + d + 0.02), `${name} #${i} stops 0.02 s after its fall`);
      if (x.glide) {
        assert.ok(near(g.glide, x.glide), `${name} #${i} glides to ${g.glide}`);
        assert.ok(near(g.glideT, x.glideT ?? d), `${name} #${i} glide time ${g.glideT}`);
      } else assert.equal(g.glide, undefined);
      assert.equal(g.vib, x.vib, `${name} #${i} vibrato`);
    });
    assert.equal(noises(h.ctx, h.ctx.noiseBuf).length, noiseCount);
  });
}

test('clear is fifteen notes, each a square with a triangle an octave lower', () => {
  const h = play('clear');
  const t = tones(h.ctx);
  const sq = t.filter((x) => x.w === 'square').sort((a, b) => a.at - b.at);
  const tri = t.filter((x) => x.w === 'triangle').sort((a, b) => a.at - b.at);
  assert.equal(sq.length, 15);
  assert.equal(tri.length, 15);
  sq.forEach((s, i) => {
    assert.ok(near(tri[i].f * 2, s.f) && near(tri[i].at, s.at) && near(tri[i].d, s.d));
    assert.equal(s.v, 0.1);
    assert.equal(tri[i].v, 0.18);
  });
  assert.deepEqual(
    sq.map((s) => [
      Math.round(12 * Math.log2(s.f / 440) + 69),
      +(s.at - T0).toFixed(6),
      +s.d.toFixed(6),
    ]),
    [
      [67, 0, 0.15],
      [72, 0.15, 0.15],
      [76, 0.3, 0.15],
      [79, 0.45, 0.15],
      [84, 0.6, 0.15],
      [88, 0.75, 0.15],
      [91, 0.9, 0.45],
      [88, 1.35, 0.45],
      [68, 1.8, 0.15],
      [72, 1.95, 0.15],
      [75, 2.1, 0.15],
      [80, 2.25, 0.15],
      [84, 2.4, 0.15],
      [87, 2.55, 0.15],
      [92, 2.7, 0.6],
    ],
  );
});

test('noise bursts fall from their level through the named filters', () => {
  const h = play('brick');
  const [n] = noises(h.ctx, h.ctx.noiseBuf);
  assert.deepEqual(n.filters, [
    ['highpass', 300],
    ['lowpass', 4000],
  ]);
  assert.deepEqual(n.gain[0], { type: 'set', v: 0.35, t: T0 });
  assert.ok(near(n.gain[1].t, T0 + 0.22) && n.gain[1].v === 0.0001 && n.gain[1].type === 'exp');
  assert.ok(near(n.stop, T0 + 0.24));
});

test('the looping washes follow their curves (flush, whoosh, the gulp of chuuu)', () => {
  const cases = [
    ['flush', 2.2, [1800, 260], 0.55, 1.1],
    ['whoosh', 1.5, [300, 2400, 300], 0.4, 1.3],
    ['chuuu', 3, [2400, 380], 0.4, 1.2],
  ];
  for (const [name, q, freqs, peak, stop] of cases) {
    const h = play(name);
    const bp = h.ctx.nodes.find((n) => n.kind === 'biquad' && n.type === 'bandpass');
    assert.equal(bp.Q.value, q, name);
    assert.deepEqual(
      bp.frequency.events.map((e) => e.v),
      freqs,
      name,
    );
    const [w] = noises(h.ctx, h.ctx.noiseBuf).filter((n) => n.loop);
    assert.ok(w, `${name} loops the noise`);
    assert.ok(near(Math.max(...w.gain.map((e) => e.v)), peak), `${name} peak`);
    assert.ok(near(w.stop - T0, stop), `${name} stops at ${w.stop - T0}`);
  }
});

test('chuu is the short gulp: a wobbling low voice and round(12 d) bubbles', () => {
  const h = play('chuu');
  const voice = h.ctx.nodes.find((n) => n.kind === 'osc' && n.type === 'square');
  assert.deepEqual(
    voice.frequency.events.map((e) => [e.v, +(e.t - T0).toFixed(4)]),
    [
      [70, 0],
      [130, 0.385],
      [85, 0.55],
    ],
  );
  const bubbles = tones(h.ctx).filter((t) => t.w === 'sine');
  assert.equal(bubbles.length, Math.round(12 * 0.55));
  for (const b of bubbles) assert.ok(near(b.glide, 2.6 * b.f) && near(b.v, 0.22 * 0.3));
});

test('every effect schedules sound that stops by itself', () => {
  for (const name of Object.keys(EFFECTS)) {
    const h = play(name);
    const sources = h.ctx.nodes.filter((n) => n.kind === 'osc' || n.kind === 'buffer');
    assert.ok(sources.length > 0, `${name} makes no sound`);
    for (const s of sources) {
      assert.ok(s.startAt >= T0 - 1e-9, `${name} starts before its time`);
      assert.ok(
        s.stopAt > s.startAt && s.stopAt < T0 + 3.5,
        `${name} has a source that never stops`,
      );
    }
  }
});

test('muted, before any context, or with an unknown name, nothing is scheduled', () => {
  const h = ready({ stored: { zt2_muted: '1' } });
  h.audio.sfx('coin');
  h.audio.note(60);
  h.audio.note(60, true);
  assert.equal(h.ctx.nodes.length, 0);

  const cold = fakeAudio();
  cold.audio.sfx('coin');
  cold.audio.note(64);
  assert.equal(cold.ctx, null, 'no context is made by a sound call');

  const u = ready();
  assert.doesNotThrow(() => u.audio.sfx('nosuchsound'));
  assert.doesNotThrow(() => u.audio.sfx('toString'));
  assert.equal(u.ctx.nodes.length, 0);
});

test('a recipe that throws is logged and the game goes on', () => {
  EFFECTS.broken = () => {
    throw new Error('boom');
  };
  try {
    const h = ready();
    assert.doesNotThrow(() => h.audio.sfx('broken'));
    assert.equal(h.logs[0][0], 'error');
  } finally {
    delete EFFECTS.broken;
  }
});

test('note: an organ tone of three layers, or one soft falling tone when wrong', () => {
  const h = ready();
  h.audio.note(69);
  const t = tones(h.ctx).sort((a, b) => a.f - b.f);
  assert.deepEqual(
    t.map((x) => [x.w, x.f, +x.d.toFixed(6), x.v, x.vib]),
    [
      ['sine', 220, 0.85, 0.14, undefined],
      ['sine', 440, 0.85, 0.3, 5],
      ['triangle', 880, 0.45, 0.06, undefined],
    ],
  );
  assert.ok(near(t[1].att, 0.012));
  const w = ready();
  w.audio.note(69, true);
  const [x] = tones(w.ctx);
  assert.deepEqual([x.w, x.f, +x.d.toFixed(6), x.v], ['sine', 440, 0.32, 0.14]);
  assert.ok(near(x.glide, 0.92 * 440) && near(x.att, 0.01));
  assert.equal(tones(w.ctx).length, 1);
});

test('cheep plays the short gulp until its recording is decoded, then the recording', async () => {
  const h = ready();
  await settle(); // the clip's bytes arrive
  h.audio.sfx('cheep'); // starts decoding, plays the fallback
  assert.ok(
    h.ctx.nodes.some((n) => n.kind === 'osc' && n.type === 'square'),
    'gulp voice',
  );
  assert.equal(h.ctx.decodes.length, 1);
  const rec = { duration: 1.3 };
  h.ctx.decodes[0].resolve(rec);
  await settle();
  h.ctx.nodes.length = 0;
  h.audio.sfx('cheep');
  const src = h.ctx.nodes.find((n) => n.kind === 'buffer');
  assert.equal(src.buffer, rec);
  assert.equal(src.outs[0].gain.value, 1.6);
  assert.equal(src.outs[0].outs[0].gain.value, 0.5, 'into the effects gain');
  assert.equal(h.ctx.nodes.filter((n) => n.kind === 'osc').length, 0);
});
