// Review sheets of the family's pictures (a developer's tool, not part of the build):
//   node art/generators/chars/sheet.mjs build/game/assets/chars /tmp/chars [id,id,...]
// writes <prefix>-family.png (everyone standing at their true relative size, then the portraits,
// each named) and <prefix>-poses.png (all five pictures of the chosen ids, default a few).
import fs from 'node:fs';
import path from 'node:path';
import { createCanvas, loadImage } from '@napi-rs/canvas';
import { CHARS } from '../../../client/shell/characters.js';

const POSES = ['idle', 'run', 'jump', 'back', 'portrait'];

function label(g, text, x, y, size = 15) {
  g.font = `bold ${size}px sans-serif`;
  g.textAlign = 'center';
  g.fillStyle = '#fff4d6';
  g.fillText(text, x, y);
}

function backdrop(g, w, h) {
  const gr = g.createLinearGradient(0, 0, 0, h);
  gr.addColorStop(0, '#5d7fb0');
  gr.addColorStop(1, '#2b3a5e');
  g.fillStyle = gr;
  g.fillRect(0, 0, w, h);
}

async function load(dir, id, pose) {
  return loadImage(fs.readFileSync(path.join(dir, id, `${pose}.webp`)));
}

export async function familySheet(dir, file) {
  const ims = await Promise.all(CHARS.map((c) => load(dir, c.id, 'idle')));
  const ports = await Promise.all(CHARS.map((c) => load(dir, c.id, 'portrait')));
  const gap = 14;
  const cell = 96;
  const w = Math.max(
    ims.reduce((s, im) => s + im.width + gap, gap),
    12 * (cell + gap) + gap,
  );
  const top = Math.max(...ims.map((im) => im.height)) + 40;
  const h = top + 30 + 2 * (cell + 34) + 20;
  const c = createCanvas(w, h);
  const g = c.getContext('2d');
  backdrop(g, w, h);
  g.fillStyle = 'rgba(0,0,0,0.25)';
  g.fillRect(0, top, w, 2);
  let x = gap;
  ims.forEach((im, i) => {
    g.drawImage(im, x, top - im.height);
    label(g, CHARS[i].en.split(' ')[0], x + im.width / 2, top + 20, 13);
    x += im.width + gap;
  });
  ports.forEach((im, i) => {
    const col = i % 12;
    const row = Math.floor(i / 12);
    const px = gap + col * (cell + gap);
    const py = top + 40 + row * (cell + 34);
    g.save();
    g.beginPath();
    g.arc(px + cell / 2, py + cell / 2, cell / 2, 0, Math.PI * 2);
    g.fillStyle = '#1a2050';
    g.fill();
    g.clip();
    g.drawImage(im, px, py, cell, cell);
    g.restore();
    label(g, CHARS[i].en, px + cell / 2, py + cell + 18, 12);
  });
  fs.writeFileSync(file, await c.encode('png'));
}

export async function posesSheet(dir, file, ids) {
  const rows = await Promise.all(ids.map((id) => Promise.all(POSES.map((p) => load(dir, id, p)))));
  const gap = 16;
  const rowH = Math.max(...rows.flat().map((im) => im.height)) + 40;
  const w = Math.max(...rows.map((r) => r.reduce((s, im) => s + im.width + gap, gap)));
  const c = createCanvas(w, rows.length * rowH + 10);
  const g = c.getContext('2d');
  backdrop(g, c.width, c.height);
  rows.forEach((r, j) => {
    let x = gap;
    const base = (j + 1) * rowH - 26;
    r.forEach((im, i) => {
      g.fillStyle = 'rgba(255,255,255,0.08)';
      g.fillRect(x, base - im.height, im.width, im.height);
      g.drawImage(im, x, base - im.height);
      label(g, `${ids[j]} ${POSES[i]}`, x + im.width / 2, base + 18, 12);
      x += im.width + gap;
    });
  });
  fs.writeFileSync(file, await c.encode('png'));
}

if (process.argv[1] && process.argv[1].endsWith('sheet.mjs')) {
  const [dir = 'build/game/assets/chars', prefix = '/tmp/chars', list] = process.argv.slice(2);
  const ids = list ? list.split(',') : ['totty', 'mommy', 'tevan', 'lorkakvorn', 'benzobaby'];
  await familySheet(dir, `${prefix}-family.png`);
  await posesSheet(dir, `${prefix}-poses.png`, ids);
  console.log(`${prefix}-family.png ${prefix}-poses.png`);
}
