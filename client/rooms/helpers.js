// Small pictures the room scenes share: a heart, a four-pointed star and a wrapped present.
// World space, on the context given.

/** A heart of height `size` with its point at (x, y). */
export function heartAt(c, x, y, size, col = '#ff4f8a', alpha = 1) {
  const s = size / 2;
  c.save();
  c.globalAlpha *= alpha;
  c.fillStyle = col;
  c.beginPath();
  c.moveTo(x, y);
  c.bezierCurveTo(x - s * 1.2, y - s * 0.9, x - s * 1.05, y - s * 2.05, x, y - s * 1.45);
  c.bezierCurveTo(x + s * 1.05, y - s * 2.05, x + s * 1.2, y - s * 0.9, x, y);
  c.fill();
  c.restore();
}

/** A four-pointed star of radius `size` centred on (x, y). */
export function starAt(c, x, y, size, alpha = 1) {
  const k = size * 0.28;
  c.save();
  c.globalAlpha *= alpha;
  c.fillStyle = '#fff3a8';
  c.beginPath();
  c.moveTo(x, y - size);
  c.quadraticCurveTo(x + k, y - k, x + size, y);
  c.quadraticCurveTo(x + k, y + k, x, y + size);
  c.quadraticCurveTo(x - k, y + k, x - size, y);
  c.quadraticCurveTo(x - k, y - k, x, y - size);
  c.fill();
  c.restore();
}

/** A wrapped present w wide and h tall standing on (x, bottom), its lid lifted by `open`. */
export function giftBox(c, x, bottom, w, h, open = 0, col = '#e8434a', ribbon = '#ffd76a') {
  const lid = Math.max(3, h * 0.22);
  const top = bottom - h;
  c.save();
  c.fillStyle = col;
  c.fillRect(x - w / 2, top + lid, w, h - lid);
  c.fillStyle = 'rgba(0,0,0,0.18)';
  c.fillRect(x - w / 2, top + lid, w, 2);
  c.fillStyle = ribbon;
  c.fillRect(x - w * 0.09, top + lid, w * 0.18, h - lid);
  // The lid rises and tips back as it opens.
  c.translate(x, top + lid - open * h * 0.6);
  c.rotate(-open * 0.5);
  c.fillStyle = col;
  c.fillRect(-w * 0.56, -lid, w * 1.12, lid);
  c.fillStyle = ribbon;
  c.fillRect(-w * 0.09, -lid, w * 0.18, lid);
  c.beginPath();
  c.ellipse(-w * 0.16, -lid - 2, w * 0.16, 3, -0.4, 0, Math.PI * 2);
  c.ellipse(w * 0.16, -lid - 2, w * 0.16, 3, 0.4, 0, Math.PI * 2);
  c.fill();
  c.restore();
}
