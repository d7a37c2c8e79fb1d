// The pointers of a 3D place: drag to look on the canvas and the fingers on the arrow pad. Keys,
// focus loss, resizing and waking the audio on a press are the host's; these listeners are made
// through it too (ctx.on), so closing removes them.
import { clamp, padValues } from './walk.js';

/** What the game never sees while a 3D place is open, nor the page scrolls by. */
export const NO_DEFAULT = new Set([
  'ArrowUp',
  'ArrowDown',
  'ArrowLeft',
  'ArrowRight',
  'Space',
  'Escape',
]);
const LOOK_TOUCH = 0.006;
const LOOK_MOUSE = 0.004;

/**
 * S: the place state. h: { on (the host's ctx.on), canvas, pad (buildPad's record or null),
 * pitchMin, pitchMax }. Returns `lift()`, which lets go of every finger (focus lost).
 */
export function bindPointers(S, h) {
  const { on } = h;
  const fingers = new Map();
  const padUpdate = () => {
    const r = padValues([...fingers.values()]);
    S.pad.f = r.f;
    S.pad.t = r.t;
    if (h.pad) h.pad.light(r.lit);
  };

  // Drag to look: any pointer pressed on the canvas itself.
  const looks = new Map();
  on(h.canvas, 'pointerdown', (e) => {
    try {
      h.canvas.setPointerCapture(e.pointerId);
    } catch {
      /* a synthetic pointer cannot be captured */
    }
    looks.set(e.pointerId, {
      x: e.clientX,
      y: e.clientY,
      k: e.pointerType === 'touch' ? LOOK_TOUCH : LOOK_MOUSE,
    });
  });
  on(h.canvas, 'pointermove', (e) => {
    const l = looks.get(e.pointerId);
    if (!l) return;
    const dx = e.clientX - l.x;
    const dy = e.clientY - l.y;
    l.x = e.clientX;
    l.y = e.clientY;
    S.yaw -= dx * l.k;
    S.pitch = clamp(S.pitch - dy * l.k, h.pitchMin, h.pitchMax);
    S.lastLook = S.t;
  });
  for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
    on(h.canvas, type, (e) => looks.delete(e.pointerId));
  }
  on(h.canvas, 'contextmenu', (e) => e.preventDefault());

  if (h.pad) {
    const el = h.pad.pad;
    const where = (e) => {
      const r = el.getBoundingClientRect();
      return { x: (e.clientX - r.left) / r.width - 0.5, y: (e.clientY - r.top) / r.height - 0.5 };
    };
    on(el, 'pointerdown', (e) => {
      e.preventDefault();
      e.stopPropagation();
      try {
        el.setPointerCapture(e.pointerId);
      } catch {
        /* a synthetic pointer cannot be captured */
      }
      fingers.set(e.pointerId, where(e));
      padUpdate();
    });
    on(el, 'pointermove', (e) => {
      if (!fingers.has(e.pointerId)) return;
      fingers.set(e.pointerId, where(e));
      padUpdate();
    });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
      on(el, type, (e) => {
        if (fingers.delete(e.pointerId)) padUpdate();
      });
    }
  }

  return () => {
    fingers.clear();
    padUpdate();
  };
}
