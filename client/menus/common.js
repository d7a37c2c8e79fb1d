// Pieces every menu scene shares: the list of rows driven by keys and taps, the controls hint,
// buttons, and the family's pictures standing on a point or framed in a circle.
import { IMG, imgReady } from '../shell/assets.js';
import { getAudio, getInput } from '../shell/globals.js';
import { hit, shell } from '../shell/scenes.js';
import { getCtx } from '../shell/screen.js';
import { roundRect, txt } from '../shell/text.js';

const NONE = {};

/** This frame's pressed flags (none without an input script). */
export function pressed() {
  return getInput()?.pressed || NONE;
}

export function sfx(name) {
  getAudio().sfx(name);
}

/** Whether the scene changed since `name` was running (an action switched away). */
export function left(name, data) {
  return shell.scene !== name || shell.sceneData !== data;
}

function drawRow(c, it, x, y, w, h, on) {
  roundRect(c, x, y, w, h, 7);
  c.fillStyle = on ? 'rgba(255,215,106,.95)' : 'rgba(16,22,70,.85)';
  c.fill();
  c.lineWidth = 1;
  c.strokeStyle = on ? '#fff' : 'rgba(255,215,106,.6)';
  c.stroke();
  const col = on ? '#1a1f4d' : '#fff';
  const rh = h + 4;
  const my = y + h / 2;
  if (it.yi) {
    txt(it.yi, x + w - 10, my, Math.min(11, 0.42 * rh), col, 'right', { outline: false });
    txt(it.en, x + 10, my, Math.min(9, 0.36 * rh), col, 'left', { outline: false, weight: 500 });
  } else {
    txt(it.en, x + w / 2, my, Math.min(10, 0.4 * rh), col, 'center', { outline: false });
  }
}

/**
 * The menu list: rows of { en, yi?, act } at (x, y), w wide, rh apart; up and down move
 * (wrapping), A or start runs the selected row, B runs `back`. Every row is a tap area. Returns
 * true when an action ran (the caller stops drawing: the scene may have changed). opt.noStart
 * leaves start to the scene (the pause menu resumes with it).
 */
export function menuList(items, x, y, w, rh, back, opt = {}) {
  const c = getCtx();
  const n = items.length;
  if (!n) return false;
  const p = pressed();
  shell.menuSel = Math.min(Math.max(0, shell.menuSel), n - 1);
  if (p.down || p.up) {
    shell.menuSel = (shell.menuSel + (p.down ? 1 : n - 1)) % n;
    sfx('click');
  }
  items.forEach((it, i) => {
    const ry = y + i * rh;
    if (c) drawRow(c, it, x, ry, w, rh - 4, i === shell.menuSel);
    hit(x, ry, w, rh - 4, () => {
      shell.menuSel = i;
      sfx('select');
      it.act();
    });
  });
  if (p.A || (p.start && !opt.noStart)) {
    sfx('select');
    items[shell.menuSel].act();
    return true;
  }
  if (p.B && back) {
    sfx('click');
    back();
    return true;
  }
  return false;
}

const HINTS = {
  pad: '🎮 A = jump · B/X = run & fire · Y = spin · ↓ in air = pound',
  touch: 'A = jump · B/X = run & fire · Y = spin · ↓ in air = pound',
  keys: 'Arrows/WASD · Z = jump (A) · X = run (B) · C = fire (X) · V = spin (Y) · Enter = pause',
};

/** The controls line for the input last used, centred at (x, y). */
export function controlsHint(x, y) {
  const src = getInput()?.lastSource;
  const s = HINTS[src] || HINTS.keys;
  txt(s, x, y, 7, 'rgba(255,255,255,.8)', 'center', { weight: 500 });
}

/** A boxed button with a centred label; a tap runs fn. */
export function button(x, y, w, h, label, fn, opt = {}) {
  const c = getCtx();
  if (c) {
    roundRect(c, x, y, w, h, opt.r ?? 5);
    c.fillStyle = opt.fill ?? 'rgba(16,22,70,.85)';
    c.fill();
    c.lineWidth = opt.lw ?? 1;
    c.strokeStyle = opt.edge ?? '#ffd76a';
    c.stroke();
  }
  txt(label, x + w / 2, y + h / 2, opt.size ?? 8, opt.col ?? '#fff', 'center', {
    outline: opt.outline ?? false,
  });
  hit(x, y, w, h, fn);
}

/** A character's picture: pose is idle, run, jump or portrait. */
export function charPic(id, pose) {
  const im = IMG[`${id}_${pose}`];
  return imgReady(im) ? im : null;
}

/**
 * A picture standing with its feet at (cx, bottom), h high, facing left when face < 0, no wider
 * than maxW. Returns the drawn width (0 when the picture is not ready).
 */
export function standPic(im, cx, bottom, h, face = 1, maxW = Infinity) {
  const c = getCtx();
  if (!c || !im) return 0;
  let w = (h * im.naturalWidth) / im.naturalHeight;
  if (w > maxW) {
    h *= maxW / w;
    w = maxW;
  }
  c.save();
  c.translate(cx, bottom);
  if (face < 0) c.scale(-1, 1);
  c.drawImage(im, -w / 2, -h, w, h);
  c.restore();
  return w;
}

/** A portrait in a circle of radius r at (cx, cy); a plain disc until the picture is ready. */
export function portrait(id, cx, cy, r, ring = null, ringW = 2) {
  const c = getCtx();
  if (!c) return;
  c.save();
  c.beginPath();
  c.arc(cx, cy, r, 0, 2 * Math.PI);
  c.fillStyle = '#2a3270';
  c.fill();
  const im = charPic(id, 'portrait');
  if (im) {
    c.clip();
    c.drawImage(im, cx - r, cy - r, 2 * r, 2 * r);
  }
  c.restore();
  if (ring) {
    c.beginPath();
    c.arc(cx, cy, r, 0, 2 * Math.PI);
    c.lineWidth = ringW;
    c.strokeStyle = ring;
    c.stroke();
  }
}

/**
 * Back to a scene as it stood, without its entry (Resume to the level, Back to the pause menu):
 * no sound, no reset of what the scene holds. The pad shows again only for the level.
 */
export function returnTo(name) {
  globalThis.document?.getElementById('pad')?.classList.toggle('menu', name !== 'level');
  shell.scene = name;
  shell.sceneData = {};
  shell.sceneT = 0;
  shell.menuSel = 0;
  getInput()?.clear();
}
