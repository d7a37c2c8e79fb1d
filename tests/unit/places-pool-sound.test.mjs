// The pool's sounds on a recording audio context: the drone's hum on and off, the water, a blip,
// and the sounds made only while the context runs; closing unhooks everything.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { FakeContext } from './audio-fake.mjs';
import { createSound } from '../../client/places/pool/sound.js';

function setup(state = 'running') {
  const ctx = new FakeContext({ state });
  const out = ctx.createGain();
  ctx.nodes.length = 0;
  ctx.currentTime = 10;
  return { ctx, out, s: createSound(ctx, out, () => 0.5) };
}

const of = (ctx, kind) => ctx.nodes.filter((n) => n.kind === kind);

test('the hum: two saws 5.5 Hz apart, band-passed noise, a 31 Hz flutter; up in 0.4 s, off in 0.6', () => {
  const { ctx, out, s } = setup();
  s.humOn();
  s.humOn(); // a second call makes nothing more
  const saws = of(ctx, 'osc').filter((o) => o.type === 'sawtooth');
  assert.deepEqual(
    saws.map((o) => o.frequency.value),
    [182, 187.5],
  );
  const lfo = of(ctx, 'osc').find((o) => o.type === 'sine');
  assert.equal(lfo.frequency.value, 31);
  const filters = of(ctx, 'biquad').map((b) => [b.type, b.frequency.value]);
  assert.deepEqual(filters, [
    ['bandpass', 420],
    ['lowpass', 1100],
  ]);
  const bus = ctx.nodes[0];
  assert.deepEqual(bus.outs, [out]);
  const hum = of(ctx, 'gain').find((g) => g.outs[0] === bus);
  assert.deepEqual(hum.gain.events.at(-1), { type: 'lin', v: 0.24, t: 10.4 });
  s.humPitch(170);
  assert.deepEqual(
    saws.map((o) => o.frequency.events.at(-1).v),
    [170, 175.5],
  );
  ctx.currentTime = 20;
  s.humOff();
  assert.deepEqual(hum.gain.events.at(-1), { type: 'lin', v: 0, t: 20.6 });
  for (const src of [...of(ctx, 'osc'), ...of(ctx, 'buffer')]) assert.equal(src.stopAt, 21.4);
});

test('a blip steps from its first pitch to its second at 0.4 of its length and dies by its end', () => {
  const { ctx, s } = setup();
  s.blip(988, 1976, 0.1, 0.25);
  const [o] = of(ctx, 'osc');
  assert.equal(o.type, 'square');
  assert.deepEqual(o.frequency.events, [
    { type: 'set', v: 988, t: 10 },
    { type: 'set', v: 1976, t: 10.1 },
  ]);
  const g = o.outs[0].gain.events;
  assert.deepEqual(g[0], { type: 'set', v: 0.1, t: 10 });
  assert.equal(g[1].t, 10.25);
  assert.ok(g[1].v < 0.001);
});

test('chirps and bubbles only while the context runs; splashes and the water always', () => {
  const quiet = setup('suspended');
  quiet.s.chirp();
  quiet.s.bubble();
  assert.equal(quiet.ctx.nodes.length, 1, 'only the place’s own output');
  quiet.s.splash(true);
  quiet.s.waterOn();
  assert.ok(of(quiet.ctx, 'buffer').length >= 2);
  const { ctx, s } = setup();
  s.chirp();
  // 2 + floor(0.5 × 3) = 3 chirps 0.11 s apart, rising by 1.35
  const chirps = of(ctx, 'osc');
  assert.deepEqual(
    chirps.map((o) => Math.round(o.startAt * 100) / 100),
    [10, 10.11, 10.22],
  );
  assert.equal(chirps[0].frequency.events[1].v, 3300 * 1.35);
});

test('closing stops the loops and unhooks the output; without a context all is silent', () => {
  const { ctx, s } = setup();
  s.humOn();
  s.waterOn();
  s.close();
  assert.equal(ctx.nodes[0].outs.length, 0);
  for (const src of [...of(ctx, 'osc'), ...of(ctx, 'buffer')])
    assert.notEqual(src.stopAt, undefined);
  assert.equal(s.humming, false);
  const none = createSound(null, null);
  for (const f of ['humOn', 'waterOn', 'chirp', 'bubble', 'close']) none[f]();
  none.blip(1, 2, 3, 4);
  none.splash(true);
  assert.equal(none.humming, false);
});
