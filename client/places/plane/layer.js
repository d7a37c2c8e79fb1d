// What the cabin puts on the host's full-window layer: the canvas, its buttons, the caption, the
// message line and the seat map; and the look of the host's sound prompt. The host removes the
// layer whole on closing.
import { AIRLINE } from './data.js';

const FONT = 'Rubik, "Segoe UI", "ZT Emoji", sans-serif';
const HEB = '"Suez One", Rubik, "ZT Emoji", sans-serif';
export const RINGS = { player: '#ffd34d', paper: '#f3e9b8', other: '#9cc0f5' };

const TEXT = {
  exit: '🚪 ארויס · Exit',
  seats: '💺 Seats',
  sit: '💺 זעץ זיך · Sit in 1A',
  stand: '⬆ שטיי אויף · Stand',
  aft: 'Business class · row 1 → 4',
  seat: 'Seat 1A · ',
  mine: 'your seat',
  belt: 'seat belt on',
  pairEnd: ' · row 6',
  legend: '⭐ 1A = you · 📄 row 6: screens covered',
};

function el(doc, tag, css, text) {
  const e = doc.createElement(tag);
  e.style.cssText = css;
  if (text != null) e.textContent = text;
  return e;
}

const BTN =
  'position:absolute;border:0;border-radius:12px;padding:10px 16px;font:600 18px ' +
  FONT +
  ';color:#fff;background:rgba(10,16,30,.72);box-shadow:0 2px 10px rgba(0,0,0,.4);' +
  'cursor:pointer;touch-action:none;user-select:none;-webkit-user-select:none;';

/** A Yiddish and English text with each part in its own direction. */
function bidi(doc, parts, css = '') {
  const line = el(doc, 'div', css);
  for (const p of parts) {
    const span = el(doc, 'bdi', p.rtl ? `font-family:${HEB};` : '', p.t);
    if (p.rtl) span.dir = 'rtl';
    line.append(span);
  }
  return line;
}

/** The layer's own style and the sound prompt, as the host is asked to make them. */
export const LAYER = {
  dataset: { place: 'plane' },
  css: `font-family:${FONT};`,
  tap: {
    html: '<div style="font-size:64px;">🔊</div><div>Tap for sound</div>',
    css: `background:rgba(0,0,0,.55);font:600 26px ${FONT};`,
  },
};

/**
 * Builds the cabin into the host's layer (under the host's sound prompt, which stays on top);
 * `on` maps control names to their handlers.
 */
export function buildLayer(ctx, on) {
  const { doc, layer: root } = ctx;
  const canvas = el(doc, 'canvas', 'position:absolute;inset:0;width:100%;height:100%;');
  const exit = el(doc, 'button', BTN + 'left:14px;top:14px;', TEXT.exit);
  const seats = el(doc, 'button', BTN + 'right:14px;top:14px;', TEXT.seats);
  const sit = el(
    doc,
    'button',
    BTN +
      'left:50%;bottom:22px;transform:translateX(-50%);background:#c8202f;font-size:20px;' +
      'padding:12px 26px;border-radius:26px;',
  );
  const round =
    BTN + 'top:50%;transform:translateY(-50%);width:54px;height:54px;border-radius:50%;padding:0;';
  const prev = el(doc, 'button', round + 'left:14px;', '◀');
  const next = el(doc, 'button', round + 'right:14px;', '▶');
  const caption = el(
    doc,
    'div',
    'position:absolute;left:50%;top:18px;transform:translateX(-50%);padding:7px 16px;' +
      'border-radius:10px;background:rgba(10,16,30,.55);color:#fff;font:600 17px ' +
      FONT +
      ';white-space:nowrap;pointer-events:none;',
  );
  const msg = el(
    doc,
    'div',
    'position:absolute;left:50%;bottom:96px;transform:translateX(-50%);max-width:92%;' +
      'padding:10px 20px;border-radius:14px;background:rgba(8,14,30,.78);color:#fff;' +
      'font:600 19px ' +
      FONT +
      ';text-align:center;line-height:1.45;pointer-events:none;opacity:0;transition:opacity .5s;',
  );
  const map = el(
    doc,
    'div',
    'position:absolute;right:80px;top:66px;display:none;padding:12px 14px;border-radius:14px;' +
      'background:rgba(8,14,30,.9);color:#fff;font:600 15px ' +
      FONT +
      ';box-shadow:0 4px 18px rgba(0,0,0,.5);',
  );
  root.prepend(canvas, caption, msg, exit, seats, sit, prev, next, map);
  const bind = (node, name) =>
    ctx.on(node, 'pointerdown', (e) => {
      e.preventDefault();
      e.stopPropagation();
      on[name]?.(e);
    });
  bind(exit, 'exit');
  bind(seats, 'seats');
  bind(sit, 'sit');
  bind(prev, 'prev');
  bind(next, 'next');
  bind(map, 'seats');
  return { doc, root, canvas, exit, seats, sit, prev, next, caption, msg, map };
}

/** The caption and the sit button for the view and seating. */
export function showView(ui, view, seated, pairNames) {
  let cap = TEXT.aft;
  if (view === 'seat') cap = TEXT.seat + (seated ? TEXT.belt : TEXT.mine);
  if (view === 'pair') {
    ui.caption.replaceChildren(
      bidi(ui.doc, [
        { t: pairNames, rtl: true },
        { t: TEXT.pairEnd, rtl: false },
      ]),
    );
  } else ui.caption.textContent = cap;
  ui.sit.textContent = seated ? TEXT.stand : TEXT.sit;
  ui.sit.style.display = view === 'pair' ? 'none' : '';
}

/** Shows a message ({ lines: [[{ t, rtl }]] }) on the message line. */
export function showMessage(ui, m) {
  ui.msg.replaceChildren(...m.lines.map((parts) => bidi(ui.doc, parts)));
  ui.msg.style.opacity = '1';
}

export function hideMessage(ui) {
  ui.msg.style.opacity = '0';
}

/**
 * Fills the seat map: rows of seats (null, or { id, player, paper }), `face(id)` the portrait
 * address of a member.
 */
export function fillSeatMap(ui, rows, face) {
  const { doc } = ui;
  const title = el(doc, 'div', 'margin-bottom:8px;font-size:16px;', `${AIRLINE} · Business`);
  const grid = el(
    doc,
    'div',
    'display:grid;grid-template-columns:22px 34px 14px 34px 6px 34px 14px 34px;gap:6px 4px;' +
      'align-items:center;justify-items:center;',
  );
  const cell = (text) => el(doc, 'div', 'color:#cfe0ff;font-size:13px;', text);
  const gap = () => el(doc, 'div', '');
  grid.append(cell(''), cell('A'), gap(), cell('D'), gap(), cell('G'), gap(), cell('K'));
  rows.forEach((row, r) => {
    grid.append(cell(String(r + 1)));
    row.forEach((s, c) => {
      if (c > 0) grid.append(gap());
      if (!s) {
        grid.append(el(doc, 'div', 'width:34px;height:34px;'));
        return;
      }
      const ring = s.player ? RINGS.player : s.paper ? RINGS.paper : RINGS.other;
      const img = el(
        doc,
        'img',
        `width:34px;height:34px;border-radius:50%;box-sizing:border-box;border:2px solid ${ring};` +
          'object-fit:cover;background:#1b2a4a;',
      );
      img.alt = s.id;
      img.dataset.seat = `${r + 1}${'ADGK'[c]}`;
      img.draggable = false;
      img.src = face(s.id);
      grid.append(img);
    });
  });
  const legend = el(doc, 'div', 'margin-top:8px;font-size:13px;color:#e8eefc;', TEXT.legend);
  ui.map.replaceChildren(title, grid, legend);
}
