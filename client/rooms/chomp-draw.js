// The sea show's layer: light rays through the water, the fish and Orlina, the suck of the open
// mouth with its "CHUUU!", the fish's words, the bubbles and a blue tint over it all; over the
// player, the exit pipe while the two of them sink into it.
import { IMG, imgReady } from '../shell/assets.js';
import { shell } from '../shell/scenes.js';
import { view } from '../shell/screen.js';
import { txt } from '../shell/text.js';
import { cam, world } from '../world/state.js';
import { sprite } from '../world/draw/helpers.js';
import { drawPipes } from '../world/draw/pipes.js';
import { pic } from './frame.js';
import { CHOMP, CHOMP_PICS, fishSize, mouthOf } from './chomp-layout.js';

const RAYS = 6;

function rays(c, time) {
  const span = view.VW + 120;
  c.save();
  c.globalCompositeOperation = 'lighter';
  for (let k = 0; k < RAYS; k++) {
    const sx = ((((k * 97 - 0.2 * cam.x) % span) + span) % span) - 60;
    const x = cam.x + sx;
    const top = cam.y;
    const bottom = cam.y + view.VH;
    const sway = 10 * Math.sin(0.5 * time + k);
    const a = 0.05 + 0.03 * Math.sin(0.7 * time + k);
    const g = c.createLinearGradient(0, top, 0, bottom);
    g.addColorStop(0, `rgba(180,230,255,${a.toFixed(3)})`);
    g.addColorStop(1, 'rgba(180,230,255,0)');
    c.fillStyle = g;
    c.beginPath();
    c.moveTo(x, top);
    c.lineTo(x + 18, top);
    c.lineTo(x + 18 + 40 + sway, bottom);
    c.lineTo(x + 26 + sway, bottom);
    c.closePath();
    c.fill();
  }
  c.restore();
}

function fish(c, st, time) {
  const im = pic(st.open > 0.5 ? CHOMP_PICS.open : CHOMP_PICS.fish);
  if (!im) return;
  const [, h] = fishSize(st, pic);
  const wob = 0.1 * st.puff * Math.sin(9 * time);
  const sx = st.puff > 0 ? 1 + wob + 0.08 * st.puff : 1;
  const sy = st.puff > 0 ? 1 + 0.12 * st.puff - wob / 2 : 1;
  // The picture stands on its bottom middle: moved so that its centre lies on the fish's.
  c.save();
  c.translate(st.fx, st.fy);
  c.rotate(0.04 * Math.sin(5 * time));
  // While its size changes (the mouth opening, the cheeks puffing) it is drawn afresh, not
  // from a copy per size.
  const fresh = st.puff > 0 || (st.open > 0 && st.open < 1);
  sprite(im, 0, (h * sy) / 2, h, st.face, { sx, sy, fresh }, c);
  c.restore();
}

function orlina(c, st, time) {
  if (st.hid) return;
  const standing = st.phase === 'yay';
  const im = IMG[standing ? 'orlina_idle' : 'orlina_jump'];
  if (!imgReady(im)) return;
  const h = CHOMP.blimH * st.bs;
  const turned = ['wait', 'swim', 'catch', 'spit'].includes(st.phase);
  const kick = st.phase === 'wait' || st.phase === 'swim' ? 0.06 * Math.sin(10 * time) : 0;
  if (!turned) {
    sprite(im, st.bx, st.by, h, 1, {}, c);
    return;
  }
  // Turned about her middle: she swims lying forward.
  c.save();
  c.translate(st.bx, st.by - h / 2);
  c.rotate(st.rot + kick);
  sprite(im, 0, h / 2, h, 1, { fresh: true }, c);
  c.restore();
}

function suck(c, st, time) {
  const m = mouthOf(st);
  c.save();
  c.strokeStyle = 'rgba(220,245,255,.5)';
  c.lineWidth = 0.8;
  for (let i = 0; i < 7; i++) {
    // Each streak slides toward the mouth and starts again further out.
    const k = (time * 1.6 + i / 7) % 1;
    const d = 70 * (1 - k);
    const ang = -0.7 + (1.4 * i) / 6;
    const x0 = m.x + Math.cos(ang) * d * st.face;
    const y0 = m.y + Math.sin(ang) * d;
    const len = 10 + 6 * (1 - k);
    c.beginPath();
    c.moveTo(x0, y0);
    c.lineTo(x0 - Math.cos(ang) * len * st.face, y0 - Math.sin(ang) * len);
    c.stroke();
  }
  c.restore();
  const size = st.phase === 'catch' ? 10 : 7;
  const tremble = Math.sin(20 * time);
  txt('CHUUU!', m.x + 16 * st.face + tremble, m.y - 14 - tremble * 0.6, size, '#fff4a0', 'center', {
    outline: 1.6,
  });
}

function words(st) {
  const [, h] = fishSize(st, pic);
  const y = st.fy - h / 2 - 6;
  if (st.phase === 'full') txt('MMM!', st.fx, y, 7, '#ffffff', 'center', { outline: 1.4 });
  else if (st.phase === 'spit' && st.t < 0.75)
    txt('BUUURP!', st.fx, y, 7, '#ffffff', 'center', { outline: 1.4 });
}

function bubbles(c, st) {
  c.save();
  c.lineWidth = 0.5;
  for (const b of st.bub) {
    const a = 0.7 * Math.min(1, Math.max(0, (b.life - b.age) / 0.5));
    if (a <= 0) continue;
    c.globalAlpha = a;
    c.strokeStyle = '#e6fbff';
    c.beginPath();
    c.arc(b.x, b.y, b.r, 0, Math.PI * 2);
    c.stroke();
    c.fillStyle = '#ffffff';
    c.fillRect(b.x - b.r * 0.45, b.y - b.r * 0.55, 0.6, 0.6);
  }
  c.restore();
}

/** The sea show's layer (world space). */
export function drawChomp(c, st) {
  const time = shell.tNow;
  rays(c, time);
  if (st.phase === 'catch') {
    orlina(c, st, time);
    fish(c, st, time);
  } else {
    fish(c, st, time);
    orlina(c, st, time);
  }
  if (st.open > 0.5 && (st.phase === 'swim' || st.phase === 'catch')) suck(c, st, time);
  words(st);
  bubbles(c, st);
  c.fillStyle = 'rgba(20,110,170,.10)';
  c.fillRect(cam.x - 4, cam.y - 4, view.VW + 8, view.VH + 8);
}

/** Over the player: the exit pipe while he sinks into it. */
export function frontChomp(c, st) {
  if (st.phase !== 'down') return;
  const exit = world.LV.pipes.find((p) => p.exit);
  if (exit) drawPipes(c, { pipes: [exit] }, { x: cam.x, y: cam.y });
}
