// The toy store: Lorka waits by a pile of presents with a star twinkling over her. When the
// player walks up to her, a present pops out of the pile and flies to little Lorka Zaltov
// further in; it opens in sparkles and hearts, she hops for joy, and the big coin appears.
import { getAudio } from '../shell/globals.js';
import { IMG, imgReady } from '../shell/assets.js';
import { CHARS } from '../shell/characters.js';
import { shell } from '../shell/scenes.js';
import { TS } from '../shell/screen.js';
import { seams, world } from '../world/state.js';
import { sprite } from '../world/draw/helpers.js';
import { FLOOR, ageParticles, bigShow, playerNear, registerScene, sparkle } from './frame.js';
import { giftBox, heartAt, starAt } from './helpers.js';

const HOST = {
  near: 20,
  feet: 40, // the player's feet within this of the floor: walking up, not passing above
  wave: 1.2,
  kwave: 1.6,
  from: 14, // the present leaves the pile this high
  up: 230,
  pull: 3.2,
  gravity: 520,
  homeAfter: 0.35,
  home: 6,
  openBy: 0.75,
  closeAfter: 0.4,
  closeX: 6,
  closeY: 8,
  openFor: 1.1,
  herHearts: 5,
  heartEvery: 0.12,
};

/** Box and ribbon colours of the presents. */
const GIFT_COLS = [
  ['#e8434a', '#ffd76a'],
  ['#3f8cff', '#ffffff'],
  ['#ff7ab6', '#fff2a0'],
  ['#4cc36a', '#ff5a5a'],
  ['#b07ae3', '#ffd76a'],
  ['#ffb22e', '#3f8cff'],
];
// The pile: each box's bottom-middle from the pile's point, its width and height.
const PILE = [
  [-12, 0, 11, 9],
  [0, 0, 12, 11],
  [12, 0, 10, 8],
  [-6, -11, 10, 8],
  [6, -11, 9, 9],
  [0, -20, 8, 7],
];

const rnd = () => seams.random();
const between = (a, b) => a + rnd() * (b - a);

/** A family member's height in the shop: 30 × (0.9 + 0.1 × their scale). */
export function heightOf(id) {
  const ch = CHARS.find((c) => c.id === id);
  return 30 * (0.9 + 0.1 * (ch?.scale ?? 1));
}

/** Where the present aims: the receiver's middle. */
export const giftTarget = (def) => [def.kx * TS, FLOOR - 0.55 * heightOf(def.kid)];

function initHost() {
  return { given: false, gift: null, hearts: [], heartsDue: 0, heartT: 0, wave: 0, kwave: 0 };
}

function heart(st, x, y) {
  st.hearts.push({
    x,
    y,
    vy: -between(18, 44),
    ph: rnd() * 6,
    age: 0,
    life: between(1.2, 1.6),
  });
}

function open(st, def) {
  const g = st.gift;
  g.opened = true;
  g.openT = 0;
  sparkle(g.x, g.y, 26);
  st.kwave = HOST.kwave;
  bigShow();
  getAudio().sfx('oneup');
  sparkle(g.x, g.y - 14, 20);
  const [kx, ky] = giftTarget(def);
  for (let i = 0; i < 10; i++) heart(st, kx + between(-10, 10), ky + between(-6, 6));
}

function fly(st, dt, def) {
  const g = st.gift;
  if (g.opened) {
    g.openT += dt;
    if (g.openT >= HOST.openFor) st.gift = null;
    return;
  }
  g.age += dt;
  const [tx, ty] = giftTarget(def);
  g.vx = HOST.pull * (tx - g.x);
  if (g.age > HOST.homeAfter) g.vy = HOST.home * (ty - g.y);
  else g.vy += HOST.gravity * dt;
  g.x += g.vx * dt;
  g.y += g.vy * dt;
  const close =
    g.age > HOST.closeAfter &&
    Math.abs(g.x - tx) <= HOST.closeX &&
    Math.abs(g.y - ty) <= HOST.closeY;
  if (g.age >= HOST.openBy || close) open(st, def);
}

function stepHost(st, dt, def) {
  st.wave = Math.max(0, st.wave - dt);
  st.kwave = Math.max(0, st.kwave - dt);
  if (!st.given && playerNear(def.x * TS, HOST.near, HOST.feet)) {
    st.given = true;
    st.wave = HOST.wave;
    getAudio().sfx('whoosh');
    st.gift = { x: def.pile * TS, y: FLOOR - HOST.from, vx: 0, vy: -HOST.up, age: 0 };
    st.heartsDue = HOST.herHearts;
    st.heartT = 0;
  }
  if (st.heartsDue > 0) {
    st.heartT -= dt;
    if (st.heartT <= 0) {
      heart(st, def.x * TS + between(-6, 6), FLOOR - heightOf(def.ch) * 0.8);
      st.heartsDue -= 1;
      st.heartT += HOST.heartEvery;
    }
  }
  if (st.gift) fly(st, dt, def);
  ageParticles(st.hearts, dt, (h, d) => {
    h.y += h.vy * d;
    h.x += 0.25 * Math.sin(5 * h.age + h.ph);
  });
}

// ---- Drawing -------------------------------------------------------------------------------

function person(c, id, x, h, face, hop, jumping) {
  c.fillStyle = 'rgba(40,20,10,0.25)';
  c.beginPath();
  c.ellipse(x, FLOOR - 0.5, 7, 1.6, 0, 0, Math.PI * 2);
  c.fill();
  const im = jumping && imgReady(IMG[`${id}_jump`]) ? IMG[`${id}_jump`] : IMG[`${id}_idle`];
  if (imgReady(im)) sprite(im, x, FLOOR - hop, h, face, {}, c);
}

function drawGift(c, g) {
  const [col, ribbon] = GIFT_COLS[0];
  if (!g.opened) {
    c.save();
    c.translate(g.x, g.y);
    c.rotate(0.25 * Math.sin(14 * g.age));
    giftBox(c, 0, 4.5, 10, 9, 0, col, ribbon);
    c.restore();
    return;
  }
  const k = Math.min(1, g.openT / HOST.openFor);
  c.save();
  c.globalCompositeOperation = 'lighter';
  c.strokeStyle = `rgba(255,215,106,${(0.8 * (1 - k)).toFixed(3)})`;
  c.lineWidth = 1.4;
  for (let i = 0; i < 8; i++) {
    const a = (i / 8) * Math.PI * 2 + 0.2;
    const r0 = 4 + 10 * k;
    const r1 = 8 + 22 * k;
    c.beginPath();
    c.moveTo(g.x + Math.cos(a) * r0, g.y + Math.sin(a) * r0);
    c.lineTo(g.x + Math.cos(a) * r1, g.y + Math.sin(a) * r1);
    c.stroke();
  }
  c.restore();
  c.save();
  c.globalAlpha = 1 - k;
  // The lid rises up to 20 px as the box fades.
  giftBox(c, g.x, g.y + 4.5, 10, 9, 0, col, ribbon);
  c.translate(0, -20 * k);
  c.fillStyle = col;
  c.fillRect(g.x - 5.8, g.y - 7.1, 11.6, 2.6);
  c.fillStyle = ribbon;
  c.fillRect(g.x - 0.9, g.y - 7.1, 1.8, 2.6);
  c.restore();
}

function drawHost(c, st, def) {
  const time = shell.tNow;
  const px = def.pile * TS;
  PILE.forEach(([dx, dy, w, h], i) => {
    const [col, ribbon] = GIFT_COLS[i];
    giftBox(c, px + dx, FLOOR + dy, w, h, 0, col, ribbon);
  });
  const hx = def.x * TS;
  const hh = heightOf(def.ch);
  const glow = c.createRadialGradient(hx, FLOOR - hh / 2, 0, hx, FLOOR - hh / 2, 30);
  glow.addColorStop(0, 'rgba(255,214,140,0.35)');
  glow.addColorStop(1, 'rgba(255,214,140,0)');
  c.fillStyle = glow;
  c.fillRect(hx - 30, FLOOR - hh / 2 - 30, 60, 60);
  const P = world.P;
  const face = P && P.x + P.w / 2 < hx ? -1 : 1;
  const hop = st.wave > 0 ? Math.abs(Math.sin(9 * st.wave)) * 3 : 0;
  person(c, def.ch, hx, hh + 0.4 * Math.sin(2.2 * time), face, hop, st.wave > 0.6);
  const kx = def.kx * TS;
  const kh = heightOf(def.kid);
  const khop = st.kwave > 0 ? Math.abs(Math.sin(7.5 * st.kwave)) * 9 : 0;
  person(c, def.kid, kx, kh, kx > hx ? -1 : 1, khop, st.kwave > 0.15);
  if (!st.given) {
    const tw = 0.5 + 0.5 * Math.sin(4 * time);
    starAt(c, hx + 9, FLOOR - hh - 2 + Math.sin(2 * time), 2.2 + 1.2 * tw, 0.6 + 0.4 * tw);
  } else if (!st.gift || st.gift.opened) {
    const f = Math.sin(2.5 * time);
    heartAt(c, hx, FLOOR - hh - 4 + f, 5, '#ff4f8a', 0.9);
    heartAt(c, kx, FLOOR - kh - khop - 4 - f, 5, '#ff4f8a', 0.9);
  }
  if (st.gift) drawGift(c, st.gift);
  for (const h of st.hearts) heartAt(c, h.x, h.y, 5, '#ff4f8a', 1 - h.age / h.life);
}

registerScene({ key: 'hostess', state: 'host', init: initHost, step: stepHost, draw: drawHost });
