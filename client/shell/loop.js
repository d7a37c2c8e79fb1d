// The one frame loop. Stepped scenes (the level, the places' waiting scenes) advance in fixed
// 1/60 s steps, at most five per frame, and drop what is left beyond that so a slow device runs
// slower instead of jumping ahead. Menu scenes run once per frame inside their draw.
import { getInput } from './globals.js';
import { SCENES, shell } from './scenes.js';
import { getCtx, setScale } from './screen.js';

export const STEP = 1 / 60;
export const MAX_STEPS = 5;
const MAX_DT = 0.25;

export const loop = { acc: 0, last: null, running: false };

/** One frame of `dt` seconds: steps or menu logic, then drawing. */
export function runFrame(dt, ctx = getCtx()) {
  const name = shell.scene;
  const data = shell.sceneData;
  const sc = SCENES[name];
  const input = getInput();
  if (sc && sc.update) {
    loop.acc += dt;
    let n = 0;
    let changed = false;
    while (loop.acc >= STEP && n < MAX_STEPS) {
      input?.poll();
      sc.update(STEP);
      shell.sceneT += STEP;
      loop.acc -= STEP;
      n++;
      if (shell.scene !== name || shell.sceneData !== data) {
        loop.acc = 0;
        changed = true;
        break;
      }
    }
    if (loop.acc > MAX_STEPS * STEP) loop.acc = 0;
    shell.hits.length = 0;
    setScale(ctx);
    if (!changed) {
      if (sc.draw) sc.draw(dt);
    } else {
      input?.clear();
      const next = SCENES[shell.scene];
      if (next && next.draw) next.draw(0);
    }
  } else {
    input?.poll();
    shell.hits.length = 0;
    shell.tNow += dt;
    shell.sceneT += dt;
    setScale(ctx);
    if (sc && sc.draw) sc.draw(dt);
    loop.acc = 0;
  }
}

/** Seconds since the previous frame, capped; 0 on the first frame. */
export function frameDt(nowMs) {
  const dt = loop.last === null ? 0 : Math.min(MAX_DT, Math.max(0, (nowMs - loop.last) / 1000));
  loop.last = nowMs;
  return dt;
}

/** Starts the loop; `raf` and `now` are seams. Every frame runs inside a guard. */
export function startLoop({
  raf = (f) => requestAnimationFrame(f),
  now = () => performance.now(),
} = {}) {
  if (loop.running) return;
  loop.running = true;
  const frame = () => {
    try {
      runFrame(frameDt(now()));
    } catch (e) {
      console.error(e);
    }
    raf(frame);
  };
  raf(frame);
}
