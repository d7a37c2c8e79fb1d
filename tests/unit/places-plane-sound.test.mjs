// The cabin's sound on a recording audio context: the engines follow the flight into the game's
// output, the chime's two tones, and closing stops and unplugs every node.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { FakeContext } from './audio-fake.mjs';
import { chime, startSound, stepSound, stopSound } from '../../client/places/plane/sound.js';

test('no context, no sound, no failure', () => {
  const s = startSound(null, null);
  assert.equal(s, null);
  stepSound(s, { phase: 'roll', t: 1 }, 0.1);
  chime(s);
  stopSound(s);
});

test('the engines run into the output and rise with the roll', () => {
  const ctx = new FakeContext();
  const out = ctx.createGain();
  const s = startSound(ctx, out);
  const into = ctx.nodes.filter((n) => n.outs.includes(out));
  assert.equal(into.length, 2, 'roar and whine both reach the game output');
  for (let i = 0; i < 120; i++) stepSound(s, { phase: 'gate', t: i / 60 }, 1 / 60);
  const idle = s.gain.gain.value;
  assert.ok(Math.abs(idle - 0.55 * 0.25) < 0.02, `idle ${idle}`);
  for (let i = 0; i < 600; i++) stepSound(s, { phase: 'roll', t: i / 60 }, 1 / 60);
  assert.ok(Math.abs(s.gain.gain.value - 0.55) < 0.01, 'full power on the roll');
  assert.ok(Math.abs(s.lp.frequency.value - 880) < 10);
  assert.ok(s.whine.frequency.value > 3000);
});

test('the chime: 659.3 Hz, then 523.3 Hz 0.55 s later; closing stops and unplugs everything', () => {
  const ctx = new FakeContext();
  ctx.currentTime = 2;
  const out = ctx.createGain();
  const s = startSound(ctx, out);
  chime(s);
  const tones = ctx.nodes.filter((n) => n.kind === 'osc' && n.type === 'sine');
  assert.deepEqual(
    tones.map((o) => [o.frequency.value, o.startAt]),
    [
      [659.3, 2],
      [523.3, 2.55],
    ],
  );
  stopSound(s);
  const sources = ctx.nodes.filter((n) => n.start);
  assert.ok(sources.length >= 4);
  for (const n of sources) assert.ok(n.stopAt !== undefined, `${n.kind} stopped`);
  for (const n of ctx.nodes) if (n !== out) assert.deepEqual(n.outs, [], `${n.kind} unplugged`);
});
