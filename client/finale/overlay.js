// What the film lays in its layer over the page: the canvas, the skip mark in the top-right
// corner, the "▶" that waits for the first tap, and the end card with replay and on to the
// ending. The card fades in on the places' clock, so a held clock holds the fade too.

/** What the film's layer adds to the host's: its own depth over the page, 30. */
export const LAYER_CSS = 'z-index:30;';
/** How long the card takes to fade in, in seconds of place time. */
export const CARD_FADE_S = 1.6;

const CSS = {
  canvas: 'position:absolute;left:0;top:0;width:100%;height:100%;display:block',
  skip:
    'position:absolute;top:max(14px,env(safe-area-inset-top));right:max(16px,env(safe-area-inset-right));' +
    'width:52px;height:52px;border-radius:50%;border:1.5px solid rgba(255,236,200,.45);' +
    'background:rgba(20,12,6,.35);color:rgba(255,240,214,.9);font-size:22px;line-height:1;' +
    'display:flex;align-items:center;justify-content:center;cursor:pointer;padding:0',
  wait:
    'position:absolute;inset:0;display:none;align-items:center;justify-content:center;' +
    'background:rgba(0,0,0,.45);cursor:pointer',
  play:
    'width:120px;height:120px;border-radius:50%;border:3px solid rgba(255,226,160,.9);' +
    'background:rgba(30,18,6,.55);color:#ffe2a0;font-size:56px;display:flex;align-items:center;' +
    'justify-content:center;padding-left:8px;box-sizing:border-box;' +
    "font-family:'Segoe UI Symbol','DejaVu Sans',sans-serif",
  card:
    'position:absolute;inset:0;display:none;opacity:0;' +
    'background:radial-gradient(ellipse at 50% 60%,rgba(10,6,2,.15) 0%,rgba(10,6,2,.72) 100%)',
  row:
    'position:absolute;left:0;right:0;bottom:max(8vh,48px);display:flex;gap:34px;' +
    'justify-content:center;align-items:center',
  button:
    'border-radius:50%;display:flex;align-items:center;justify-content:center;cursor:pointer;' +
    'padding:0;line-height:1;box-shadow:0 6px 24px rgba(0,0,0,.45);' +
    "font-family:'Segoe UI Symbol','DejaVu Sans',sans-serif",
  replay:
    'width:96px;height:96px;font-size:50px;color:#3a2205;border:3px solid #fff1b8;' +
    'background:radial-gradient(circle at 35% 30%,#fff3b0,#ffd76a 45%,#c98a12)',
  cont:
    'width:72px;height:72px;font-size:30px;color:#fff;border:2px solid rgba(255,255,255,.7);' +
    'background:rgba(16,22,70,.75);padding-left:5px;box-sizing:border-box',
  loading:
    'position:absolute;inset:0;display:flex;align-items:center;justify-content:center;' +
    'color:rgba(255,236,200,.8);font-size:32px;letter-spacing:4px',
};

const SVG = 'http://www.w3.org/2000/svg';

function skipMark(doc) {
  const svg = doc.createElementNS(SVG, 'svg');
  svg.setAttribute('viewBox', '0 0 24 24');
  svg.setAttribute('width', '24');
  svg.setAttribute('height', '24');
  const p = doc.createElementNS(SVG, 'path');
  p.setAttribute('d', 'M3 5v14l8-7zM11 5v14l8-7zM19.5 5h2.5v14h-2.5z');
  p.setAttribute('fill', 'currentColor');
  svg.append(p);
  return svg;
}

function el(doc, tag, css, text) {
  const e = doc.createElement(tag);
  e.style.cssText = css;
  if (text != null) e.textContent = text;
  return e;
}

// The card's fade follows the usual "ease" curve of a page transition: the cubic from (0, 0) to
// (1, 1) through the control points (0.25, 0.1) and (0.25, 1).
const cubic = (a, b, s) => 3 * (1 - s) * (1 - s) * s * a + 3 * (1 - s) * s * s * b + s * s * s;

/** The card's opacity `secs` seconds after it came up: 0 to exactly 1 over CARD_FADE_S. */
export function cardFade(secs) {
  const x = secs / CARD_FADE_S;
  if (!(x > 0)) return 0;
  if (x >= 1) return 1;
  let lo = 0;
  let hi = 1;
  for (let i = 0; i < 30; i++) {
    const mid = (lo + hi) / 2;
    if (cubic(0.25, 0.25, mid) < x) lo = mid;
    else hi = mid;
  }
  return cubic(0.1, 1, (lo + hi) / 2);
}

/** Builds the film into the host's layer. Taps on the card's buttons go to their handlers. */
export function buildOverlay(layer, { onReplay, onContinue, onSkip }) {
  const doc = layer.ownerDocument;
  const canvas = el(doc, 'canvas', CSS.canvas);
  const loading = el(doc, 'div', CSS.loading, '...');
  // The skip mark "⏭" is drawn as a small picture of the same sign: few fonts carry the glyph.
  const skip = el(doc, 'button', CSS.skip);
  skip.append(skipMark(doc));
  skip.type = 'button';
  skip.title = '⏭';
  skip.setAttribute('aria-label', '⏭');
  skip.dataset.role = 'skip';
  const wait = el(doc, 'div', CSS.wait);
  wait.dataset.role = 'wait';
  wait.append(el(doc, 'div', CSS.play, '▶'));
  const card = el(doc, 'div', CSS.card);
  card.dataset.role = 'card';
  const row = el(doc, 'div', CSS.row);
  const replay = el(doc, 'button', `${CSS.button};${CSS.replay}`, '⟲');
  replay.type = 'button';
  replay.setAttribute('aria-label', 'Replay');
  replay.dataset.role = 'replay';
  const cont = el(doc, 'button', `${CSS.button};${CSS.cont}`, '▶');
  cont.type = 'button';
  cont.setAttribute('aria-label', 'Continue');
  cont.dataset.role = 'continue';
  row.append(replay, cont);
  card.append(row);
  layer.append(canvas, loading, wait, skip, card);
  // The buttons act on pointer down like the rest of the film, and keep the tap to themselves.
  const own = (btn, fn) =>
    btn.addEventListener('pointerdown', (e) => {
      e.stopPropagation();
      e.preventDefault();
      fn();
    });
  own(replay, onReplay);
  own(cont, onContinue);
  own(skip, onSkip);
  return {
    layer,
    canvas,
    loaded() {
      loading.remove();
    },
    waiting(on) {
      wait.style.display = on ? 'flex' : 'none';
    },
    skipShown(on) {
      skip.style.display = on ? 'flex' : 'none';
    },
    /** Shows the card, still transparent (cardOpacity fades it in), or hides it. */
    card(on) {
      card.style.display = on ? 'block' : 'none';
      if (!on) card.style.opacity = '0';
    },
    cardOpacity(v) {
      const o = String(Math.round(v * 1000) / 1000);
      if (card.style.opacity !== o) card.style.opacity = o;
    },
  };
}
