// Power-up items rising from their boxes, and the player's fireballs.
import { IMG, imgReady } from '../../shell/assets.js';
import { SPR } from '../../shell/sprites.js';
import { sprite, txt, flame } from './helpers.js';
import { glow } from './paint.js';

const ok = (im) => !!im && (im.naturalWidth > 0 || im.width > 1);

function donut(c, cx, bottom, h) {
  const r = h / 2;
  const cy = bottom - r;
  c.fillStyle = '#c98a3a';
  c.beginPath();
  c.arc(cx, cy, r, 0, Math.PI * 2);
  c.fill();
  c.fillStyle = '#ff8ac0';
  c.beginPath();
  c.arc(cx, cy - 0.5, r - 1.2, 0, Math.PI * 2);
  c.fill();
  c.fillStyle = '#5a2a1a';
  c.beginPath();
  c.arc(cx, cy, r * 0.3, 0, Math.PI * 2);
  c.fill();
  const sprinkles = ['#fff', '#7ad0ff', '#ffe04a', '#7aff9a'];
  for (let i = 0; i < 8; i++) {
    const a = i * 0.785;
    c.fillStyle = sprinkles[i % 4];
    c.fillRect(cx + Math.cos(a) * r * 0.65 - 0.5, cy + Math.sin(a) * r * 0.65 - 0.5, 1.2, 0.8);
  }
}

function candle(c, cx, bottom, h, clock) {
  c.fillStyle = '#b08a3a';
  c.fillRect(cx - 5, bottom - 2.5, 10, 2.5);
  c.fillRect(cx - 1.5, bottom - 5, 3, 3);
  c.fillStyle = '#f4f0e0';
  c.fillRect(cx - 2, bottom - h + 5, 4, h - 10);
  flame(c, cx, bottom - h + 5, 2.2, clock);
}

function jug(c, cx, bottom, h, col) {
  c.fillStyle = col;
  c.beginPath();
  c.ellipse(cx, bottom - h * 0.38, h * 0.3, h * 0.38, 0, 0, Math.PI * 2);
  c.fill();
  c.fillRect(cx - h * 0.1, bottom - h, h * 0.2, h * 0.35);
}

// Looks an item may be given in place of its own picture (a room's purple 1-up, a 1-up as
// four dip cups), by name; the room that gives such an item registers its look.
const ITEM_LOOKS = {};

/** Registers the drawer of an item look. */
export function registerItemLook(name, draw) {
  ITEM_LOOKS[name] = draw;
}

/** An item entity: its picture by item id, clipped to above its box while it emerges. */
export function drawItem(c, e, clock) {
  const look = e.look && ITEM_LOOKS[e.look];
  if (look) {
    look(c, e, clock);
    return;
  }
  const cx = e.x + e.w / 2;
  const bottom = e.y + e.h;
  c.save();
  if (e.emerge > 0 && Number.isFinite(e.ey)) {
    c.beginPath();
    c.rect(e.x - 20, e.ey - 40, e.w + 40, e.h + 40);
    c.clip();
  }
  switch (e.item) {
    case 'mega': {
      const k = 1 + 0.06 * Math.sin(clock * 6);
      glow(c, cx, bottom - 11, 18, 'rgba(255,210,80,.55)');
      if (ok(SPR.goldJug)) sprite(SPR.goldJug, cx, bottom + 1, 23 * k, 1, {}, c);
      else jug(c, cx, bottom, 23 * k, '#ffc83a');
      c.fillStyle = '#fff6b0';
      for (let i = 0; i < 3; i++) {
        const a = clock * 2 + i * 2.1;
        c.globalAlpha = 0.5 + 0.5 * Math.sin(clock * 7 + i);
        c.fillRect(cx + Math.cos(a) * 12, bottom - 12 + Math.sin(a) * 12, 1.5, 1.5);
      }
      break;
    }
    case 'mini':
      if (ok(SPR.blueJug)) sprite(SPR.blueJug, cx, bottom + 1, 9, 1, {}, c);
      else jug(c, cx, bottom, 9, '#5a9aff');
      if (Math.sin(clock * 5) > 0.6) {
        c.fillStyle = '#fff';
        c.fillRect(cx + 1, bottom - 8, 1.5, 1.5);
      }
      break;
    case 'star': {
      const rot = 0.25 * Math.sin(clock * 6);
      if (imgReady(IMG.dreidel)) sprite(IMG.dreidel, cx, bottom + 1, 17, 1, { rot }, c);
      else jug(c, cx, bottom, 17, '#4a7ad8');
      break;
    }
    case '1up':
      if (imgReady(IMG.donut)) sprite(IMG.donut, cx, bottom, 13, 1, {}, c);
      else donut(c, cx, bottom, 13);
      txt('1UP', cx, bottom + 4, 5, '#7dff9a', 'center', { outline: 1.2 });
      break;
    case 'fire': {
      const f = 0.6 + 0.4 * Math.abs(Math.sin(clock * 9) * Math.sin(clock * 4.3));
      glow(c, cx, bottom - 13, 14, 'rgba(255,170,60,.6)', f);
      if (imgReady(IMG.lamp)) sprite(IMG.lamp, cx, bottom + 1, 17, 1, {}, c);
      else candle(c, cx, bottom, 17, clock);
      break;
    }
    default:
      if (imgReady(IMG.jug)) sprite(IMG.jug, cx, bottom + 1, 17, 1, {}, c);
      else jug(c, cx, bottom, 17, '#c08a3a');
  }
  c.restore();
}

/** The flame form's fireball: a glowing disc. */
export function drawFireball(c, e, clock) {
  const x = e.x + e.w / 2;
  const y = e.y + e.h / 2;
  glow(c, x, y, 10, 'rgba(255,160,40,.7)');
  c.fillStyle = '#ff7a1a';
  c.beginPath();
  c.arc(x, y, 6 * (0.9 + 0.1 * Math.sin(clock * 30)), 0, Math.PI * 2);
  c.fill();
  c.fillStyle = '#ffe58a';
  c.beginPath();
  c.arc(x - 1, y - 1, 3, 0, Math.PI * 2);
  c.fill();
}
