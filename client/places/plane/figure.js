// A family member sitting in a seat of the aft picture, made from the standing picture: cut at
// the hips and the knees, the body standing on the hip line, the shins hanging from the
// cushion's front edge, a tartan blanket over the lap where the thighs would be.
import { ADULT_H3, CUT } from './data.js';

/** Where the pieces of a member of height h3 (m) go on a seat, for a w × h standing picture. */
export function seatedLayout(seat, w, h, h3, lap = false) {
  const H = seat.H;
  const Hd = H * ((h3 || ADULT_H3) / ADULT_H3) * (lap ? 0.95 : 1);
  const fw = (Hd * w) / h;
  const cx = seat.x + (lap ? 0.05 * H : 0);
  const hip = seat.hip - (lap ? 0.06 * H : 0);
  const edge =
    seat.edge != null ? seat.edge - (lap ? 0.03 * H : 0) : hip + 0.42 * (CUT.knee - CUT.hip) * Hd;
  const bw = Math.min(0.4 * H, Math.max(1.12 * fw, 0.27 * H));
  return {
    Hd,
    fw,
    cx,
    body: { x: cx - fw / 2, y: hip - CUT.hip * Hd, w: fw, h: CUT.hip * Hd },
    shins: { x: cx - fw / 2, y: edge - 0.02 * H, w: fw, h: (1 - CUT.knee) * Hd },
    blanket: { x: cx - bw / 2, y: hip - 0.03 * H, w: bw, h: edge + 0.075 * H - (hip - 0.03 * H) },
  };
}

/** The standing picture once through the cabin's warm filter (a canvas of its size). */
export function warmed(img, make) {
  const cv = make(img.naturalWidth, img.naturalHeight);
  const g = cv.getContext('2d');
  g.filter = 'sepia(0.10) saturate(0.94) brightness(0.97)';
  g.drawImage(img, 0, 0);
  g.filter = 'none';
  return cv;
}

/** The blanket's 48-pixel tartan tile: navy with two faint light stripes each way, speckled. */
export function tartanTile(make, rand = Math.random) {
  const cv = make(48, 48);
  const g = cv.getContext('2d');
  g.fillStyle = '#20233f';
  g.fillRect(0, 0, 48, 48);
  g.fillStyle = 'rgba(190,200,235,0.10)';
  for (const p of [10, 30]) {
    g.fillRect(p, 0, 3, 48);
    g.fillRect(0, p, 48, 3);
  }
  for (let i = 0; i < 160; i++) {
    g.fillStyle = rand() < 0.5 ? 'rgba(255,255,255,0.05)' : 'rgba(0,0,0,0.12)';
    g.fillRect(Math.floor(rand() * 48), Math.floor(rand() * 48), 1, 1);
  }
  return cv;
}

function blanketPath(c, b) {
  const { x, y, w, h } = b;
  const sag = 0.06 * h;
  c.beginPath();
  c.moveTo(x, y + sag);
  c.quadraticCurveTo(x + w / 2, y - sag, x + w, y + sag);
  c.lineTo(x + w, y + h - 0.06 * h);
  // Six scallops along the hem.
  const n = 6;
  for (let i = 0; i < n; i++) {
    const x0 = x + w - (i * w) / n;
    const x1 = x + w - ((i + 1) * w) / n;
    c.quadraticCurveTo((x0 + x1) / 2, y + h + 0.05 * h, x1, y + h - 0.06 * h);
  }
  c.closePath();
}

function drawBlanket(c, b, tile) {
  c.save();
  blanketPath(c, b);
  c.shadowColor = 'rgba(8,6,16,0.45)';
  c.shadowBlur = 10;
  c.shadowOffsetY = 4;
  c.fillStyle = '#20233f';
  c.fill();
  c.shadowColor = 'transparent';
  c.clip();
  const pat = c.createPattern(tile, 'repeat');
  const scale = Math.max(0.35, b.w / 260);
  pat.setTransform?.(new DOMMatrix([scale, 0, 0, scale, b.x, b.y]));
  c.fillStyle = pat;
  c.fillRect(b.x, b.y - 0.1 * b.h, b.w, 1.2 * b.h);
  // Darker toward the hem; soft vertical folds; a little light on the top roll.
  const dark = c.createLinearGradient(0, b.y, 0, b.y + b.h);
  dark.addColorStop(0, 'rgba(255,240,220,0.10)');
  dark.addColorStop(0.25, 'rgba(0,0,0,0)');
  dark.addColorStop(1, 'rgba(4,4,12,0.5)');
  c.fillStyle = dark;
  c.fillRect(b.x, b.y - 0.1 * b.h, b.w, 1.2 * b.h);
  const folds = c.createLinearGradient(b.x, 0, b.x + b.w, 0);
  for (let i = 0; i <= 8; i++) {
    folds.addColorStop(i / 8, i % 2 ? 'rgba(0,0,0,0.22)' : 'rgba(255,255,255,0.05)');
  }
  c.fillStyle = folds;
  c.fillRect(b.x, b.y, b.w, b.h * 1.1);
  c.restore();
}

/**
 * Draws a member on a seat in picture pixels: `pic` the warmed standing picture (with its
 * natural size in w, h), `tile` the tartan.
 */
export function drawSeated(c, seat, pic, h3, lap, tile) {
  const L = seatedLayout(seat, pic.width, pic.height, h3, lap);
  const ph = pic.height;
  c.save();
  c.beginPath();
  for (const [x0, y0, x1, y1] of seat.clips) c.rect(x0, y0, x1 - x0, y1 - y0);
  c.clip();
  c.shadowColor = 'rgba(12,8,20,0.35)';
  c.shadowBlur = 12;
  c.shadowOffsetX = 3;
  c.shadowOffsetY = 5;
  const { shins, body } = L;
  c.drawImage(
    pic,
    0,
    CUT.knee * ph,
    pic.width,
    (1 - CUT.knee) * ph,
    shins.x,
    shins.y,
    shins.w,
    shins.h,
  );
  c.drawImage(pic, 0, 0, pic.width, CUT.hip * ph, body.x, body.y, body.w, body.h);
  c.shadowColor = 'transparent';
  drawBlanket(c, L.blanket, tile);
  c.restore();
}
