// Effect particles and floating texts (world space).
import { IMG, imgReady } from '../../shell/assets.js';
import { SPR } from '../../shell/sprites.js';
import { world } from '../state.js';
import { sprite, txt } from './helpers.js';
import { themeOf } from './themes.js';
import { tottyMode } from '../enemies.js';

const PIPE_GREEN = '#3fae4a';

// The picture of a defeated enemy for its upside-down flight.
function flipPicture(f) {
  if (f.img && typeof f.img === 'object') return f.img;
  if (typeof f.img === 'string' && IMG[f.img]) return IMG[f.img];
  const toilet = tottyMode();
  switch (f.kind) {
    case 'shield':
      return toilet ? IMG.toiletLid : IMG.shieldImg;
    case 'flyer':
      return toilet ? IMG.toiletFly1 : SPR.blue1;
    case 'hoplite':
      return toilet ? IMG.toilet1 : SPR.blue1;
    default:
      return toilet ? IMG.toilet1 : IMG.soldier1;
  }
}

function gelt(c, f, fade) {
  const im = IMG.gelt;
  const w = 12 * Math.max(0.2, Math.abs(Math.sin(20 * f.t)));
  c.globalAlpha = fade;
  if (imgReady(im)) c.drawImage(im, f.x - w / 2, f.y - 6, w, 12);
  else {
    c.fillStyle = '#ffd23a';
    c.beginPath();
    c.ellipse(f.x, f.y, w / 2, 6, 0, 0, Math.PI * 2);
    c.fill();
  }
  c.globalAlpha = 1;
}

function spinRect(c, f, w, h, col) {
  c.save();
  c.translate(f.x, f.y);
  c.rotate(f.rot || 0);
  c.fillStyle = col;
  c.fillRect(-w / 2, -h / 2, w, h);
  c.restore();
}

/** One particle by its type. */
export function drawParticle(c, f) {
  const k = Math.min(1, f.t / f.life);
  switch (f.type) {
    case 'debris': {
      const col = f.pipe ? PIPE_GREEN : f.col || themeOf(world.LV).brick[(f.i ?? 0) % 2 ? 2 : 0];
      spinRect(c, f, 6, 6, col);
      return;
    }
    case 'puff':
      c.globalAlpha = 1 - k;
      c.fillStyle = f.col || '#fff';
      c.beginPath();
      c.arc(f.x, f.y, (f.r ?? 3) * (0.6 + k), 0, Math.PI * 2);
      c.fill();
      c.globalAlpha = 1;
      return;
    case 'spark':
    case 'ember':
      c.globalAlpha = 1 - k;
      c.fillStyle = f.type === 'spark' ? '#fff6b0' : '#ff9a2a';
      c.fillRect(f.x - 1, f.y - 1, 2, 2);
      c.globalAlpha = 1;
      return;
    case 'coinpop':
    case 'magnet':
      if (world.LV?.replay) return;
      gelt(c, f, f.type === 'magnet' ? 1 - k : 1);
      return;
    case 'flip': {
      const im = flipPicture(f);
      const h = f.h ?? 20;
      sprite(im, f.x, f.y - h / 2, h, 1, { sy: -1, alpha: 1 - k / 2 }, c);
      return;
    }
    case 'confetti':
      spinRect(c, f, 4, 2, f.col || '#ffd24a');
      return;
    default:
      return undefined;
  }
}

/** A floating text: size 7, white ("1UP" green), outline 2. */
export function drawPop(p) {
  txt(p.txt, p.x, p.y, 7, p.txt === '1UP' ? '#7dff9a' : '#fff', 'center', { outline: 2 });
}
