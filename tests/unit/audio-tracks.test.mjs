import { test } from 'node:test';
import assert from 'node:assert/strict';
import { fakeAudio, settle } from './audio-fake.mjs';

const ready = (opts) => fakeAudio(opts).wake(3);

const players = (h) => h.ctx.nodes.filter((n) => n.kind === 'buffer' && n.buffer?.name);
const decodeAll = async (h) => {
  await settle();
  for (const d of h.ctx.decodes.splice(0)) d.resolve({ name: 'rec', duration: 55 });
  await settle();
};

test('playTrack before decoding starts the track as soon as decoding finishes', async () => {
  const h = ready();
  h.audio.playTrack('cloud');
  assert.equal(h.audio.track, 'cloud', 'wanted counts as the track');
  assert.equal(players(h).length, 0);
  await decodeAll(h);
  const [p] = players(h);
  assert.ok(p, 'started on decoding');
  assert.equal(p.startAt, 3.02);
  assert.equal(p.loop, false);
  const g = p.outs[0];
  assert.equal(g.gain.value, 0.55);
  assert.equal(g.outs[0], h.audio.master, 'straight into the master');
  assert.ok(h.fetched.includes('assets/music/cloud-rise.mp3?v=1'));
});

test('stopTrack between the request and the decoding cancels the start', async () => {
  const h = ready();
  h.audio.playTrack('cloud');
  h.audio.stopTrack();
  assert.equal(h.audio.track, null);
  await decodeAll(h);
  assert.equal(players(h).length, 0);
  // later requests play at once from the decoded recording
  h.audio.playTrack('cloud');
  assert.equal(players(h).length, 1);
  assert.equal(h.audio.track, 'cloud');
});

test('Music off silences the cloud but not the playground; mute silences both', async () => {
  const h = ready({ stored: { zt2_music: '0' } });
  h.audio.loadTrack('cloud');
  h.audio.loadTrack('playground');
  await decodeAll(h);
  h.audio.playTrack('cloud');
  assert.equal(players(h)[0].outs[0].gain.value, 0, 'music track starts silent while Music is off');
  h.audio.playTrack('playground');
  const pg = players(h)[1];
  assert.equal(pg.loop, true);
  assert.equal(pg.outs[0].gain.value, 0.9);
  h.audio.setMusicOn(true);
  h.audio.setMusicOn(false);
  assert.equal(pg.outs[0].gain.events.length, 0, 'ambience ignores the Music setting');
  h.audio.setMuted(true);
  const m = h.audio.master.gain.events.at(-1);
  assert.deepEqual([m.type, m.v, m.tc], ['target', 0, 0.05]);
  assert.equal(pg.outs[0].outs[0], h.audio.master);
});

test('switching Music moves a playing music track to its volume or to 0', async () => {
  const h = ready();
  h.audio.playTrack('cloud');
  await decodeAll(h);
  const g = players(h)[0].outs[0].gain;
  h.audio.setMusicOn(false);
  h.audio.setMusicOn(true);
  assert.deepEqual(
    g.events.map((e) => [e.type, e.v, e.tc]),
    [
      ['target', 0, 0.05],
      ['target', 0.55, 0.05],
    ],
  );
});

test('stopTrack fades linearly over its time and stops 0.05 s after; playTrack fades 0.3 s', async () => {
  const h = ready();
  h.audio.loadTrack('cloud');
  h.audio.loadTrack('playground');
  await decodeAll(h);
  h.audio.playTrack('playground');
  h.audio.playTrack('cloud');
  const [pg, cl] = players(h);
  assert.deepEqual(pg.outs[0].gain.events.at(-1), { type: 'lin', v: 0, t: 3.3 });
  assert.ok(Math.abs(pg.stopAt - 3.35) < 1e-9);
  assert.equal(h.audio.track, 'cloud');
  h.audio.stopTrack();
  assert.deepEqual(cl.outs[0].gain.events.at(-1), { type: 'lin', v: 0, t: 3 + 1.2 });
  assert.ok(Math.abs(cl.stopAt - 4.25) < 1e-9);
  assert.equal(h.audio.track, null);
});

test('a track that ends by itself is no longer current', async () => {
  const h = ready();
  h.audio.playTrack('cloud');
  await decodeAll(h);
  players(h)[0].onended();
  assert.equal(h.audio.track, null);
});

test('a failed fetch stays silent and can be asked for again; no context, no track', async () => {
  let fail = true;
  const h = ready({
    fetchBytes: () =>
      fail ? Promise.reject(new Error('offline')) : Promise.resolve(new ArrayBuffer(4)),
  });
  h.audio.playTrack('cloud');
  await settle();
  await settle();
  assert.equal(h.audio.track, null);
  assert.ok(h.logs.some(([kind]) => kind === 'warn'));
  fail = false;
  h.audio.playTrack('cloud');
  await decodeAll(h);
  assert.equal(players(h).length, 1);

  const cold = fakeAudio();
  cold.audio.playTrack('cloud');
  assert.equal(cold.audio.track, null);
});

test('settings: read at load, written on change, defaults when storage fails', () => {
  const a = fakeAudio({ stored: { zt2_muted: '1', zt2_music: '0' } });
  assert.equal(a.audio.muted, true);
  assert.equal(a.audio.musicOn, false);
  a.audio.ensure();
  assert.equal(a.audio.master.gain.value, 0, 'a muted start builds a silent master');
  a.audio.setMuted(false);
  a.audio.setMusicOn(true);
  assert.deepEqual(a.store, { zt2_muted: '0', zt2_music: '1' });
  const b = fakeAudio({ storageFails: true });
  assert.equal(b.audio.muted, false);
  assert.equal(b.audio.musicOn, true);
  b.audio.setMuted(true);
  assert.equal(b.audio.muted, true, 'the change holds for this page');
});

test('ensure makes the graph once and resumes a suspended context', async () => {
  const h = fakeAudio({ ctxOptions: { state: 'suspended' } });
  assert.equal(h.audio.ctx, null);
  const ctx = h.audio.ensure();
  assert.equal(ctx, h.ctx);
  await settle();
  assert.equal(ctx.state, 'running');
  const master = h.audio.master;
  assert.equal(master.gain.value, 0.9);
  assert.equal(master.outs[0], ctx.destination);
  const gains = ctx.nodes.filter((n) => n.kind === 'gain' && n.outs[0] === master);
  assert.deepEqual(gains.map((g) => g.gain.value).sort(), [0.3, 0.5]);
  assert.equal(ctx.noiseBuf.length, ctx.sampleRate, 'one second of noise');
  assert.equal(h.audio.ensure(), ctx, 'kept for the page');
  const none = fakeAudio({ noAudio: true });
  assert.equal(none.audio.ensure(), null, 'a browser without audio');
  assert.doesNotThrow(() => {
    none.audio.sfx('coin');
    none.audio.startMusic('title');
    none.audio.playTrack('cloud');
    none.audio.setMuted(true);
  });
});
