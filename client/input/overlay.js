// The on-screen pad in the page: placing its pieces, tracking fingers on its two zones, showing
// the held buttons, and deciding when it shows. Without a document every DOM step is skipped.
import { emit, press } from './buttons.js';
import { leftCluster, touchButtons, touchLayout } from './touch.js';

const TOUCH_BTNS = ['left', 'right', 'up', 'down', 'A', 'B', 'X', 'Y'];
const FACES = ['X', 'Y', 'A', 'B'];
const START_HOLD_MS = 90;

/** Whether the pad shows: a manual override wins; else the setting, with `auto` meaning touch. */
export function padShown(s, cfg) {
  if (s.override) return s.override === 'shown';
  if (cfg.show === 'on') return true;
  return cfg.show === 'auto' && s.touchSeen && Object.keys(s.known).length === 0;
}

export function createOverlay(s, cfg, { win = null, doc = null } = {}) {
  const el = {};
  const pointers = new Map();
  let layout = null;
  let built = false;

  function place(node, x, y, r) {
    if (!node) return;
    Object.assign(node.style, {
      left: `${x - r}px`,
      top: `${y - r}px`,
      width: `${2 * r}px`,
      height: `${2 * r}px`,
    });
  }

  function relayout() {
    if (!win) return;
    layout = touchLayout(win.innerWidth, win.innerHeight, cfg);
    if (!built) return;
    place(el.zoneL, layout.zoneL.x, layout.zoneL.y, layout.zoneL.r);
    place(el.zoneR, layout.zoneR.x, layout.zoneR.y, layout.zoneR.r);
    place(el.dpad, layout.dpad.x, layout.dpad.y, layout.dpad.r);
    for (const f of FACES) {
      const b = layout.btn[f];
      place(el[f], b.x, b.y, b.r);
      if (el[f]) el[f].style.fontSize = `${0.9 * b.r}px`;
    }
  }

  function applyVisibility() {
    const shown = padShown(s, cfg);
    if (el.pad) {
      el.pad.style.display = shown ? 'block' : 'none';
      el.pad.style.setProperty('--op', String(cfg.opacity));
    }
    if (el.keys) {
      el.keys.style.display = s.touchSeen || Object.keys(s.known).length ? 'block' : 'none';
      el.keys.classList.toggle('on', shown);
    }
    return shown;
  }

  // Recomputes the touch buttons from every live finger together.
  function refresh() {
    if (!layout) relayout();
    if (!layout) return;
    const now = touchButtons(layout, pointers.values());
    for (const b of TOUCH_BTNS) press(s, 'touch', b, now[b]);
    if (el.dpad) {
      const dir = (now.up ? 'u' : '') + (now.down ? 'd' : '') + (now.left ? 'l' : '');
      el.dpad.dataset.dir = dir + (now.right ? 'r' : '');
    }
    for (const f of FACES) el[f]?.classList.toggle('on', now[f]);
  }

  function wireZone(zone) {
    if (!zone) return;
    const track = (e) => pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
    zone.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      try {
        zone.setPointerCapture(e.pointerId);
      } catch {
        /* refused capture: the pointer is still tracked */
      }
      track(e);
      s.lastSource = 'touch';
      emit(s, 'any', 'touch');
      refresh();
    });
    zone.addEventListener('pointermove', (e) => {
      if (!pointers.has(e.pointerId)) return;
      track(e);
      refresh();
    });
    const drop = (e) => {
      if (pointers.delete(e.pointerId)) refresh();
    };
    for (const ev of ['pointerup', 'pointercancel', 'lostpointercapture']) {
      zone.addEventListener(ev, drop);
    }
    zone.addEventListener('contextmenu', (e) => e.preventDefault());
  }

  function build() {
    if (!doc || built) return;
    const $ = (id) => doc.getElementById(id);
    Object.assign(el, {
      pad: $('pad'),
      zoneL: $('zoneL'),
      zoneR: $('zoneR'),
      dpad: $('dpad'),
      X: $('bX'),
      Y: $('bY'),
      A: $('bA'),
      B: $('bB'),
      start: $('bStart'),
      keys: $('bKeys'),
    });
    built = true;
    wireZone(el.zoneL);
    wireZone(el.zoneR);
    el.start?.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      e.stopPropagation();
      press(s, 'touch', 'start', true);
      s.lastSource = 'touch';
      setTimeout(() => (s.touch.start = false), START_HOLD_MS);
    });
    el.pad?.addEventListener('touchmove', (e) => e.preventDefault(), { passive: false });
    relayout();
    applyVisibility();
  }

  function toggleKeys() {
    s.override = padShown(s, cfg) ? 'hidden' : 'shown';
    applyVisibility();
    return s.override;
  }

  function seeTouch() {
    if (s.touchSeen) return;
    s.touchSeen = true;
    applyVisibility();
  }

  // What the pad covers on the left while it shows in a level, or null when it does not show.
  function leftCover() {
    if (!padShown(s, cfg)) return null;
    if (!layout) relayout();
    return layout ? leftCluster(layout) : null;
  }

  return { build, relayout, applyVisibility, toggleKeys, seeTouch, leftCover, pointers };
}
