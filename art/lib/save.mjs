// Writing pictures from a canvas into a generator's output folder.
import fs from 'node:fs';
import path from 'node:path';
import sharp from 'sharp';

function target(out, rel) {
  const file = path.join(out, rel);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  return file;
}

export async function savePng(canvas, out, rel) {
  fs.writeFileSync(target(out, rel), await canvas.encode('png'));
}

export async function saveWebp(canvas, out, rel, quality = 86) {
  const png = await canvas.encode('png');
  await sharp(png).webp({ quality, alphaQuality: 100, effort: 4 }).toFile(target(out, rel));
}

export async function saveJpeg(canvas, out, rel, quality = 84) {
  const png = await canvas.encode('png');
  await sharp(png)
    .flatten({ background: '#000' })
    .jpeg({ quality, mozjpeg: true })
    .toFile(target(out, rel));
}
