// Fast writers for large painted pictures: the canvas's raw pixels go straight to sharp, with
// no PNG round trip (that doubles the time of a 7000-px street strip).
import fs from 'node:fs';
import path from 'node:path';
import sharp from 'sharp';

function raw(canvas) {
  const g = canvas.getContext('2d');
  const { data } = g.getImageData(0, 0, canvas.width, canvas.height);
  return sharp(Buffer.from(data.buffer, data.byteOffset, data.byteLength), {
    raw: { width: canvas.width, height: canvas.height, channels: 4 },
  });
}

function target(out, rel) {
  const file = path.join(out, rel);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  return file;
}

export async function writeWebp(canvas, out, rel, quality = 84) {
  await raw(canvas).webp({ quality, alphaQuality: 90, effort: 2 }).toFile(target(out, rel));
}

/** `fullChroma` keeps colour at full resolution: an atlas must not bleed one cell into the next. */
export async function writeJpeg(canvas, out, rel, quality = 84, { fullChroma = false } = {}) {
  await raw(canvas)
    .flatten({ background: '#000' })
    .jpeg({ quality, mozjpeg: true, chromaSubsampling: fullChroma ? '4:4:4' : '4:2:0' })
    .toFile(target(out, rel));
}
