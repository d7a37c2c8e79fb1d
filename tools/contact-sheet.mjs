#!/usr/bin/env node
// Lays every picture of one folder (and its sub-folders) on a single labelled PNG for review:
//   node tools/contact-sheet.mjs build/game/assets/real/spr /tmp/sheet-spr.png [--cell 220] [--cols 6]
// Cut-outs stand on a checkerboard so their transparent margins show; each label gives the
// path, the pixel size and the file size.
import fs from 'node:fs';
import path from 'node:path';
import { createCanvas, loadImage } from '@napi-rs/canvas';

const EXTS = new Set(['.png', '.webp', '.jpg', '.jpeg']);

function walk(dir, base = dir) {
  const out = [];
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) out.push(...walk(p, base));
    else if (EXTS.has(path.extname(e.name).toLowerCase())) out.push(path.relative(base, p));
  }
  return out.sort();
}

function checker(g, x, y, w, h, s = 8) {
  g.fillStyle = '#d8d8d8';
  g.fillRect(x, y, w, h);
  g.fillStyle = '#f4f4f4';
  for (let j = 0; j * s < h; j++) {
    for (let i = (j % 2) * 1; i * s < w; i += 2) {
      g.fillRect(x + i * s, y + j * s, Math.min(s, w - i * s), Math.min(s, h - j * s));
    }
  }
}

function hasAlpha(im) {
  const c = createCanvas(im.width, im.height);
  const g = c.getContext('2d');
  g.drawImage(im, 0, 0);
  const d = g.getImageData(0, 0, im.width, im.height).data;
  for (let i = 3; i < d.length; i += 4 * 7) if (d[i] < 250) return true;
  return false;
}

function kb(n) {
  return n > 1e6 ? `${(n / 1e6).toFixed(1)} MB` : `${Math.round(n / 1024)} kB`;
}

export async function contactSheet(dir, outFile, { cell = 220, cols = 0 } = {}) {
  const files = walk(dir);
  if (!files.length) throw new Error(`no pictures under ${dir}`);
  const n = files.length;
  const c0 = cols || Math.min(6, Math.ceil(Math.sqrt(n * 1.4)));
  const rows = Math.ceil(n / c0);
  const pad = 10;
  const label = 34;
  const W = c0 * (cell + pad) + pad;
  const H = rows * (cell + label + pad) + pad + 24;
  const can = createCanvas(W, H);
  const g = can.getContext('2d');
  g.fillStyle = '#2b2d3a';
  g.fillRect(0, 0, W, H);
  g.fillStyle = '#ffd76a';
  g.font = 'bold 14px sans-serif';
  g.fillText(`${dir}  (${n} pictures)`, pad, 17);
  for (let i = 0; i < n; i++) {
    const rel = files[i];
    const file = path.join(dir, rel);
    const x = pad + (i % c0) * (cell + pad);
    const y = 24 + pad + Math.floor(i / c0) * (cell + label + pad);
    let im;
    try {
      im = await loadImage(fs.readFileSync(file));
    } catch {
      g.fillStyle = '#a33';
      g.fillRect(x, y, cell, cell);
      continue;
    }
    const k = Math.min(cell / im.width, cell / im.height);
    const w = Math.max(1, Math.round(im.width * k));
    const h = Math.max(1, Math.round(im.height * k));
    const ox = x + (cell - w) / 2;
    const oy = y + (cell - h) / 2;
    if (hasAlpha(im)) checker(g, ox, oy, w, h);
    g.drawImage(im, ox, oy, w, h);
    g.strokeStyle = 'rgba(255,255,255,.25)';
    g.strokeRect(ox - 0.5, oy - 0.5, w + 1, h + 1);
    g.fillStyle = '#fff';
    g.font = 'bold 11px sans-serif';
    g.fillText(rel.length > 34 ? `…${rel.slice(-33)}` : rel, x, y + cell + 13, cell);
    g.fillStyle = '#bfe3ff';
    g.font = '10px sans-serif';
    g.fillText(`${im.width}×${im.height} · ${kb(fs.statSync(file).size)}`, x, y + cell + 26, cell);
  }
  fs.mkdirSync(path.dirname(path.resolve(outFile)), { recursive: true });
  fs.writeFileSync(outFile, await can.encode('png'));
  return n;
}

const isMain =
  process.argv[1] && path.resolve(process.argv[1]) === path.resolve(import.meta.filename);
if (isMain) {
  const a = process.argv.slice(2);
  const opt = (k) => (a.includes(k) ? Number(a[a.indexOf(k) + 1]) : 0);
  const [dir, out] = a.filter((s, i) => !s.startsWith('--') && !a[i - 1]?.startsWith('--'));
  if (!dir || !out) {
    console.error('usage: node tools/contact-sheet.mjs <folder> <out.png> [--cell N] [--cols N]');
    process.exit(2);
  }
  const n = await contactSheet(dir, out, { cell: opt('--cell') || 220, cols: opt('--cols') });
  console.log(`${out}: ${n} pictures`);
}
