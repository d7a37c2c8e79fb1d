// The HUD over the level: lives, coins, score and time, the level's name, the sign panel, the
// banner, the MEGA bar and the level-clear panel. Screen space, virtual pixels. The top bar and
// the MEGA bar fade while what the player must see lies under them (hud-fade.js).
import { IMG, imgReady } from '../../shell/assets.js';
import { fitSize, fontFor, textWidth } from '../../shell/text.js';
import { drawingInto, view } from '../../shell/screen.js';
import { shell } from '../../shell/scenes.js';
import { game, world } from '../state.js';
import { pipeBusy } from '../pipes.js';
import { HUD_BAR, hudSpans } from '../camera.js';
import { txt, panel } from './helpers.js';
import { rrect } from './paint.js';
import { blit, surface } from './blit.js';
import { MEGA_BAR, hudAlphas } from './hud-fade.js';

const { top: TOP, h: BOX_H } = HUD_BAR;
const BOX = 'rgba(10,14,50,.55)';
const GOLD = '#ffe27a';
const NAME_MIN = 4.5;
const MEGA_BLINK = 2.5;

const clamp01 = (v) => Math.min(1, Math.max(0, v));
const mega = { max: 0 };

function box(c, x, w) {
  c.fillStyle = BOX;
  rrect(c, x, TOP, w, BOX_H, 6);
  c.fill();
}

// The portrait badge, painted once per character, picture and scale, then copied at whole pixels.
const badge = { key: null, cv: null };

function paintPortrait(c, x, y, r) {
  const P = world.P;
  const im = IMG[`${P?.ch?.id}_portrait`];
  c.save();
  c.beginPath();
  c.arc(x, y, r, 0, Math.PI * 2);
  c.fillStyle = '#2a3470';
  c.fill();
  c.clip();
  if (imgReady(im)) {
    const s = (2 * r) / Math.min(im.naturalWidth, im.naturalHeight);
    c.drawImage(
      im,
      x - (im.naturalWidth * s) / 2,
      y - (im.naturalHeight * s) / 2,
      im.naturalWidth * s,
      im.naturalHeight * s,
    );
  } else {
    // The letter stands in until the picture arrives (txt draws on the page's canvas).
    const letter = (P?.ch?.en || '?')[0];
    c.font = fontFor(letter, 10);
    c.textAlign = 'center';
    c.textBaseline = 'middle';
    c.lineWidth = 1.8;
    c.lineJoin = 'round';
    c.strokeStyle = 'rgba(10,12,40,.9)';
    c.strokeText(letter, x, y);
    c.fillStyle = '#fff';
    c.fillText(letter, x, y);
  }
  c.restore();
  c.strokeStyle = '#ffd76a';
  c.lineWidth = 1;
  c.beginPath();
  c.arc(x, y, r, 0, Math.PI * 2);
  c.stroke();
}

function portrait(c, x, y, r) {
  const P = world.P;
  const im = IMG[`${P?.ch?.id}_portrait`];
  const SC = view.SC;
  const key = `${P?.ch?.id}.${P?.ch?.en}.${imgReady(im)}.${r}.${SC}`;
  if (badge.key !== key) {
    const cv = surface(2 * (r + 1) * SC, 2 * (r + 1) * SC);
    const g = cv.getContext('2d');
    g.scale(SC, SC);
    paintPortrait(g, r + 1, r + 1, r);
    Object.assign(badge, { key, cv });
  }
  blit(c, badge.cv, x - r - 1, y - r - 1);
}

// The clock face in place of an emoji (the page's fonts have no clock glyph).
function clockIcon(c, x, y, col) {
  c.strokeStyle = col;
  c.lineWidth = 1.1;
  c.beginPath();
  c.arc(x, y, 3.6, 0, Math.PI * 2);
  c.moveTo(x, y - 2.2);
  c.lineTo(x, y);
  c.lineTo(x + 1.8, y);
  c.stroke();
}

// Painted into the bar's own cached strip, so the strings are drawn straight into it.
const INTO_BAR = { cache: false };

function paintTop(c) {
  const { VW } = view;
  const [[lx, lx1], [cx, cx1], [sx, sx1]] = hudSpans(VW);
  box(c, lx, lx1 - lx);
  portrait(c, lx + 11, TOP + 10, 9);
  txt(`× ${game.lives}`, lx + 24, TOP + 10.5, 9, '#fff', 'left', INTO_BAR);
  box(c, cx, cx1 - cx);
  if (imgReady(IMG.gelt)) c.drawImage(IMG.gelt, cx + 4, TOP + 3, 14, 14);
  else {
    c.fillStyle = '#ffd23a';
    c.beginPath();
    c.arc(cx + 11, TOP + 10, 6, 0, Math.PI * 2);
    c.fill();
  }
  txt(`× ${String(game.gelt).padStart(2, '0')}`, cx + 21, TOP + 10.5, 9, GOLD, 'left', INTO_BAR);
  box(c, sx, sx1 - sx);
  txt(String(game.score).padStart(7, '0'), sx + 6, TOP + 10.5, 9, '#fff', 'left', INTO_BAR);
  const t = Math.max(0, Math.ceil(game.time));
  const tc = game.time < 60 ? '#ff8080' : '#fff';
  clockIcon(c, sx + 78, TOP + 10, tc);
  txt(String(t), sx + 84, TOP + 10.5, 9, tc, 'left', INTO_BAR);
  const name = world.LV?.name;
  const gap0 = cx1 + HUD_BAR.gap;
  const gap = sx - HUD_BAR.gap - gap0;
  bar.name = null;
  if (name && gap > 0) {
    const z = fitSize(c, name, 8, gap, NAME_MIN);
    if (!z) return;
    txt(name, gap0 + gap / 2, TOP + 10.5, z, '#fff', 'center', { alpha: 0.75, cache: false });
    const w = textWidth(c, name, z) + 2;
    bar.name = { x: gap0 + (gap - w) / 2, y: TOP, w, h: BOX_H };
  }
}

// The top bar changes a few times a second at most (the clock, the score), so it is painted into
// a screen-wide strip when something on it changes and copied whole every other frame: its boxes,
// words and pictures drawn one by one cost a software canvas ~0.7 ms a frame.
const BAR_H = TOP + 22;
const bar = { key: null, cv: null, name: null };

function top(c) {
  const P = world.P;
  const { W, SC, VW } = view;
  const key = [
    game.lives,
    game.gelt,
    game.score,
    Math.max(0, Math.ceil(game.time)),
    game.time < 60,
    world.LV?.name,
    P?.ch?.id,
    P?.ch?.en,
    imgReady(IMG[`${P?.ch?.id}_portrait`]),
    imgReady(IMG.gelt),
    globalThis.document?.fonts?.status,
    W,
    SC,
    VW,
  ].join('|');
  if (bar.key !== key) {
    const h = Math.ceil(BAR_H * SC);
    if (!bar.cv || bar.cv.width !== W || bar.cv.height !== h) bar.cv = surface(W, h);
    const g = bar.cv.getContext('2d');
    g.setTransform(1, 0, 0, 1, 0, 0);
    g.clearRect(0, 0, bar.cv.width, bar.cv.height);
    g.setTransform(SC, 0, 0, SC, 0, 0);
    drawingInto(g, () => paintTop(g));
    bar.key = key;
  }
  const fade = hudAlphas(shell.tNow, view.VW, { name: bar.name });
  barCopy(c, fade);
  if (P && (P.mega > 0 || P.megaGrow > 0)) {
    c.save();
    c.globalAlpha = fade.mega;
    megaBar(c, P);
    c.restore();
  } else mega.max = 0;
}

// The strip copied whole, or, while a panel is faded, piece by piece at each panel's opacity: the
// lives, the coins, the name's gap and the score, cut halfway between them.
function barCopy(c, fade) {
  if (fade.lives === 1 && fade.coins === 1 && fade.name === 1 && fade.score === 1) {
    blit(c, bar.cv, 0, 0);
    return;
  }
  const [[, lx1], [cx, cx1], [sx]] = hudSpans(view.VW);
  const g = HUD_BAR.gap / 2;
  const cuts = [0, (lx1 + cx) / 2, cx1 + g, sx - g, view.VW];
  const pieces = [fade.lives, fade.coins, fade.name, fade.score];
  const { SC } = view;
  const h = bar.cv.height;
  const m = c.getTransform();
  c.save();
  c.setTransform(1, 0, 0, 1, 0, 0);
  pieces.forEach((a, i) => {
    const x0 = Math.round(cuts[i] * SC);
    const x1 = Math.min(bar.cv.width, Math.round(cuts[i + 1] * SC));
    if (x1 <= x0) return;
    c.globalAlpha = a;
    c.drawImage(bar.cv, x0, 0, x1 - x0, h, x0 + Math.round(m.e), Math.round(m.f), x1 - x0, h);
  });
  c.restore();
}

function megaBar(c, P) {
  mega.max = Math.max(mega.max, P.megaMax || 0, P.mega);
  const share = mega.max > 0 ? clamp01(P.mega / mega.max) : 1;
  const { x, y, w, h } = MEGA_BAR;
  c.fillStyle = BOX;
  rrect(c, x, y, w, h, 4);
  c.fill();
  const blink = P.mega < MEGA_BLINK && Math.floor(shell.tNow * 8) % 2;
  c.fillStyle = blink ? '#fff' : '#ffc83a';
  rrect(c, x + 1.5, y + 1.5, Math.max(0, 123 * share), 8, 3);
  c.fill();
  txt('MEGA', x + 63, y + 6, 7, '#fff', 'center', { outline: 1.5 });
}

function signPanel() {
  const s = world.signNear;
  if (!s || game.state !== 'play') return;
  const { VW } = view;
  const w = Math.min(230, VW - 16);
  panel(VW / 2 - w / 2, 30, w, 38);
  txt(s.yi, VW / 2, 42, 10, '#ffd76a');
  txt(s.en, VW / 2, 58, 8, '#fff');
}

/** The banner's opacity at age t: in over 0.3 s, held to 2.5 s, out by 3 s. */
export function bannerAlpha(t) {
  if (t < 0.3) return clamp01(t / 0.3);
  if (t <= 2.5) return 1;
  return clamp01((3 - t) / 0.5);
}

function banner(c) {
  const b = game.banner;
  if (!b || pipeBusy()) return;
  const { VW, VH } = view;
  const a = bannerAlpha(b.t || 0);
  if (a <= 0) return;
  const w = Math.min(220, VW - 16);
  const y = world.LV?.room === 'swings' ? VH - 44 : 28;
  c.save();
  c.globalAlpha = a;
  if (b.yi) {
    panel(VW / 2 - w / 2, y, w, 36);
    txt(b.yi, VW / 2, y + 11, 11, '#ffd76a');
    txt(b.en, VW / 2, y + 27, 8, '#fff');
  } else {
    panel(VW / 2 - w / 2, y, w, 24);
    txt(b.en, VW / 2, y + 12, 10, '#fff');
  }
  c.restore();
}

function clearPanel() {
  if (game.state !== 'tally') return;
  const { VW, VH } = view;
  const y = 0.28 * VH;
  panel(VW / 2 - 90, y, 180, 50);
  txt('!געוואונען', VW / 2, y + 17, 14, '#ffd76a');
  txt(`Level clear! · ${game.score}`, VW / 2, y + 37, 9, '#fff');
}

/** The HUD (screen space). */
export function drawHUD(c) {
  top(c);
  signPanel();
  banner(c);
  clearPanel();
}
