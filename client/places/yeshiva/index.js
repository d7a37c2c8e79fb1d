// The yeshiva classroom behind the door of 359: a walkable room where the father gives a shiur
// from the stage, the students around a U of tables, the lesson heard from his place with
// Yiddish subtitles, a big coin after the first 20 seconds, and the door back to the street.
import { definePlace } from '../three/frame.js';
import { lampsNamed, mergeLamps } from '../three/soft.js';
import { COIN, SHIUR, SOLIDS, START, WALK } from './data.js';
import { buildDesk } from './desk.js';
import { buildFurniture, setClock } from './furniture.js';
import { lessonGraph, subtitleOverlay, tickSubtitles } from './lesson.js';
import { buildRoom, envScene } from './room.js';
import { coinDue, eyeAt, throughDoor } from './rules.js';
import { buildStudents, tickStudents } from './students.js';
import { buildTeacher, closeTeacher, tickTeacher, tryPlay } from './teacher.js';

const HINT_SECS = 6;
const CLOCK_EVERY = 0.5;
const SOFT_LAMP = 0.9;

function openingHint(isTouch) {
  const keys = isTouch
    ? '⬆ ⬇ walk · ⬅ ➡ turn (arrows bottom-left)'
    : '↑ ↓ walk · ← → turn · Esc: exit';
  return (
    `<div style="font:20px 'Suez One',serif;color:#ffd76a">ישיבה · 359 Quillan</div>` +
    `<div dir="rtl">טאטי זאגט א שיעור — גיי צו און הער</div>` +
    `<div style="font-size:14px">${keys}</div>`
  );
}

const TAP_HTML =
  '<div style="font-size:46px;line-height:1.2">🔊</div>' +
  '<div dir="rtl">טאפ צו הערן דעם שיעור</div>' +
  '<div style="font-size:15px">Tap to hear the shiur</div>';

function build(S, kit) {
  kit.solids.push(...SOLIDS.map((r) => r.slice()));
  buildRoom(S, kit);
  const furniture = buildFurniture(S, kit);
  buildDesk(S, kit);
  const students = buildStudents(S, kit);
  const teacher = buildTeacher(S, kit);
  S.people = students.people;
  Object.assign(S.place, {
    hands: furniture.hands,
    clockT: 0,
    teacher,
    own: [...furniture.own, ...students.own],
    subs: subtitleOverlay(S, kit),
  });
  // A press on the canvas or the pad asks the film to play again, if it was refused.
  kit.on(kit.overlay, 'pointerdown', () => tryPlay(teacher.video), true);
  kit.showHint(openingHint(kit.isTouch), HINT_SECS);
}

function tick(S, dt) {
  if (throughDoor(S.x, S.z, S.inp.f, S.yaw)) {
    S.close();
    return;
  }
  const P = S.place;
  tickStudents(S.people, S.t);
  tickTeacher(P.teacher, S);
  P.clockT += dt;
  if (P.clockT >= CLOCK_EVERY) {
    P.clockT = 0;
    setClock(P.hands);
  }
}

const place = definePlace({
  name: 'classroom',
  overlayId: 'yclass',
  hook: '__yeshiva',
  folder: 'yeshiva',
  exposure: 1.05,
  far: 60,
  background: 0x9fb3c8,
  envBlur: 0.03,
  envIntensity: 0.55,
  shadowLift: 0.003,
  hintTop: '20%',
  exit: { html: '🚪 ארויס · Exit', aria: 'Exit' },
  tap: { html: TAP_HTML, when: () => true },
  keyResumes: 'overlay',
  walk: { ...WALK, start: { ...START }, eye: (S) => eyeAt(S.x, S.z), third: false },
  envScene,
  build,
  // Drawn in software, the three lamps over the middle line light the room as one.
  soft: (S) => mergeLamps(lampsNamed(S.scene, 'lamp'), SOFT_LAMP),
  tick,
  coin: {
    when: (S) => coinDue(S.t, !!S.coin),
    opts: { id: COIN.id, x: COIN.x, y: COIN.y, z: COIN.z, size: COIN.size, lightI: COIN.lightI },
    bodyY: 1.0,
  },
  sound: {
    file: SHIUR,
    warn: 'shiur',
    graph: (ctx, out) => lessonGraph(ctx, out),
    startWhen: () => true,
    levelGain: 6,
    levelEase: 0.2,
  },
  soundTick: (S) => tickSubtitles(S, S.place.subs),
  close(S) {
    const P = S.place;
    if (P.teacher) closeTeacher(P.teacher);
    for (const m of P.own || []) m.dispose();
  },
});

export const openClass = (o) => place.open(o);
export const isOpen = () => place.isOpen();
