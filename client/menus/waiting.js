// The plain screens shown while a place or the closing film has the screen. They take no input;
// the places' ones step like the level (an empty update) so the loop runs them in fixed steps.
import { SCENES } from '../shell/scenes.js';
import { getCtx, view } from '../shell/screen.js';
import { txt } from '../shell/text.js';

/** The airline of the plane cabin. */
export const AIRLINE = 'Zaltov Air';

const WAITING = {
  roof: { fill: '#0d1018' },
  pool: { fill: '#0b1a24' },
  classroom: {
    fill: '#120c06',
    lines: [
      ['...ישיבה', 12, '#ffe27a', 500],
      ['Loading the classroom', 8, '#fff', 500],
    ],
  },
  plane: {
    fill: '#0b2a5b',
    lines: [
      ['...עראפלאן', 12, '#fff', 700],
      [`Boarding ${AIRLINE}`, 8, '#cfe0ff', 500],
    ],
  },
};

function fill(col) {
  const c = getCtx();
  if (!c) return;
  c.fillStyle = col;
  c.fillRect(0, 0, view.VW, view.VH);
}

for (const [name, w] of Object.entries(WAITING)) {
  SCENES[name] = {
    update() {},
    draw() {
      fill(w.fill);
      if (!w.lines) return;
      const [a, b] = w.lines;
      txt(a[0], view.VW / 2, view.VH / 2 - 4, a[1], a[2]);
      txt(b[0], view.VW / 2, view.VH / 2 + 12, b[1], b[2], 'center', { weight: b[3] });
    },
  };
}

// The film draws above the page; under it the whole canvas stays black.
SCENES.finale = {
  draw() {
    const c = getCtx();
    if (!c) return;
    c.save();
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.fillStyle = '#000';
    c.fillRect(0, 0, c.canvas.width, c.canvas.height);
    c.restore();
  },
};
