// After the closing film: the menorah fully lit, the whole family jumping for joy, confetti.
import { CHARS } from '../shell/characters.js';
import { getAudio } from '../shell/globals.js';
import { SCENES, go, shell } from '../shell/scenes.js';
import { getCtx, view } from '../shell/screen.js';
import { nightBackdrop, starSky } from '../shell/sky.js';
import { txt } from '../shell/text.js';
import { famOn, save } from '../meta/save.js';
import { FX, seams } from '../world/state.js';
import { stepEffects } from '../world/effects.js';
import { drawMenorahAt } from '../world/draw/helpers.js';
import { charPic, pressed, standPic } from './common.js';

export const ENDING_WAIT = 2;
const BURST = 90;
const BURST_BELOW = 30;
const COLOURS = ['#ffd76a', '#ff5a4f', '#5ad1ff', '#7dff9a', '#ff9ad5', '#fff'];

const rnd = (a, b) => a + seams.random() * (b - a);

/** n pieces of confetti thrown up from across the top of the screen. */
export function confettiBurst(n = BURST) {
  for (let i = 0; i < n; i++) {
    FX.push({
      type: 'confetti',
      x: rnd(0, view.VW),
      y: rnd(-20, 0.3 * view.VH),
      vx: rnd(-40, 40),
      vy: rnd(-90, -10),
      rot: rnd(0, 6.28),
      t: 0,
      life: rnd(5, 9),
      col: COLOURS[i % COLOURS.length],
    });
  }
}

// The confetti's fall, wrapping from the bottom back to the top; a new burst when it thins out.
export function confettiStep(dt) {
  stepEffects(dt);
  for (const f of FX) if (f.y > view.VH + 4) f.y -= view.VH + 8;
  if (FX.length < BURST_BELOW) confettiBurst();
}

function drawConfetti(c) {
  for (const f of FX) {
    c.save();
    c.translate(f.x, f.y);
    c.rotate(f.rot || 0);
    c.fillStyle = f.col || '#ffd76a';
    c.fillRect(-2, -1, 4, 2);
    c.restore();
  }
}

function leave() {
  if (shell.sceneT < ENDING_WAIT) return;
  go(famOn() && save.fam.done ? 'famtotals' : 'map');
}

SCENES.ending = {
  enter() {
    const audio = getAudio();
    audio.stopTrack(1.5);
    audio.startMusic('title');
    FX.length = 0;
    confettiBurst();
  },
  draw(dt) {
    const p = pressed();
    if (p.A || p.start) leave();
    if (shell.scene !== 'ending') return;
    confettiStep(dt);
    const { VW, VH } = view;
    const c = getCtx();
    const t = shell.tNow;
    starSky();
    nightBackdrop(0.55);
    const w = Math.min(0.5 * VW, 220);
    if (c)
      drawMenorahAt(VW / 2 - w / 2, 0.05 * VH, w, Math.min(9, Math.floor(3 * shell.sceneT) + 1));
    const y = 0.56 * VH;
    txt('!א פריילעכן חנוכה', VW / 2, y, 18, '#ffe27a', 'center', { outline: 4 });
    txt('You saved the Beis Hamikdash! · World 1 complete', VW / 2, y + 18, 8, '#fff', 'center', {
      weight: 500,
    });
    if (!famOn()) {
      txt(`Your gelt: $${save.gelt}`, VW / 2, y + 30, 9, '#ffe27a', 'center', { outline: 2 });
    }
    const sp = Math.min(32, (VW - 40) / CHARS.length);
    CHARS.forEach((ch, i) => {
      const x = VW / 2 + (i - (CHARS.length - 1) / 2) * sp;
      const feet = VH - 4 - 8 * Math.abs(Math.sin(5 * t + i));
      standPic(charPic(ch.id, 'jump'), x, feet, 26);
    });
    if (c) drawConfetti(c);
  },
  tap() {
    leave();
  },
};
