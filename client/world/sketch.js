// Plain code-drawn pictures of the world: tiles, pipes, entities, effects and the player, in
// flat shapes by theme colour. They keep every level readable until the painted art arrives.
import { TS } from '../shell/screen.js';
import { BUMPS } from './state.js';

// Colours by theme: sky top and bottom, ground body and cap, brick, stone (mid, dark, light),
// one-way ledge, column (light, dark).
const THEMES = {
  hills: { sky: ['#6fb7ff', '#d3ecff'], ground: ['#8a5a2b', '#4caf50'], cloudy: false },
  sky: { sky: ['#7ec8ff', '#eef8ff'], ground: ['#6b4a2b', '#7aa33f'], cloudy: false },
  fort: { sky: ['#4f86d6', '#cfe3ff'], ground: ['#f2f6ff', '#ffffff'], cloudy: true },
  temple: { sky: ['#1c0a08', '#4a160c'], ground: ['#3a2c2c', '#5a4444'], cloudy: false },
  cave: { sky: ['#151521', '#2c2c40'], ground: ['#4a3b32', '#6a5a4a'], cloudy: false },
};
const COMMON = {
  brick: ['#b5532f', '#7a3219', '#e08a5e'],
  stone: ['#9a9aa4', '#6b6b75', '#c8c8d0'],
  plank: ['#c99a5b', '#8a6230'],
  column: ['#efe6d2', '#b8ab90'],
  box: ['#f2b63c', '#b57a12', '#fff1b8'],
  used: ['#8b6a4a', '#5e4630'],
  coin: ['#ffd23a', '#c9961a'],
  pipe: ['#3fae4a', '#1f6e2a', '#8ee08f'],
};
const CLOUD_STONE = ['#e6eefb', '#b9c9e2', '#ffffff'];
const BASALT = ['#3b3b44', '#23232a', '#5a5a66'];

export function themeOf(L) {
  return THEMES[L.theme] || THEMES.hills;
}

const FLAT = ['.', 'P', 'H'];
const BUMP_LIFE = 0.18;

// How far a bumped cell is lifted this frame.
function bumpLift(x, y) {
  for (const b of BUMPS)
    if (b.x === x && b.y === y) return 5 * Math.sin((b.t / BUMP_LIFE) * Math.PI);
  return 0;
}

function bevel(c, x, y, [mid, dark, light]) {
  c.fillStyle = dark;
  c.fillRect(x, y, TS, TS);
  c.fillStyle = mid;
  c.fillRect(x, y, TS - 1, TS - 1);
  c.fillStyle = light;
  c.fillRect(x, y, TS - 1, 1);
  c.fillRect(x, y, 1, TS - 1);
}

function drawBox(c, x, y, code, clock) {
  bevel(c, x, y, COMMON.box);
  c.fillStyle = code === 'F' ? '#7a2a9a' : COMMON.box[1];
  if (code === 'F') {
    // The turn-around box: two curved arrows rather than a question mark.
    c.fillRect(x + 3, y + 5, 10, 2);
    c.fillRect(x + 3, y + 9, 10, 2);
    c.fillRect(x + 11, y + 3, 2, 4);
    c.fillRect(x + 3, y + 9, 2, 4);
    return;
  }
  const s = Math.sin(clock * 4) > 0.6 ? 1 : 0;
  c.fillRect(x + 5, y + 3 + s, 6, 2);
  c.fillRect(x + 9, y + 4 + s, 2, 4);
  c.fillRect(x + 7, y + 7 + s, 2, 3);
  c.fillRect(x + 7, y + 11 + s, 2, 2);
}

function drawTile(c, L, code, tx, ty, x, y, clock, above) {
  const th = themeOf(L);
  switch (code) {
    case '#': {
      c.fillStyle = th.ground[0];
      c.fillRect(x, y, TS, TS);
      if (above !== '#') {
        c.fillStyle = th.ground[1];
        c.fillRect(x, y, TS, th.cloudy ? 6 : 4);
      }
      return;
    }
    case 'B':
    case 'M': {
      const [mid, dark] = COMMON.brick;
      c.fillStyle = mid;
      c.fillRect(x, y, TS, TS);
      c.fillStyle = dark;
      c.fillRect(x, y + 7, TS, 1);
      c.fillRect(x, y + 15, TS, 1);
      c.fillRect(x + 7, y, 1, 7);
      c.fillRect(x + 3, y + 8, 1, 7);
      c.fillRect(x + 11, y + 8, 1, 7);
      return;
    }
    case '?':
    case 'L':
    case 'Q':
    case 'D':
    case 'F':
      return drawBox(c, x, y, code, clock);
    case 'U':
      return bevel(c, x, y, [COMMON.used[0], COMMON.used[1], COMMON.used[0]]);
    case 'S': {
      if (L.theme === 'fort') {
        c.fillStyle = CLOUD_STONE[1];
        c.fillRect(x, y + 2, TS, TS - 2);
        c.fillStyle = CLOUD_STONE[0];
        c.beginPath();
        c.arc(x + 5, y + 7, 6, 0, Math.PI * 2);
        c.arc(x + 11, y + 8, 6, 0, Math.PI * 2);
        c.fill();
        return;
      }
      return bevel(c, x, y, L.theme === 'temple' ? BASALT : COMMON.stone);
    }
    case 'C': {
      const [light, dark] = COMMON.column;
      c.fillStyle = light;
      c.fillRect(x + 1, y, TS - 2, TS);
      c.fillStyle = dark;
      for (const fx of [4, 8, 12]) c.fillRect(x + fx, y, 1, TS);
      return;
    }
    case 'K':
      c.fillStyle = '#6b3f1f';
      c.fillRect(x, y, TS, TS);
      c.fillStyle = '#2f5fa8';
      c.fillRect(x + 2, y + 2, 3, 5);
      c.fillStyle = '#a83a2f';
      c.fillRect(x + 6, y + 2, 3, 5);
      c.fillStyle = '#3f8a3a';
      c.fillRect(x + 3, y + 9, 4, 5);
      return;
    case 'J':
      bevel(c, x, y, ['#e94f8a', '#9a2452', '#ffb0cf']);
      c.fillStyle = '#fff';
      c.fillRect(x + 6, y + 6, 4, 4);
      return;
    case 'o': {
      const bob = Math.sin(clock * 3 + tx * 0.7) * 1;
      c.fillStyle = COMMON.coin[1];
      c.beginPath();
      c.ellipse(x + 8, y + 8 + bob, 4.5, 6, 0, 0, Math.PI * 2);
      c.fill();
      c.fillStyle = COMMON.coin[0];
      c.beginPath();
      c.ellipse(x + 7.5, y + 7.5 + bob, 3.5, 5, 0, 0, Math.PI * 2);
      c.fill();
      return;
    }
    case 'l':
      c.fillStyle = '#d9a441';
      c.beginPath();
      c.arc(x + 8, y + 9, 5, 0, Math.PI * 2);
      c.fill();
      return;
    case '=':
      c.fillStyle = th.cloudy || L.theme === 'sky' ? '#f4f8ff' : COMMON.plank[0];
      c.fillRect(x, y, TS, 5);
      c.fillStyle = th.cloudy || L.theme === 'sky' ? '#c6d6ee' : COMMON.plank[1];
      c.fillRect(x, y + 5, TS, 2);
      return;
    case '^':
      c.fillStyle = L.theme === 'fort' ? '#5a6478' : '#c8c8d0';
      c.beginPath();
      for (const sx of [0, 8]) {
        c.moveTo(x + sx, y + TS);
        c.lineTo(x + sx + 4, y + 6);
        c.lineTo(x + sx + 8, y + TS);
      }
      c.fill();
      return;
    default:
      return;
  }
}

/** The tiles in view, in world space (the caller has translated by the camera). */
export function drawTiles(c, L, eye, vw, vh, clock) {
  const c0 = Math.max(0, Math.floor(eye.x / TS));
  const c1 = Math.min(L.w - 1, Math.floor((eye.x + vw) / TS));
  const r0 = Math.max(0, Math.floor(eye.y / TS));
  const r1 = Math.min(L.h - 1, Math.floor((eye.y + vh) / TS));
  for (let ty = r0; ty <= r1; ty++) {
    const row = L.g[ty];
    for (let tx = c0; tx <= c1; tx++) {
      const code = row[tx];
      if (FLAT.includes(code)) continue;
      const lift = BUMPS.length ? bumpLift(tx, ty) : 0;
      drawTile(c, L, code, tx, ty, tx * TS, ty * TS - lift, clock, ty > 0 ? L.g[ty - 1][tx] : '.');
    }
  }
}

function pipeRect(c, x, y, w, h) {
  const [mid, dark, light] = COMMON.pipe;
  c.fillStyle = dark;
  c.fillRect(x, y, w, h);
  c.fillStyle = mid;
  c.fillRect(x + 1, y + 1, w - 2, h - 2);
  c.fillStyle = light;
  c.fillRect(x + 3, y + 1, 2, h - 2);
}

/** Pipes from their records: an upright body under a wider rim, or a sideways one with a riser. */
export function drawPipes(c, L) {
  for (const p of L.pipes) {
    if (p.broken) continue;
    const x = p.x * TS;
    const y = p.y * TS;
    if (p.dir === 'up') {
      pipeRect(c, x + 1, y + 6, p.w * TS - 2, p.h * TS - 6);
      pipeRect(c, x - 1, y, p.w * TS + 2, 7);
    } else {
      const r = p.riser;
      pipeRect(c, r.x * TS + 1, r.y * TS, 2 * TS - 2, r.h * TS);
      pipeRect(c, x + 6, y + 1, p.w * TS - 6, 2 * TS - 2);
      pipeRect(c, x, y - 1, 7, 2 * TS + 2);
    }
  }
}

// Entity looks: [body colour, detail colour].
const LOOK = {
  soldier: ['#b83a2a', '#f1c27d'],
  hoplite: ['#b07a2a', '#f1c27d'],
  flyer: ['#b83a2a', '#ffffff'],
  shield: ['#c9a03a', '#8a6a1a'],
  flat: ['#b83a2a', '#f1c27d'],
  boss: ['#3a1a3a', '#ff5a2a'],
  item: ['#ffd23a', '#ffffff'],
  fireball: ['#ff8a2a', '#ffe08a'],
};

export function drawEntity(c, e, clock) {
  if (e.kind === 'lift') {
    c.fillStyle = '#8a6230';
    c.fillRect(e.x, e.y, e.w, e.h);
    c.fillStyle = '#c99a5b';
    c.fillRect(e.x, e.y, e.w, 3);
    return;
  }
  if (e.kind === 'sign') {
    c.fillStyle = '#6b4423';
    c.fillRect(e.x + 7, e.y + 6, 2, 10);
    c.fillStyle = '#a8743a';
    c.fillRect(e.x + 1, e.y, 14, 8);
    c.fillStyle = '#fff3c4';
    c.fillRect(e.x + 7, e.y + 1, 2, 4);
    c.fillRect(e.x + 7, e.y + 6, 2, 1);
    return;
  }
  if (e.kind === 'check' || e.kind === 'flag') {
    c.fillStyle = '#ddd';
    c.fillRect(e.x + e.w / 2 - 1, e.y, 2, e.h);
    c.fillStyle = e.taken || e.kind === 'flag' ? '#3a7bff' : '#b0b0b0';
    const fy = e.kind === 'flag' ? e.flagY : e.y;
    c.fillRect(e.x + e.w / 2 + 1, fy, 10, 7);
    return;
  }
  if (e.kind === 'gate') {
    c.fillStyle = '#7a6a5a';
    c.fillRect(e.x, e.y, e.w, e.h);
    c.fillStyle = '#1a120c';
    c.fillRect(e.x + 14, e.y + 18, 20, 30);
    return;
  }
  const [body, detail] = LOOK[e.kind] || ['#888', '#ccc'];
  c.fillStyle = body;
  c.fillRect(e.x, e.y + e.h * 0.35, e.w, e.h * 0.65);
  c.fillStyle = detail;
  c.fillRect(e.x + 2, e.y, e.w - 4, e.h * 0.35);
  if (e.kind === 'flyer') {
    const flap = Math.sin(clock * 12) * 3;
    c.fillStyle = '#fff';
    c.fillRect(e.x - 4, e.y + 6 + flap, 5, 3);
    c.fillRect(e.x + e.w - 1, e.y + 6 + flap, 5, 3);
  }
}

export function drawParticle(c, f) {
  const k = Math.max(0, 1 - f.t / f.life);
  c.globalAlpha = k;
  c.fillStyle = f.type === 'spark' ? '#fff7b0' : f.col || '#ffffff';
  const s = f.type === 'spark' ? 2 : (f.r || 3) * 2 * k + 1;
  c.fillRect(f.x - s / 2, f.y - s / 2, s, s);
  c.globalAlpha = 1;
}

/** The player as a simple figure: body, head, a face on the facing side. */
export function drawPlayer(c, P) {
  if (P.hidden) return;
  if (P.inv > 0 && Math.floor(P.inv * 20) % 2) return;
  const head = Math.min(10, P.h * 0.4);
  const body = ['#2f5fa8', '#2f5fa8', '#e8e8e8', '#6ac1ff'][P.form] || '#2f5fa8';
  c.fillStyle = body;
  c.fillRect(P.x, P.y + head, P.w, P.h - head);
  c.fillStyle = '#f1c27d';
  c.fillRect(P.x + 1, P.y, P.w - 2, head);
  c.fillStyle = '#222';
  c.fillRect(P.x + (P.face > 0 ? P.w - 4 : 2), P.y + head * 0.35, 2, 2);
}
