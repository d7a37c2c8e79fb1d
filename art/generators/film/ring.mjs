// The films' sets, painted once per film at its frame size: the boxing ring in a dark hall with
// the crowd beyond the ropes, and the family's simcha hall with its string lights. Each returns
// its still backdrop and a painter for what changes every frame (camera flashes, the front
// ropes) so a frame is a copy and a few small strokes.
import { canvas, lin, rad, ellipse } from '../../lib/paint.mjs';
import { mulberry32 } from '../../lib/rng.mjs';

/** The ring's floor line, as a fraction of the frame's height (the boxers stand on it). */
export const RING_FLOOR = 0.86;

const ROPES = ['#d8332a', '#f4f1ea', '#2f6fd0'];

function post(g, x, top, bottom, w, pad) {
  g.fillStyle = lin(g, x - w / 2, 0, x + w / 2, 0, [
    [0, '#6f7680'],
    [0.4, '#d9dde2'],
    [1, '#4a5058'],
  ]);
  g.fillRect(x - w / 2, top, w, bottom - top);
  g.fillStyle = pad;
  g.fillRect(x - w * 0.9, top + (bottom - top) * 0.1, w * 1.8, (bottom - top) * 0.55);
  g.fillStyle = 'rgba(255,255,255,0.25)';
  g.fillRect(x - w * 0.8, top + (bottom - top) * 0.1, w * 0.4, (bottom - top) * 0.55);
}

/** Three ropes between two posts, sagging a little, from y0 down by `gap`. */
function ropes(g, x0, x1, y0, gap, lw, sag) {
  ROPES.forEach((col, i) => {
    const y = y0 + i * gap;
    g.lineCap = 'round';
    for (const [c, w] of [
      ['rgba(20,10,20,0.75)', lw + 2],
      [col, lw],
    ]) {
      g.strokeStyle = c;
      g.lineWidth = w;
      g.beginPath();
      g.moveTo(x0, y);
      g.quadraticCurveTo((x0 + x1) / 2, y + sag, x1, y);
      g.stroke();
    }
    g.strokeStyle = 'rgba(255,255,255,0.35)';
    g.lineWidth = lw * 0.3;
    g.beginPath();
    g.moveTo(x0, y - lw * 0.25);
    g.quadraticCurveTo((x0 + x1) / 2, y + sag - lw * 0.25, x1, y - lw * 0.25);
    g.stroke();
  });
}

/** The crowd beyond the ring: rows of heads and shoulders in the dark, lit from the ring. */
function crowd(g, W, y0, y1, seed) {
  const r = mulberry32(seed);
  const rows = 4;
  for (let k = 0; k < rows; k++) {
    const y = y0 + ((y1 - y0) * (k + 1)) / (rows + 0.5);
    const s = 0.55 + 0.18 * k;
    const lit = 0.1 + 0.1 * k;
    for (let x = -10 + r() * 12; x < W + 10; x += (16 + r() * 8) * s) {
      const tone = Math.round(30 + 40 * lit + r() * 25);
      g.fillStyle = `rgb(${tone},${Math.round(tone * 0.8)},${Math.round(tone * 0.95)})`;
      ellipse(g, x, y + 10 * s, 10 * s, 9 * s);
      g.fill();
      ellipse(g, x, y - 4 * s, 5.5 * s, 6.5 * s);
      g.fill();
      if (r() < 0.35) {
        // A kippah or a hat catches the light.
        g.fillStyle = r() < 0.5 ? '#141218' : '#20202a';
        ellipse(g, x, y - 9 * s, 5 * s, 2.5 * s);
        g.fill();
      }
    }
  }
}

/** The boxing ring: backdrop and front ropes for a frame W × H. */
export function ringSet(W, H) {
  const { c, g } = canvas(W, H);
  const F = RING_FLOOR * H;
  g.fillStyle = lin(g, 0, 0, 0, H, [
    [0, '#120c1e'],
    [0.5, '#24183a'],
    [1, '#100a16'],
  ]);
  g.fillRect(0, 0, W, H);
  // Hanging lamps over the ring and their cones.
  for (const x of [0.22, 0.5, 0.78]) {
    g.save();
    g.globalCompositeOperation = 'lighter';
    g.fillStyle = lin(g, 0, 0, 0, F, [
      [0, 'rgba(255,230,170,0.22)'],
      [1, 'rgba(255,230,170,0.02)'],
    ]);
    g.beginPath();
    g.moveTo(x * W - 8, 0);
    g.lineTo(x * W + 8, 0);
    g.lineTo(x * W + W * 0.2, F);
    g.lineTo(x * W - W * 0.2, F);
    g.closePath();
    g.fill();
    g.restore();
  }
  crowd(g, W, H * 0.3, H * 0.62, 77);
  // The ring's apron and canvas floor, lit in the middle.
  const back = H * 0.62;
  g.fillStyle = lin(g, 0, back, 0, H, [
    [0, '#9fb2c4'],
    [1, '#6d8196'],
  ]);
  g.fillRect(0, back, W, H - back);
  g.fillStyle = rad(g, W / 2, F, 0, W * 0.5, [
    [0, 'rgba(255,245,220,0.35)'],
    [1, 'rgba(255,245,220,0)'],
  ]);
  g.fillRect(0, back, W, H - back);
  g.fillStyle = 'rgba(40,50,70,0.25)';
  g.fillRect(0, back, W, 3);
  // The red and blue corners at the back, with ropes between them.
  const top = H * 0.36;
  post(g, W * 0.06, top, back + 6, W * 0.018, '#c8302a');
  post(g, W * 0.94, top, back + 6, W * 0.018, '#2a5ec0');
  ropes(g, W * 0.06, W * 0.94, top + H * 0.03, H * 0.075, H * 0.012, H * 0.01);
  // A soft vignette: the eye goes to the middle.
  g.fillStyle = rad(g, W / 2, H * 0.55, W * 0.25, W * 0.7, [
    [0, 'rgba(10,5,20,0)'],
    [1, 'rgba(10,5,20,0.55)'],
  ]);
  g.fillRect(0, 0, W, H);
  const flashes = mulberry32(99);
  const pops = Array.from({ length: 40 }, () => ({
    x: flashes() * W,
    y: H * (0.34 + 0.26 * flashes()),
    t: flashes(),
  }));
  return {
    back: c,
    floor: F,
    /** Camera flashes in the crowd at loop time u (0..1), twinkling and gone. */
    flashes(gg, u) {
      for (const p of pops) {
        const d = (u - p.t + 1) % 1;
        if (d > 0.025) continue;
        const a = 1 - d / 0.025;
        gg.fillStyle = rad(gg, p.x, p.y, 0, 14, [
          [0, `rgba(255,255,255,${0.9 * a})`],
          [1, 'rgba(255,255,255,0)'],
        ]);
        gg.fillRect(p.x - 14, p.y - 14, 28, 28);
      }
    },
    /** The front ropes, low across the frame, over the boxers' feet. */
    front(gg) {
      ropes(gg, -10, W + 10, H * 0.925, H * 0.05, H * 0.014, H * 0.008);
    },
  };
}

/** The simcha hall: a warm wall with string lights, a wooden floor. */
export function hallSet(W, H) {
  const { c, g } = canvas(W, H);
  const F = RING_FLOOR * H;
  g.fillStyle = lin(g, 0, 0, 0, F, [
    [0, '#3a1e2a'],
    [1, '#7a3e34'],
  ]);
  g.fillRect(0, 0, W, F);
  for (let x = 0; x < W; x += W / 12) {
    g.fillStyle = 'rgba(255,210,160,0.05)';
    g.fillRect(x, 0, W / 24, F);
  }
  const r = mulberry32(5);
  for (const [y, sag] of [
    [H * 0.1, H * 0.12],
    [H * 0.2, H * 0.1],
  ]) {
    g.strokeStyle = 'rgba(20,10,10,0.8)';
    g.lineWidth = 1.5;
    g.beginPath();
    g.moveTo(0, y);
    g.quadraticCurveTo(W / 2, y + 2 * sag, W, y);
    g.stroke();
    for (let i = 0; i < 14; i++) {
      const t = (i + 0.5) / 14;
      const x = t * W;
      const yy = y + sag * 4 * t * (1 - t) + 4;
      const col = ['255,210,120', '255,150,120', '200,230,255'][Math.floor(r() * 3)];
      g.fillStyle = rad(g, x, yy, 0, 22, [
        [0, `rgba(${col},0.5)`],
        [1, `rgba(${col},0)`],
      ]);
      g.fillRect(x - 22, yy - 22, 44, 44);
      g.fillStyle = `rgb(${col})`;
      ellipse(g, x, yy, 2.5, 3.2);
      g.fill();
    }
  }
  g.fillStyle = lin(g, 0, F - H * 0.08, 0, H, [
    [0, '#8a5a34'],
    [1, '#4a2e18'],
  ]);
  g.fillRect(0, F - H * 0.08, W, H - F + H * 0.08);
  g.strokeStyle = 'rgba(40,20,10,0.35)';
  g.lineWidth = 1;
  for (let i = 1; i < 8; i++) {
    const y = F - H * 0.08 + ((H - F + H * 0.08) * i * i) / 64;
    g.beginPath();
    g.moveTo(0, y);
    g.lineTo(W, y);
    g.stroke();
  }
  g.fillStyle = rad(g, W / 2, F, 0, W * 0.45, [
    [0, 'rgba(255,220,160,0.3)'],
    [1, 'rgba(255,220,160,0)'],
  ]);
  g.fillRect(0, 0, W, H);
  return { back: c, floor: F };
}
