// What a 3D place lays in the host's layer: its canvas, the shared button look, the hint box and,
// on touch devices, the arrow pad. The layer itself and the tap-to-hear layer are the host's.

const BUTTON_CSS =
  'position:absolute;z-index:3;border:2px solid rgba(255,255,255,.6);' +
  'background:rgba(60,36,20,.62);color:#fff;font:bold 14px Rubik,"ZT Emoji",sans-serif;' +
  'border-radius:16px;padding:6px 12px;cursor:pointer;touch-action:none;user-select:none;';
const INSET = (side, px) => `calc(${px}px + env(safe-area-inset-${side}, 0px))`;

/** Whether the browser reports touch. */
export function touchDevice(win = window) {
  return 'ontouchstart' in win || (win.navigator && win.navigator.maxTouchPoints > 0);
}

/** Sets a style record on an element. */
function style(el, css) {
  for (const [k, v] of Object.entries(css)) el.style[k] = v;
  return el;
}

/**
 * Fills the host's layer. o: { hintTop, hintHidden }. Returns the elements (the layer as
 * `overlay`, the host's tap layer as `tap`) and `button(html, css, onPress, aria)`, which adds a
 * button that takes its press for itself.
 */
export function buildOverlay(ctx, o) {
  const { doc, layer } = ctx;
  const canvas = doc.createElement('canvas');
  canvas.style.cssText = 'position:absolute;inset:0;width:100%;height:100%;display:block;';
  layer.appendChild(canvas);

  const hint = doc.createElement('div');
  hint.style.cssText =
    `position:absolute;left:50%;top:${o.hintTop};transform:translateX(-50%);z-index:3;` +
    'background:rgba(60,36,20,.78);color:#ffe9a8;border:2px solid #d9a935;border-radius:14px;' +
    'font:600 15px Rubik,"ZT Emoji",sans-serif;' +
    'padding:8px 16px;pointer-events:none;text-align:center;' +
    'transition:opacity 1s;white-space:nowrap;opacity:0;';
  if (o.hintHidden) hint.style.display = 'none';
  layer.appendChild(hint);

  const button = (html, css, onPress, aria) =>
    style(ctx.button(html, BUTTON_CSS, onPress, aria), css || {});

  return { overlay: layer, canvas, hint, tap: ctx.tap, button };
}

/** The exit button's place: top left, inside the safe area. */
export const EXIT_CSS = { left: INSET('left', 10), top: INSET('top', 8) };

const ARROWS = [
  ['up', '▲', 'left:33%;top:0'],
  ['down', '▼', 'left:33%;bottom:0'],
  ['left', '◀', 'left:0;top:33%'],
  ['right', '▶', 'right:0;top:33%'],
];

/** The arrow pad at the bottom left: the pad takes the fingers, the arrows only show. */
export function buildPad(doc, overlay) {
  const pad = doc.createElement('div');
  pad.style.cssText =
    `position:absolute;z-index:3;left:${INSET('left', 16)};bottom:${INSET('bottom', 16)};` +
    'width:min(190px,44vh);height:min(190px,44vh);touch-action:none;';
  const keys = {};
  for (const [name, glyph, pos] of ARROWS) {
    const k = doc.createElement('div');
    k.style.cssText =
      `position:absolute;${pos};width:34%;height:34%;border-radius:18px;` +
      'border:2px solid #fff;background:rgba(20,20,20,.45);color:#fff;font-size:30px;' +
      'display:flex;align-items:center;justify-content:center;pointer-events:none;' +
      'box-sizing:border-box;';
    k.textContent = glyph;
    pad.appendChild(k);
    keys[name] = k;
  }
  overlay.appendChild(pad);
  return {
    pad,
    light(lit) {
      for (const [name, k] of Object.entries(keys)) {
        k.style.background = lit[name] ? 'rgba(255,200,40,.55)' : 'rgba(20,20,20,.45)';
      }
    },
  };
}
