// Benzo Yarik's simcha: seven glowing keys on the dance floor, played with the feet. Landing on
// the key the tune wants next plays its note and sends a note flying; after the twelfth he
// raises his hand, the crowd cheers, the lights flash, a 1-up falls and the big coin appears.
// Afterwards the keys still play, for fun.
import { getAudio } from '../shell/globals.js';
import { shell } from '../shell/scenes.js';
import { TS } from '../shell/screen.js';
import { txt } from '../shell/text.js';
import { cam, FX, world, seams } from '../world/state.js';
import { sprite } from '../world/draw/helpers.js';
import { rrect } from '../world/draw/paint.js';
import {
  FLOOR,
  ageParticles,
  bigShow,
  decoded,
  dropOneUp,
  pic,
  picWidth,
  registerScene,
  sparkle,
} from './frame.js';

export const BAND = {
  height: 116, // the performer, of the 192-pixel screen
  aspect: 0.55, // his width / height until his picture has decoded
  keyNotes: [62, 63, 66, 67, 69, 70, 72], // D freygish: D, E flat, F sharp, G, A, B flat, C
  keyCols: ['#ff4f6a', '#ff9a3c', '#ffd84a', '#5be37a', '#4ac8ff', '#7a86ff', '#d07aff'],
  wrongNote: 43,
  landing: 190, // feet at least this low count as on the floor
  slack: 2, // a key's span reaches this far beyond its edges
  keyTop: 183,
  cheerFor: 3.2,
  giveAt: 0.9,
  lightsFor: 4,
  sparkEvery: 0.125,
  shake: 0.15,
  sing: 0.6,
  singFree: 0.4,
};
/** The tune, as key numbers; it ends on key 0, the scale's D. */
export const NIGGUN = [4, 4, 5, 6, 5, 4, 3, 2, 3, 1, 2, 0];

const PICS = {
  play1: 'assets/real/rooms/simcha/benzo_play1.webp',
  play2: 'assets/real/rooms/simcha/benzo_play2.webp',
  cheer: 'assets/real/rooms/simcha/benzo_cheer.webp',
};
const GLYPHS = ['♪', '♫'];
const rnd = () => seams.random();
const between = (a, b) => a + rnd() * (b - a);
const pick = (list) => list[Math.floor(rnd() * list.length) % list.length];

/** The scene's layout from its record: keys, riser, performer, microphone (world pixels). */
export function bandLayout(def) {
  const keyW = def.keyW * TS;
  const keys = BAND.keyNotes.map((_, k) => {
    const left = (def.key0 + def.keyGap * k) * TS;
    return { left, right: left + keyW, mid: left + keyW / 2 };
  });
  const x = def.x * TS;
  const stageW = (def.stageW ?? 14) * TS;
  const top = FLOOR - (def.stageH ?? 24);
  return { keys, x, keyW, stage: { x0: x - stageW / 2, x1: x + stageW / 2, top } };
}

function initBand() {
  return {
    i: 0,
    phase: 'song',
    t: 0,
    lit: new Array(7).fill(0),
    bad: new Array(7).fill(0),
    notes: [],
    mic: [],
    micT: 0,
    sing: 0,
    lights: 0,
    air: true,
    oneup: false,
  };
}

function performerWidth() {
  const im = decoded(PICS.play1) || decoded(PICS.cheer);
  return picWidth(im, BAND.height, BAND.aspect);
}

function setPhase(st, phase) {
  st.phase = phase;
  st.t = 0;
}

/** The player landed on key k. */
export function bandHit(st, k, def) {
  const audio = getAudio();
  if (st.phase !== 'song') {
    audio.note(BAND.keyNotes[k]);
    st.lit[k] = 1;
    st.sing = BAND.singFree;
    return;
  }
  if (k !== NIGGUN[st.i]) {
    audio.note(BAND.wrongNote, true);
    st.bad[k] = 1;
    return;
  }
  audio.note(BAND.keyNotes[k]);
  st.lit[k] = 1;
  st.i += 1;
  st.sing = BAND.sing;
  const lay = bandLayout(def);
  st.notes.push({
    x: lay.keys[k].mid,
    y: lay.stage.top,
    vx: between(-12, 12),
    age: 0,
    col: BAND.keyCols[k],
    glyph: pick(GLYPHS),
  });
  if (st.i < NIGGUN.length) return;
  setPhase(st, 'cheer');
  st.lights = BAND.lightsFor;
  audio.sfx('cheer');
  cam.shake = Math.max(cam.shake, BAND.shake);
}

// Only a landing plays a key: on the floor now, in the air the step before.
function landing(st, def) {
  const P = world.P;
  if (P.dead) return;
  if (P.onGround && st.air && P.y + P.h >= BAND.landing) {
    const cx = P.x + P.w / 2;
    const k = bandLayout(def).keys.findIndex(
      (key) => cx >= key.left - BAND.slack && cx <= key.right + BAND.slack,
    );
    if (k >= 0) bandHit(st, k, def);
  }
  st.air = !P.onGround;
}

function flyNotes(st, dt) {
  for (let i = st.notes.length - 1; i >= 0; i--) {
    const n = st.notes[i];
    n.age += dt;
    n.y -= (95 - 40 * n.age) * dt;
    n.x += n.vx * dt + 0.4 * Math.sin(9 * n.age);
    if (n.age >= 0.75) {
      sparkle(n.x, n.y, 6);
      st.notes.splice(i, 1);
    }
  }
}

function micNotes(st, dt, def) {
  ageParticles(st.mic, dt, (n, d) => {
    n.x += n.vx * d + 0.15 * Math.sin(5 * n.age + n.ph);
    n.y += n.vy * d;
  });
  st.micT -= dt;
  if (st.micT > 0) return;
  st.micT = st.sing > 0 || st.phase === 'cheer' ? 0.22 : 0.55;
  const x = def.x * TS + def.micX * performerWidth();
  const y = FLOOR - (def.stageH ?? 24) - def.micY * BAND.height;
  st.mic.push({
    x,
    y,
    vx: between(8, 26) * (rnd() < 0.35 ? -1 : 1),
    vy: -between(18, 30),
    age: 0,
    life: between(1.4, 2),
    ph: rnd() * 6,
    glyph: pick(GLYPHS),
    col: pick(BAND.keyCols),
  });
}

// Passed a multiple of `every` between the clocks t0 and t1.
const passed = (t0, t1, every) => Math.floor(t1 / every) > Math.floor(t0 / every);

function cheer(st, t0, def) {
  const lay = bandLayout(def);
  if (passed(t0, st.t, BAND.sparkEvery))
    for (let i = 0; i < 3; i++)
      FX.push({
        type: 'spark',
        x: lay.x + between(-90, 90),
        y: between(20, 90),
        vx: between(-60, 60),
        vy: between(-40, 40),
        t: 0,
        life: between(0.3, 0.6),
      });
  if (!st.oneup && st.t >= BAND.giveAt) {
    st.oneup = true;
    sparkle(lay.x + 30, 30, 20);
    getAudio().sfx('appear');
    bigShow();
    dropOneUp(lay.x + 40, 20, 40, 0);
  }
  if (st.t >= BAND.cheerFor) setPhase(st, 'free');
}

function stepBand(st, dt, def) {
  const t0 = st.t;
  st.t += dt;
  st.sing = Math.max(0, st.sing - dt);
  st.lights = Math.max(0, st.lights - dt);
  for (let k = 0; k < 7; k++) {
    st.lit[k] = Math.max(0, st.lit[k] - 1.6 * dt);
    st.bad[k] = Math.max(0, st.bad[k] - 2.5 * dt);
  }
  landing(st, def);
  flyNotes(st, dt);
  micNotes(st, dt, def);
  if (st.phase === 'cheer') cheer(st, t0, def);
}

// ---- Drawing -------------------------------------------------------------------------------

function beams(c, st, lay, time) {
  c.save();
  c.globalCompositeOperation = 'lighter';
  for (let j = 0; j < 5; j++) {
    const top = lay.x + (j - 2) * 58;
    const sway = 14 * Math.sin(0.7 * time + j);
    const bottom = top + sway;
    let col = 'rgba(255,214,140,0.10)';
    if (st.lights > 0) {
      const k = (j + Math.floor(6 * time)) % 7;
      col = hexA(BAND.keyCols[k], 0.24 + 0.18 * Math.abs(Math.sin(12 * time + j)));
    }
    const g = c.createLinearGradient(0, -10, 0, lay.stage.top);
    g.addColorStop(0, col);
    g.addColorStop(1, 'rgba(0,0,0,0)');
    c.fillStyle = g;
    c.beginPath();
    c.moveTo(top - 4, -10);
    c.lineTo(top + 4, -10);
    c.lineTo(bottom + 34, lay.stage.top);
    c.lineTo(bottom - 34, lay.stage.top);
    c.closePath();
    c.fill();
  }
  c.restore();
}

function hexA(hex, a) {
  const n = parseInt(hex.slice(1), 16);
  return `rgba(${n >> 16},${(n >> 8) & 255},${n & 255},${a.toFixed(3)})`;
}

function riser(c, lay, time) {
  const { x0, x1, top } = lay.stage;
  const w = x1 - x0;
  const h = FLOOR - top;
  c.fillStyle = 'rgba(0,0,0,0.35)';
  c.fillRect(x0 + 3, top + 3, w, h);
  const g = c.createLinearGradient(0, top, 0, FLOOR);
  g.addColorStop(0, '#5a3a22');
  g.addColorStop(0.25, '#3a2414');
  g.addColorStop(1, '#1e120a');
  c.fillStyle = g;
  c.fillRect(x0, top, w, h);
  c.fillStyle = 'rgba(0,0,0,0.3)';
  for (let x = x0 + 16; x < x1; x += 16) c.fillRect(x, top + 3, 0.8, h - 3);
  c.fillStyle = '#7a5434';
  c.fillRect(x0 - 2, top, w + 4, 3);
  c.fillStyle = '#e0b878';
  c.fillRect(x0 - 2, top, w + 4, 0.8);
  for (let x = x0 + 5; x < x1; x += 10) {
    c.fillStyle = `rgba(255,214,140,${(0.55 + 0.35 * Math.sin(3 * time + x)).toFixed(3)})`;
    c.fillRect(x - 0.7, top + 4, 1.4, 1.4);
  }
}

function performer(c, st, lay, time) {
  c.fillStyle = 'rgba(0,0,0,0.35)';
  c.beginPath();
  c.ellipse(lay.x, lay.stage.top, 30, 2.5, 0, 0, Math.PI * 2);
  c.fill();
  const cheering = st.phase === 'cheer';
  const fast = st.sing > 0 || cheering;
  const frame = Math.floor(time * (fast ? 6 : 3.2)) % 2;
  const im = cheering ? pic(PICS.cheer) : pic(frame ? PICS.play2 : PICS.play1);
  if (!im) return;
  const f = st.sing > 0 ? 9 : 5;
  const bob = cheering ? Math.abs(Math.sin(7 * time)) * 2.5 : Math.abs(Math.sin(f * time)) * 0.9;
  const h = BAND.height + 0.4 * bob;
  sprite(im, lay.x, lay.stage.top - 0.3 * bob, h, 1, {}, c);
}

function glyph(n, size, alpha) {
  txt(n.glyph, n.x, n.y, size, hexA(n.col, alpha), 'center', { outline: 2 });
}

function keys(c, st, lay, time) {
  const next = st.phase === 'song' ? NIGGUN[st.i] : -1;
  lay.keys.forEach((key, k) => {
    const pulse = k === next ? 0.5 + 0.5 * Math.sin(7 * time) : 0;
    let L = Math.max(st.lit[k], 0.85 * pulse);
    if (st.lights > 0) L = Math.max(L, 0.5 + 0.5 * Math.sin(10 * time + k));
    const y = BAND.keyTop;
    if (L > 0.02) {
      const g = c.createRadialGradient(key.mid, y + 4, 0, key.mid, y + 4, lay.keyW);
      g.addColorStop(0, hexA(BAND.keyCols[k], 0.8 * L));
      g.addColorStop(1, hexA(BAND.keyCols[k], 0));
      c.fillStyle = g;
      c.fillRect(key.mid - lay.keyW, y + 4 - lay.keyW, 2 * lay.keyW, 2 * lay.keyW);
    }
    c.fillStyle = '#000';
    c.fillRect(key.left - 1, y + 5, lay.keyW + 2, 4);
    const w = c.createLinearGradient(0, y, 0, y + 8);
    w.addColorStop(0, '#ffffff');
    w.addColorStop(1, '#d9dde6');
    c.fillStyle = w;
    rrect(c, key.left, y, lay.keyW, 8, 2);
    c.fill();
    if (L > 0) {
      c.fillStyle = hexA(BAND.keyCols[k], Math.min(1, L));
      rrect(c, key.left, y, lay.keyW, 8, 2);
      c.fill();
    }
    if (st.bad[k] > 0) {
      c.fillStyle = hexA('#55607a', 0.6 * st.bad[k]);
      rrect(c, key.left, y, lay.keyW, 8, 2);
      c.fill();
    }
    c.fillStyle = 'rgba(255,255,255,0.8)';
    c.fillRect(key.left + 2, y + 1, lay.keyW - 4, 0.7);
    if (k < 6) {
      c.fillStyle = '#111';
      c.fillRect(key.right - 5, y - 1, 10, 5);
    }
    if (k === next) {
      const ay = y - 16 - 4 * Math.abs(Math.sin(5 * time));
      c.beginPath();
      c.moveTo(key.mid - 5, ay - 7);
      c.lineTo(key.mid + 5, ay - 7);
      c.lineTo(key.mid, ay);
      c.closePath();
      c.fillStyle = BAND.keyCols[k];
      c.strokeStyle = '#1a0e06';
      c.lineWidth = 1.5;
      c.stroke();
      c.fill();
    }
  });
}

function drawBand(c, st, def) {
  const lay = bandLayout(def);
  const time = shell.tNow;
  beams(c, st, lay, time);
  riser(c, lay, time);
  performer(c, st, lay, time);
  for (const n of st.mic) {
    const fadeIn = Math.min(1, n.age / 0.25);
    const fadeOut = Math.min(1, (n.life - n.age) / 0.66);
    glyph(n, 10, Math.max(0, Math.min(fadeIn, fadeOut)));
  }
  keys(c, st, lay, time);
  for (const n of st.notes) glyph(n, 13 + 4 * n.age, 1);
}

registerScene({
  key: 'band',
  state: 'band',
  init: initBand,
  step: stepBand,
  draw: drawBand,
  pics: Object.values(PICS),
});
