/* global ZT */
// The short journey every engine plays: the title with its fonts in, the menus by keyboard to
// level 1-1 (the choice saved), a run to the right, down a pipe into its room, the classroom
// opened through the door of 359, its WebGL context lost and the place closed with Escape, and
// the film started by its page address and skipped to its card. The level and the places are
// stepped by hand (the game's and the places' clocks held), so a slow engine on a busy machine
// plays the same journey.
import { FINALE_MODULE } from '../e2e/harness.mjs';

// Each step: run(d, { origin, look(label) }) with d the engine's handle (engines.mjs); the
// runner takes a screenshot after each step, look() one within it.

// Functions below run in the page (their source is sent): only their argument comes from here.

/** Steps the held level until cond (source over ZT) holds; -1 when max steps did not bring it. */
const stepUntil = ({ cond, max }) => {
  const ok = new Function('ZT', `return (${cond});`);
  for (let k = 0; k < max; k++) {
    if (ok(ZT)) return k;
    ZT.step(1);
  }
  return ok(ZT) ? max : -1;
};

/** Steps the open place (or film) until cond (source over the page) holds, drawn at the end. */
const placeUntil = ({ cond, max }) => {
  const ok = new Function(`return (${cond});`);
  for (let k = 0; k <= max; k++) {
    const p = window.ZTPlaceClock?.place;
    let yes = false;
    try {
      yes = !!ok();
    } catch {
      /* not yet */
    }
    if (yes) {
      if (p?.alive()) p.draw();
      return k;
    }
    if (!p?.alive()) return -1;
    p.step(1, 1 / 60);
  }
  return -1;
};

async function until(d, cond, what, max = 900) {
  const n = await d.run(stepUntil, { cond, max });
  if (n < 0) {
    const at = await d.run(() => JSON.stringify([ZT.scene, ZT.LV?.room, ZT.P.x, ZT.P.y]));
    throw new Error(`${what}: not within ${max} steps (scene, room, x, y: ${at})`);
  }
  return n;
}

async function placeStepUntil(d, cond, what, max = 3600) {
  const n = await d.run(placeUntil, { cond, max });
  if (n < 0) throw new Error(`${what}: not within ${max} place steps`);
  return n;
}

/** Holds a key while stepping the level until cond holds, then lets it go. */
async function holdUntil(d, code, cond, what, max) {
  await d.keyDown(code);
  try {
    return await until(d, cond, what, max);
  } finally {
    await d.keyUp(code);
    await d.run(() => ZT.step(1));
  }
}

/** Presses a key in a menu once the scene has settled, and waits for the next scene. */
async function menuKey(d, code, from) {
  await d.until((s) => ZT.scene === s && ZT.shell.sceneT > 0.5, from, `on ${from}`);
  await d.press(code);
  return d.until((s) => ZT.scene !== s && ZT.scene, from, `off ${from}`, 20000);
}

// Every texture of the open 3D place has its picture (a failed one is a failed request).
const PLACE_PICTURES = (hook) => {
  const S = window[hook]?.S;
  if (!S?.scene) return false;
  let waiting = 0;
  S.scene.traverse((o) => {
    for (const m of [].concat(o.material || [])) {
      for (const v of Object.values(m)) if (v?.isTexture && !v.image) waiting++;
    }
  });
  return waiting === 0;
};

export const STEPS = [
  {
    name: 'title',
    what: 'boots to the title with its fonts in',
    async run(d, { origin }) {
      await d.goto(`${origin}/`);
      await d.until(() => window.ZT?.scene === 'title', null, 'the title', 60000);
      // The five faces (Rubik and Suez One, Hebrew and Latin, and the emoji) all loaded, none
      // failed.
      const fonts = await d.until(
        () =>
          document.fonts.status === 'loaded' &&
          [...document.fonts].every((f) => f.status === 'loaded') &&
          [...document.fonts].map((f) => `${f.family.replace(/"/g, '')} ${f.unicodeRange}`),
        null,
        'the fonts in',
      );
      if (fonts.length !== 5) throw new Error(`fonts: ${fonts.join(' | ')}`);
    },
  },
  {
    name: 'menus',
    what: 'Play through the menus by keyboard to level 1-1, the choice saved',
    async run(d) {
      const seen = ['title'];
      while (seen.at(-1) !== 'level' && seen.length < 8) {
        // The intro card goes on by itself; a key there may come too late to matter.
        // The level is held the moment it comes: it moves only when stepped from here on.
        if (seen.at(-1) === 'intro') {
          const next = () => {
            if (ZT.scene === 'level') ZT.hold(true, 5);
            return ZT.scene !== 'intro' && ZT.scene;
          };
          seen.push(await d.until(next, null, 'off intro'));
        } else seen.push(await menuKey(d, 'Enter', seen.at(-1)));
      }
      const where = await d.run(() => [ZT.scene, ZT.LV?.name]);
      if (where.join() !== 'level,1-1') throw new Error(`reached ${where} by ${seen.join(' > ')}`);
      // The choice of player was written to the browser's storage.
      const saved = await d.run(() => JSON.parse(localStorage.getItem('zt2_save') || 'null'));
      if (!saved) throw new Error('nothing saved');
    },
  },
  {
    name: 'run',
    what: 'runs right',
    async run(d) {
      const x0 = await d.run(() => ZT.P.x);
      await holdUntil(d, 'ArrowRight', `ZT.P.x >= ${x0 + 64}`, 'ran 4 tiles right', 300);
      await d.run(() => ZT.step(20));
    },
  },
  {
    name: 'pipe',
    what: "goes down a pipe into its room and sees the room's title",
    async run(d) {
      // Onto the first pipe of 1-1, then down.
      await d.run(() => {
        const p = ZT.LV.pipes.find((q) => q.x === 15);
        Object.assign(ZT.P, {
          x: (p.x + p.w / 2) * 16 - ZT.P.w / 2,
          y: p.y * 16 - ZT.P.h,
          vx: 0,
          vy: 0,
        });
        ZT.step(2);
      });
      await holdUntil(d, 'ArrowDown', '!!ZT.LV.room', 'into the room', 300);
      const room = await d.run(() => [ZT.LV.room, ZT.game.banner?.en]);
      if (room[0] !== 'sedra' || !room[1]) throw new Error(`in ${room}`);
      await until(d, '!ZT.travel.pipe', 'out of the pipe');
    },
  },
  {
    name: 'classroom',
    what: 'opens the classroom from the street, loses its WebGL context, closes with Escape',
    async run(d, { look }) {
      // The turn-around box of the Quillan street, hit from below; the door of 359 behind it.
      await d.run(() => {
        window.ZTPlaceClock ||= { held: false, place: null };
        window.ZTPlaceClock.held = true;
        ZT.loadLevel(3);
        ZT.go('level');
        ZT.ENTS.length = 0;
        Object.assign(ZT.P, { x: 70.5 * 16 - ZT.P.w / 2, y: 192 - ZT.P.h, vx: 0, vy: 0 });
        ZT.step(2);
      });
      await holdUntil(d, 'KeyZ', '!!ZT.flip', 'the box hit', 60);
      await until(d, '!ZT.flip', 'the street turned');
      await d.run(() => {
        const door = ZT.LV.def.door;
        Object.assign(ZT.P, { x: (door.x0 + door.x1) / 2 - ZT.P.w / 2, vx: 0 });
        ZT.step(2);
      });
      await holdUntil(d, 'ArrowUp', 'ZT.scene !== "level"', 'in at the door', 300);
      await d.until(() => window.__yeshiva?.S?.renderer, null, 'the classroom open', 60000);
      await d.until(PLACE_PICTURES, '__yeshiva', 'the pictures in', 60000);
      await placeStepUntil(d, 'window.__yeshiva.S.t > 1', 'a second in the classroom');
      await look('inside');
      // The engine takes its WebGL context back (as browsers do under pressure): the place goes
      // on without drawing, and still closes.
      await d.run(() => {
        window.__yeshiva.S.renderer.getContext().getExtension('WEBGL_lose_context').loseContext();
        window.ZTPlaceClock.place.step(30, 1 / 60, true);
      });
      await d.press('Escape');
      await d.until(
        () => !window.__yeshiva?.S && !document.getElementById('yclass') && ZT.scene === 'level',
        null,
        'back on the street',
      );
      await until(d, '!ZT.door', 'the door closed behind');
    },
  },
  {
    name: 'film',
    what: 'starts the film by its page address and skips it to the card',
    async run(d, { origin, look }) {
      await d.goto(`${origin}/?finale=1`);
      await d.run(() => {
        window.ZTPlaceClock ||= { held: false, place: null };
        window.ZTPlaceClock.held = true;
      });
      await d.until(
        (url) => {
          if (!window.__film) import(url).then((m) => (window.__film = m));
          return window.__film?.filmProbe.state()?.ready === true;
        },
        FINALE_MODULE,
        'the film ready',
        60000,
      );
      // It waits for a tap; the tap starts it; a key skips it; its clock runs to the card.
      await placeStepUntil(d, "window.__film.filmProbe.state().phase === 'waiting'", 'waiting');
      await look('waiting');
      const [w, h] = await d.run(() => [innerWidth, innerHeight]);
      await d.click(w / 2, h / 2);
      // The tap wakes the sound first, and the film begins once it is awake or has been waited
      // for long enough (an engine without a sound device never wakes it).
      await d.run(() => window.ZTPlaceClock.place.step(40, 1 / 60));
      await d.until(() => window.__film.filmProbe.state().phase === 'playing', null, 'playing');
      await d.press('Escape');
      await placeStepUntil(d, 'window.__film.filmProbe.state().t >= 47.6', 'skipped', 5);
      await placeStepUntil(
        d,
        "window.__film.filmProbe.state().phase === 'card' && " +
          "getComputedStyle(document.querySelector('[data-role=card]')).opacity === '1'",
        'the card',
        600,
      );
    },
  },
];
