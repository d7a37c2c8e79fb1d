// The place's own listeners: keys on the window in the capture phase (the game's input layer
// sees none of them while a place is open), focus loss, resize, drag to look on the canvas and
// the fingers on the arrow pad. bindInput returns the function that removes them all.
import { clamp, padValues } from './walk.js';

const NO_DEFAULT = new Set(['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Space']);
const LOOK_TOUCH = 0.006;
const LOOK_MOUSE = 0.004;

/**
 * S: the place state. h: { win, canvas, pad (buildPad's record or null), pitchMin, pitchMax,
 * close(), toggleView() (or null), wake(fromKey), resize(), key(S, e) (the place's own) }.
 */
export function bindInput(S, h) {
  const off = [];
  const on = (target, type, fn, opts) => {
    target.addEventListener(type, fn, opts);
    off.push(() => target.removeEventListener(type, fn, opts));
  };

  on(
    h.win,
    'keydown',
    (e) => {
      e.stopPropagation();
      if (!S.alive) return;
      if (e.code === 'Escape') {
        e.preventDefault();
        h.close();
        return;
      }
      if (NO_DEFAULT.has(e.code)) e.preventDefault();
      S.keys[e.code] = true;
      if (e.code === 'KeyV' && !e.repeat && h.toggleView) h.toggleView();
      h.wake(true);
      if (h.key) h.key(S, e);
    },
    true,
  );
  on(
    h.win,
    'keyup',
    (e) => {
      e.stopPropagation();
      if (NO_DEFAULT.has(e.code)) e.preventDefault();
      delete S.keys[e.code];
    },
    true,
  );

  const fingers = new Map();
  const padUpdate = () => {
    const r = padValues([...fingers.values()]);
    S.pad.f = r.f;
    S.pad.t = r.t;
    if (h.pad) h.pad.light(r.lit);
  };
  on(h.win, 'blur', () => {
    for (const k of Object.keys(S.keys)) delete S.keys[k];
    fingers.clear();
    padUpdate();
  });
  on(h.win, 'resize', h.resize);

  // Drag to look: any pointer pressed on the canvas itself.
  const looks = new Map();
  on(h.canvas, 'pointerdown', (e) => {
    h.wake(false);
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
      h.wake(false);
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
    for (const f of off) f();
    off.length = 0;
  };
}
