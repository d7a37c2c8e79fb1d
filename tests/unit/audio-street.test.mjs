// The street's two long sounds over the fake audio context: the drone's hum (its graph, its rise
// and its fall) and the jets (the approach's curves, the wind-down to idle, the fall); both stay
// silent when their graph cannot be built, and the jets do not start while muted.
import test from 'node:test';
import assert from 'node:assert/strict';
import { fakeAudio } from './audio-fake.mjs';
import { JET, jetAt, jetNoise, planeScale } from '../../client/audio/street.js';
import { planeScale as worldPlaneScale } from '../../client/world/street/sky.js';

const near = (a, b, eps = 1e-6) => Math.abs(a - b) <= eps;

// A repeatable random source for the noises.
function seeded(seed = 3) {
  let s = seed;
  return () => ((s = (s * 16807) % 2147483647) - 1) / 2147483646;
}

const awake = (opts = {}) => fakeAudio({ random: seeded(), ...opts }).wake(5);
const byKind = (ctx, kind) => ctx.nodes.filter((n) => n.kind === kind);
const into = (n, to) => n.outs.includes(to);
const ramps = (p) => p.events.filter((e) => e.type === 'lin');

test('the drone hum: noise band-passed and two saws low-passed, both under a 31 Hz tremolo', () => {
  const h = awake();
  const { ctx } = h;
  h.audio.droneHum(true);
  h.audio.droneHum(true);
  const out = byKind(ctx, 'gain').find((g) => into(g, h.audio.master));
  assert.ok(out, 'one gain into the master output');
  assert.equal(byKind(ctx, 'gain').filter((g) => into(g, h.audio.master)).length, 1, 'built once');
  assert.deepEqual(
    out.gain.events.map((e) => [e.type, e.v, e.t]),
    [
      ['set', 0, 5],
      ['lin', 0.22, 5.6],
    ],
  );
  const trem = byKind(ctx, 'gain').find((g) => into(g, out));
  assert.equal(trem.gain.value, 0.7);
  const [lfo, ...saws] = byKind(ctx, 'osc');
  const depth = lfo.outs[0];
  assert.deepEqual(
    [lfo.frequency.value, depth.gain.value, into(depth, trem.gain)],
    [31, 0.3, true],
  );
  const noise = byKind(ctx, 'buffer')[0];
  assert.equal(noise.loop, true);
  const band = noise.outs[0];
  assert.deepEqual([band.type, band.frequency.value, band.Q.value], ['bandpass', 420, 0.9]);
  assert.ok(into(band, trem));
  assert.deepEqual(
    saws.map((o) => [o.type, o.frequency.value]),
    [
      ['sawtooth', 182],
      ['sawtooth', 187.5],
    ],
  );
  const cut = saws[0].outs[0];
  assert.ok(into(saws[1], cut));
  assert.deepEqual([cut.type, cut.frequency.value], ['lowpass', 1100]);
  assert.deepEqual([cut.outs[0].gain.value, into(cut.outs[0], trem)], [0.16, true]);
  for (const s of [lfo, noise, ...saws]) assert.equal(s.startAt, 5);

  // Off: down to 0 over 0.35 s, the sources stopped half a second after.
  h.advance(2000);
  h.audio.droneHum(false);
  h.audio.droneHum(false);
  assert.deepEqual(
    ramps(out.gain).map((e) => [e.v, e.t]),
    [
      [0.22, 5.6],
      [0, 7.35],
    ],
  );
  for (const s of [lfo, noise, ...saws]) assert.ok(near(s.stopAt, 7.85));
  // On again: a new hum.
  h.audio.droneHum(true);
  assert.equal(byKind(ctx, 'gain').filter((g) => into(g, h.audio.master)).length, 2);
});

test('the jets come in along the plane scale in 64 points, idle, and fall silent', () => {
  const h = awake();
  const { ctx } = h;
  h.audio.jetSound('come');
  const out = byKind(ctx, 'gain').find((g) => into(g, h.audio.master));
  const src = byKind(ctx, 'buffer').find((b) => b.buffer.length === JET.noiseLen * ctx.sampleRate);
  assert.ok(src?.loop, 'two seconds of looping noise');
  const [rumble, roar] = src.outs;
  assert.deepEqual([rumble.type, rumble.frequency.value], ['lowpass', 220]);
  assert.deepEqual([roar.type, roar.Q.value], ['bandpass', 0.7]);
  assert.deepEqual(
    [rumble.outs[0].gain.value, roar.outs[0].gain.value, into(roar.outs[0], out)],
    [0.9, 0.7, true],
  );
  const whine = byKind(ctx, 'osc')[0];
  const wband = whine.outs[0];
  assert.deepEqual(
    [whine.type, wband.type, wband.frequency.value, wband.Q.value],
    ['sawtooth', 'bandpass', 2400, 6],
  );
  assert.equal(wband.outs[0].gain.value, 0.05);
  // Each curve: 64 points over the 6.8 s approach, following the plane's scale.
  for (const [name, p] of [
    ['gain', out.gain],
    ['roar', roar.frequency],
    ['whine', whine.frequency],
  ]) {
    const ev = p.events;
    assert.equal(ev.length, 64, name);
    for (const i of [0, 20, 47, 63]) {
      const k = i / 63;
      assert.ok(near(ev[i].t, 5 + k * 6.8), `${name} ${i} time`);
      assert.ok(near(ev[i].v, jetAt(planeScale(k))[name]), `${name} ${i} value`);
    }
  }
  assert.ok(near(out.gain.events[0].v, 0.02 + 0.6 * Math.pow(1 / 41, 0.7)));
  assert.ok(near(out.gain.events[63].v, 0.62) && near(roar.frequency.events[63].v, 1160));
  assert.ok(near(whine.frequency.events[63].v, 2500));

  h.advance(6800);
  h.audio.jetSound('idle');
  for (const [p, v] of [
    [out.gain, 0.16],
    [roar.frequency, 500],
    [whine.frequency, 1500],
  ]) {
    const last = p.events.at(-1);
    assert.deepEqual([last.type, last.v], ['lin', v]);
    assert.ok(near(last.t, 11.8 + 2.5));
  }
  h.advance(3000);
  h.audio.jetSound('off');
  assert.deepEqual([out.gain.events.at(-1).v, near(out.gain.events.at(-1).t, 15.2)], [0, true]);
  for (const s of [src, whine]) assert.ok(near(s.stopAt, 15.8));
  // Idle or off with nothing running does nothing.
  const n = ctx.nodes.length;
  h.audio.jetSound('idle');
  h.audio.jetSound('off');
  assert.equal(ctx.nodes.length, n);
});

test('the jet noise: a leaky sum of white noise with a little of the white on top', () => {
  const values = [0.9, 0.1, 0.5, 0.75];
  let i = 0;
  const buf = jetNoise(
    {
      sampleRate: 2,
      createBuffer: (c, len, r) => {
        const d = new Float32Array(len);
        return { length: len, sampleRate: r, getChannelData: () => d };
      },
    },
    () => values[i++],
  );
  let b = 0;
  const want = values.map((r) => {
    const w = r * 2 - 1;
    b = 0.985 * b + 0.15 * w;
    return 0.6 * b + 0.12 * w;
  });
  assert.equal(buf.length, 4, 'two seconds');
  buf.getChannelData(0).forEach((v, k) => assert.ok(near(v, want[k], 1e-6), `sample ${k}`));
});

test('the jets do not start while muted; a graph that cannot be built stays silent', () => {
  const muted = fakeAudio({ stored: { zt2_muted: '1' } }).wake(1);
  muted.audio.jetSound('come');
  assert.equal(muted.ctx.nodes.length, 0);
  // No context at all: nothing happens.
  const none = fakeAudio({ noAudio: true });
  none.audio.droneHum(true);
  none.audio.jetSound('come');

  const h = awake();
  h.ctx.createBiquadFilter = () => {
    throw new Error('no filters here');
  };
  for (const call of [
    () => h.audio.droneHum(true),
    () => h.audio.droneHum(false),
    () => h.audio.jetSound('come'),
    () => h.audio.jetSound('idle'),
    () => h.audio.jetSound('off'),
  ])
    assert.doesNotThrow(call);
  assert.equal(h.logs.filter(([k]) => k === 'warn').length, 2, 'each failure noted once');
});

test('the sound and the picture of the coming plane follow one curve', () => {
  for (const k of [0, 0.25, 0.5, 0.8, 1]) assert.ok(near(planeScale(k), worldPlaneScale(k)));
  assert.ok(near(planeScale(0), 1 / 41) && near(planeScale(1), 1));
});
