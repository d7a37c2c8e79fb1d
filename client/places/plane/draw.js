// Drawing the cabin's views in picture pixels: the aft picture with the family in their seats and
// the player's ring, the seat's screen with its page and gloss, the papered screens of row 6.
import { PAPER_SCREENS, PIC_H, PIC_W, RING, SCREEN_1A } from './data.js';
import { drawSeated } from './figure.js';

/**
 * The aft picture with everyone seated, into `cv` (1536 x 1024): `order` from aftOrder, `member`
 * gives { pic, h3 } for an id once its picture is ready.
 */
export function paintAft(cv, picture, order, member, tile) {
  const c = cv.getContext('2d');
  c.clearRect(0, 0, PIC_W, PIC_H);
  c.drawImage(picture, 0, 0, PIC_W, PIC_H);
  for (const o of order) {
    if (o.player) continue;
    const m = member(o.id);
    if (m) drawSeated(c, o.seat, m.pic, m.h3, !!o.lap, tile);
  }
}

/** The player's empty seat: a pulsing gold ring on the cushion and the seat's label. */
export function drawRing(c, seat, t) {
  c.save();
  c.beginPath();
  c.ellipse(seat.x + RING.dx, RING.y, RING.w / 2, RING.h / 2, 0, 0, 2 * Math.PI);
  c.strokeStyle = `rgba(255,211,77,${0.65 + 0.25 * Math.sin(4 * t)})`;
  c.lineWidth = 7;
  c.shadowColor = 'rgba(255,200,60,0.9)';
  c.shadowBlur = 22;
  c.stroke();
  c.shadowBlur = 10;
  c.shadowColor = 'rgba(0,0,0,0.7)';
  c.fillStyle = '#fff';
  c.font = 'bold 44px Rubik, "Segoe UI", "ZT Emoji", sans-serif';
  c.textAlign = 'center';
  c.textBaseline = 'alphabetic';
  c.fillText('⭐ 1A', seat.x, RING.labelY);
  c.restore();
}

/** The screen's page stretched into the 1A screen, with a faint diagonal gloss. */
export function drawScreen(c, page) {
  const [x0, y0, x1, y1] = SCREEN_1A;
  const w = x1 - x0;
  const h = y1 - y0;
  c.save();
  c.drawImage(page, x0, y0, w, h);
  c.beginPath();
  c.rect(x0, y0, w, h);
  c.clip();
  const g = c.createLinearGradient(x0, y0, x0 + 0.7 * w, y0 + h);
  g.addColorStop(0, 'rgba(255,255,255,0.13)');
  g.addColorStop(0.38, 'rgba(255,255,255,0.04)');
  g.addColorStop(0.4, 'rgba(255,255,255,0)');
  g.addColorStop(1, 'rgba(255,255,255,0)');
  c.fillStyle = g;
  c.fillRect(x0, y0, w, h);
  c.restore();
}

function tape(c, x, y, ang, len) {
  c.save();
  c.translate(x, y);
  c.rotate(ang);
  c.fillStyle = 'rgba(250,238,160,0.78)';
  c.shadowColor = 'rgba(0,0,0,0.15)';
  c.shadowBlur = 2;
  c.fillRect(-len / 2, -len * 0.17, len, len * 0.34);
  c.restore();
}

/** A sheet of paper taped over a screen: a little bigger, slightly turned, the screen's blue
 * light showing round its edge. */
export function drawPaper(c, rect, turn) {
  const [x0, y0, x1, y1] = rect;
  const w = (x1 - x0) * 1.06;
  const h = (y1 - y0) * 1.1;
  c.save();
  c.translate((x0 + x1) / 2, (y0 + y1) / 2);
  c.rotate(turn);
  c.shadowColor = 'rgba(110,170,255,0.85)';
  c.shadowBlur = 26;
  const g = c.createLinearGradient(-w / 2, -h / 2, w / 2, h / 2);
  g.addColorStop(0, '#fbfaf6');
  g.addColorStop(1, '#e6e2d8');
  c.fillStyle = g;
  c.fillRect(-w / 2, -h / 2, w, h);
  c.shadowColor = 'transparent';
  // The middle fold: a faint shade on one side, a faint light on the other.
  const f = c.createLinearGradient(-6, 0, 6, 0);
  f.addColorStop(0, 'rgba(0,0,0,0)');
  f.addColorStop(0.5, 'rgba(90,80,60,0.10)');
  f.addColorStop(0.55, 'rgba(255,255,255,0.25)');
  f.addColorStop(1, 'rgba(255,255,255,0)');
  c.fillStyle = f;
  c.fillRect(-6, -h / 2, 12, h);
  const len = Math.min(w, h) * 0.28;
  tape(c, -w / 2 + len * 0.2, -h / 2 + len * 0.2, -0.75, len);
  tape(c, w / 2 - len * 0.2, -h / 2 + len * 0.2, 0.75, len);
  tape(c, -w / 2 + len * 0.2, h / 2 - len * 0.2, 0.75, len);
  tape(c, w / 2 - len * 0.2, h / 2 - len * 0.2, -0.75, len);
  c.restore();
}

/** The pair picture with both screens papered, into `cv`. */
export function paintPair(cv, picture) {
  const c = cv.getContext('2d');
  c.clearRect(0, 0, PIC_W, PIC_H);
  c.drawImage(picture, 0, 0, PIC_W, PIC_H);
  for (const s of PAPER_SCREENS) drawPaper(c, s.rect, s.turn);
}
