// Gelka's dance studio, its story as a phase machine: the girls dance to a light tune until the
// player comes near her (or too long has passed); a letter from their school walks in, is read
// in close-up, waves the girls out of the door and follows them; Gelka cries, walks to the
// studio's sign and turns it off strip by strip while the room goes dark; then a 1-up drops and
// the big coin appears. The drawing is in rondelle.js.
import { getAudio } from '../shell/globals.js';
import { TS, view } from '../shell/screen.js';
import { cam, seams, world } from '../world/state.js';
import { FLOOR, bigShow, decoded, dropOneUp, sparkle } from './frame.js';
import { STUDIO_ART } from './scene-art.js';

export const DANCE = {
  earliest: 2.5, // the letter never comes sooner, however near the player
  tuneEvery: 0.28,
  letterFrom: 39, // column the letter starts from, behind the exit pipe
  letterStop: 2.5, // columns left of the door where it stands to be read
  letterIn: 34,
  letterOut: 40,
  read: 11.2,
  outAt: 0.6, // when the first girl leaves in the shoo, then every `outEvery`
  outEvery: 0.35,
  girlOut: 46,
  pastDoor: 1, // a column past the door's column is out of the room
  sad: 3,
  tearsPerS: 1.2,
  tearLife: 1.2,
  walk: 24,
  besideSign: 26, // she stops this far left of the sign's middle
  parts: 7,
  partEvery: 0.55,
  partDark: 0.07,
  maxDark: 0.5,
  offFor: 4.4,
  giveAt: 0.8,
};

/** The tune while they dance, one note every 0.28 s. */
export const DANCE_TUNE = [67, 71, 74, 71, 72, 76, 74, 71, 69, 72, 71, 67, 69, 66, 67, 62];

const V = '?v=3';
const LH = '?v=lh';
export const STUDIO_PICS = {
  signOn: `assets/real/rooms/rondelle/sign_on.webp${V}`,
  signOff: `assets/real/rooms/rondelle/sign_off.webp${V}`,
  letter: 'assets/real/rooms/rondelle/letter_hd.webp?v=2',
  hand: 'assets/real/rooms/rondelle/hand.webp',
  shoe: 'assets/real/rooms/rondelle/shoe.webp',
  teach: `assets/real/rooms/rondelle/gelka_teach.webp${LH}`,
  sad: `assets/real/rooms/rondelle/gelka_sad.webp${LH}`,
  reach: `assets/real/rooms/rondelle/gelka_reach.webp${LH}`,
  g0: 'assets/real/rooms/rondelle/girl0.webp',
  g1: 'assets/real/rooms/rondelle/girl1.webp',
  g2: 'assets/real/rooms/rondelle/girl2.webp',
  g3: 'assets/real/rooms/rondelle/girl3.webp',
  g4: 'assets/real/rooms/rondelle/girl4.webp',
};

const rnd = () => seams.random();

export function initDance(def) {
  return {
    phase: 'dance',
    t: 0,
    all: 0,
    tune: { i: 0, next: 0 },
    dark: 0,
    off: 0,
    oneup: false,
    girls: def.girls.map((col, i) => ({
      x: col * TS,
      home: col * TS,
      pic: `g${i}`,
      a: rnd() * 6,
      out: false,
      gone: false,
      face: 1,
    })),
    letter: { x: DANCE.letterFrom * TS, a: 0, wave: 0, face: -1 },
    px: def.gelka * TS,
    face: -1,
    tears: [],
  };
}

/**
 * The sign's rectangle in world pixels: on the back wall exactly where the wall's picture puts
 * it (the wall is drawn a screen high and slides with the camera's progress through the room),
 * or at its fixed place while that picture has not decoded. Its height follows the lit sign.
 */
export function signRect(def, L = world.LV, camX = cam.x, camY = cam.y) {
  const wall = L.def?.bgImage ? decoded(L.def.bgImage) : null;
  const on = decoded(STUDIO_PICS.signOn);
  const aspect = on ? on.naturalWidth / on.naturalHeight : STUDIO_ART.signAspect;
  if (!wall) {
    const w = 120;
    return { x: def.signX * TS, y: 14, w, h: w / aspect };
  }
  const { VW, VH } = view;
  const pw = Math.max(VW, (VH * wall.naturalWidth) / wall.naturalHeight);
  const span = L.w * TS - VW;
  const k = span > 0 ? Math.min(1, Math.max(0, camX / span)) : 0;
  const left = camX - (pw - VW) * k;
  const w = def.signFw * pw;
  return { x: left + def.signFx * pw, y: camY + def.signFy * VH, w, h: w / aspect };
}

function setPhase(st, phase) {
  st.phase = phase;
  st.t = 0;
}

function playTune(st, dt) {
  st.tune.next -= dt;
  if (st.tune.next > 0) return;
  getAudio().note(DANCE_TUNE[st.tune.i % DANCE_TUNE.length]);
  st.tune.i += 1;
  st.tune.next += DANCE.tuneEvery;
}

function playerNearGelka(st, def) {
  const P = world.P;
  return !!P && !P.dead && Math.abs(P.x + P.w / 2 - st.px) <= def.trigger * TS;
}

function shoo(st, def, dt) {
  st.letter.wave += dt;
  const door = (def.door + DANCE.pastDoor) * TS;
  st.girls.forEach((g, i) => {
    if (!g.out && st.t >= DANCE.outAt + DANCE.outEvery * i) {
      g.out = true;
      g.face = 1;
    }
    if (g.out && !g.gone) {
      g.x += DANCE.girlOut * dt;
      if (g.x > door) g.gone = true;
    }
  });
  if (st.girls.every((g) => g.gone)) setPhase(st, 'letterOut');
}

function cry(st, dt) {
  for (let i = st.tears.length - 1; i >= 0; i--) {
    const d = st.tears[i];
    d.age += dt;
    d.y += 22 * dt;
    if (d.age >= d.life) st.tears.splice(i, 1);
  }
  if (st.phase === 'sad' && rnd() < DANCE.tearsPerS * dt) {
    // Below one eye or the other, where her head is in the sad picture.
    const side = rnd() < 0.5 ? -1 : 1;
    st.tears.push({ dx: side * 4 + st.face * 3, y: 0, age: 0, life: DANCE.tearLife });
  }
}

function walkToSign(st, def, dt) {
  const s = signRect(def);
  const to = s.x + s.w / 2 - DANCE.besideSign;
  const d = to - st.px;
  st.face = d < 0 ? -1 : 1;
  const move = Math.min(Math.abs(d), DANCE.walk * dt);
  st.px += Math.sign(d) * move;
  if (Math.abs(to - st.px) <= 2) {
    setPhase(st, 'off');
    st.face = 1;
  }
}

function signOff(st) {
  const due = Math.min(DANCE.parts, Math.floor(st.t / DANCE.partEvery + 1e-9));
  while (st.off < due) {
    st.off += 1;
    st.dark = Math.min(DANCE.maxDark, DANCE.partDark * st.off);
    getAudio().sfx('click');
  }
  if (st.off >= DANCE.parts && st.t > DANCE.offFor) setPhase(st, 'end');
}

function theEnd(st) {
  st.face = -1;
  if (st.oneup || st.t < DANCE.giveAt) return;
  st.oneup = true;
  sparkle(st.px, FLOOR - 90, 10);
  bigShow();
  dropOneUp(st.px - 7, 72, -40, -80);
}

export function stepDance(st, dt, def) {
  st.t += dt;
  st.all += dt;
  for (const g of st.girls) g.a += dt;
  const audio = getAudio();
  cry(st, dt);
  switch (st.phase) {
    case 'dance':
      playTune(st, dt);
      if ((playerNearGelka(st, def) && st.t > DANCE.earliest) || st.t > def.maxDance) {
        setPhase(st, 'letterIn');
        audio.sfx('door');
      }
      break;
    case 'letterIn': {
      const stop = (def.door - DANCE.letterStop) * TS;
      st.letter.a += dt;
      st.letter.x = Math.max(stop, st.letter.x - DANCE.letterIn * dt);
      if (st.letter.x <= stop) setPhase(st, 'read');
      break;
    }
    case 'read':
      st.letter.wave += dt;
      if (st.t >= DANCE.read) {
        setPhase(st, 'shoo');
        audio.sfx('whoosh');
      }
      break;
    case 'shoo':
      shoo(st, def, dt);
      break;
    case 'letterOut':
      st.letter.face = 1;
      st.letter.a += dt;
      st.letter.x += DANCE.letterOut * dt;
      if (st.letter.x > (def.door + DANCE.pastDoor) * TS) {
        setPhase(st, 'sad');
        audio.sfx('door');
      }
      break;
    case 'sad':
      if (st.t >= DANCE.sad) setPhase(st, 'walk');
      break;
    case 'walk':
      walkToSign(st, def, dt);
      break;
    case 'off':
      signOff(st);
      break;
    case 'end':
      theEnd(st);
      break;
  }
}

/** Whether the letter is in the room (walking, read or waving). */
export const letterShown = (st) => ['letterIn', 'read', 'shoo', 'letterOut'].includes(st.phase);
