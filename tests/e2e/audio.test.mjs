// The game's sound in a real browser: the page scripts wake on a gesture and not before, every
// song rendered offline is audible and never clips, and the recordings decode.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { ORIGIN, openBrowser, startLauncher } from './harness.mjs';
import { labSource } from '../../tools/render-audio.mjs';

let launcher;
let b;
before(async () => {
  launcher = await startLauncher();
  b = await openBrowser();
  // count every audio context and oscillator the page makes
  await b.context.addInitScript(() => {
    window.__made = { contexts: 0, oscillators: 0 };
    const Base = window.AudioContext;
    window.AudioContext = class extends Base {
      constructor(...a) {
        super(...a);
        window.__made.contexts++;
      }
    };
    const make = BaseAudioContext.prototype.createOscillator;
    BaseAudioContext.prototype.createOscillator = function (...a) {
      window.__made.oscillators++;
      return make.apply(this, a);
    };
  });
  await b.page.goto(`${ORIGIN}/`, { waitUntil: 'load' });
  // the page's own script tags when they are there, else the same served scripts by hand
  for (const [global, src] of [
    ['ZT_SONGS', '/js/songs.js?v=2'],
    ['ZTAudio', '/js/audio.js?v=15'],
    ['ZT_ROOMS', '/js/rooms.js?v=40'],
  ]) {
    if (!(await b.page.evaluate((g) => g in window, global))) {
      await b.page.addScriptTag({ url: src });
    }
  }
});
after(async () => {
  await b?.close();
  await launcher?.stop();
});

// The loudest sample the master gives out over `seconds` of the audio clock (or until `enough`),
// read at every frame: the analyser's window (0.68 s or more) is longer than a frame, so nothing
// played in between is missed. A clock that stands still gives up after ten times as long.
function loudest(page, seconds, enough = 1e9) {
  return page.evaluate(
    async ([secs, enough]) => {
      const A = window.ZTAudio;
      if (!window.__an) {
        window.__an = A.ctx.createAnalyser();
        window.__an.fftSize = 32768;
        A.master.connect(window.__an);
      }
      const d = new Float32Array(window.__an.fftSize);
      const end = A.ctx.currentTime + secs;
      const giveUp = performance.now() + 10000 * secs;
      let peak = 0;
      do {
        await new Promise((r) => requestAnimationFrame(r));
        window.__an.getFloatTimeDomainData(d);
        for (const x of d) peak = Math.max(peak, Math.abs(x));
      } while (peak < enough && A.ctx.currentTime < end && performance.now() < giveUp);
      return peak;
    },
    [seconds, enough],
  );
}

test('effects are silent before a gesture and sound after one', async () => {
  const page = b.page;
  const before = await page.evaluate(() => {
    window.ZTAudio.sfx('coin');
    window.ZTAudio.note(60);
    return { ...window.__made, ctx: window.ZTAudio.ctx };
  });
  assert.deepEqual(before, { contexts: 0, oscillators: 0, ctx: null });

  // the shell wakes the audio on every press; until it is on the page, stand in for it
  await page.evaluate(() =>
    addEventListener('pointerdown', () => window.ZTAudio.ensure(), { passive: true }),
  );
  await page.mouse.click(200, 200);
  await page.waitForFunction(() => window.ZTAudio.ctx && window.ZTAudio.ctx.state === 'running');

  const stoppedAt = await page.evaluate(() => {
    window.ZTAudio.stopMusic();
    window.ZTAudio.setMusicOn(false);
    window.ZTAudio.stopTrack(0.01);
    return window.ZTAudio.ctx.currentTime;
  });
  // what was playing has had 0.4 s of the audio clock to die away
  await page.waitForFunction((t) => window.ZTAudio.ctx.currentTime >= t, stoppedAt + 0.4);
  const quiet = await loudest(page, 0.45);
  const made = await page.evaluate(() => window.__made.oscillators);
  await page.evaluate(() => window.ZTAudio.sfx('coin'));
  const loud = await loudest(page, 0.45);
  assert.ok(quiet < 0.005, `quiet before the effect (${quiet})`);
  assert.ok(loud > 0.02, `the coin sounds (${loud})`);
  assert.ok((await page.evaluate(() => window.__made.oscillators)) > made);

  await page.evaluate(() => window.ZTAudio.setMuted(true));
  const mutedBefore = await page.evaluate(() => window.__made.oscillators);
  await page.evaluate(() => window.ZTAudio.sfx('jump'));
  assert.equal(
    await page.evaluate(() => window.__made.oscillators),
    mutedBefore,
    'muted: nothing made',
  );
  await page.evaluate(() => {
    window.ZTAudio.setMuted(false);
    window.ZTAudio.setMusicOn(true);
  });
});

test('every song, rendered for 8 s offline, is audible and never clips', async () => {
  const page = b.page;
  await page.addScriptTag({ content: await labSource() });
  const names = await page.evaluate(() => Object.keys(window.ZT_SONGS));
  assert.equal(names.length, 16, 'seven songs and nine room songs');
  for (const song of names) {
    const r = await page.evaluate((s) => window.ZTAudioLab.measure({ song: s, seconds: 8 }), song);
    assert.ok(r.rms > 0.005, `${song}: rms ${r.rms}`);
    assert.ok(r.peak < 1, `${song}: peak ${r.peak}`);
    assert.ok(Math.abs(r.dc) < 0.001, `${song}: dc ${r.dc}`);
  }
  // and at star-power speed
  const fast = await page.evaluate(() =>
    window.ZTAudioLab.measure({ song: 'level', seconds: 8, speed: 1.3 }),
  );
  assert.ok(fast.rms > 0.005 && fast.peak < 1);
});

test('every effect renders audibly without clipping', async () => {
  const page = b.page;
  const names = await page.evaluate(() => window.ZTAudioLab.effectNames);
  for (const effect of names) {
    const r = await page.evaluate(
      (e) => window.ZTAudioLab.measure({ effect: e, seconds: 3.6 }),
      effect,
    );
    assert.ok(r.peak > 0.005, `${effect}: peak ${r.peak}`);
    assert.ok(r.peak < 1, `${effect}: peak ${r.peak}`);
  }
});

test('the three recordings decode with about the right lengths', async () => {
  const got = await b.page.evaluate(async () => {
    const out = {};
    for (const url of [
      'assets/music/cloud-rise.mp3?v=1',
      'assets/music/playground-evening.mp3?v=1',
      'assets/sfx/cheep-hungry.mp3?v=1',
    ]) {
      const r = await fetch(url);
      const ctx = new OfflineAudioContext(2, 1, 44100);
      const buf = await ctx.decodeAudioData(await r.arrayBuffer());
      out[url] = { type: r.headers.get('content-type'), seconds: buf.duration };
    }
    return out;
  });
  const want = {
    'assets/music/cloud-rise.mp3?v=1': 55,
    'assets/music/playground-evening.mp3?v=1': 40,
    'assets/sfx/cheep-hungry.mp3?v=1': 1.3,
  };
  for (const [url, secs] of Object.entries(want)) {
    assert.equal(got[url].type, 'audio/mpeg', url);
    assert.ok(Math.abs(got[url].seconds - secs) < 0.1, `${url}: ${got[url].seconds} s`);
  }
});

test('playTrack plays the decoded playground loop through the master, Music off or not', async () => {
  const page = b.page;
  const wanted = await page.evaluate(() => {
    window.ZTAudio.setMusicOn(false);
    window.ZTAudio.playTrack('playground');
    return window.ZTAudio.track;
  });
  // fetched, decoded and started within three seconds of the audio clock
  const peak = await loudest(page, 3, 0.01);
  const after = await page.evaluate(() => {
    window.ZTAudio.stopTrack(0.2);
    window.ZTAudio.setMusicOn(true);
    return window.ZTAudio.track;
  });
  assert.equal(wanted, 'playground');
  assert.ok(peak > 0.01, `the ambience sounds with Music off (${peak})`);
  assert.equal(after, null);
});
