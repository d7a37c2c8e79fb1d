// The game's icon (assets/icon.png, also the Windows program icon): a lit Chanukah menorah on a
// deep night-blue tile, warm gold with a dark outline like the rest of the game's art.
import { createCanvas } from '@napi-rs/canvas';
import { rr } from '../lib/paint.mjs';
import { savePng } from '../lib/save.mjs';

const SIZE = 512;

function flame(g, x, y, s) {
  const glow = g.createRadialGradient(x, y, 0, x, y, s * 2.6);
  glow.addColorStop(0, 'rgba(255,214,120,0.55)');
  glow.addColorStop(1, 'rgba(255,170,60,0)');
  g.fillStyle = glow;
  g.beginPath();
  g.arc(x, y, s * 2.6, 0, Math.PI * 2);
  g.fill();
  g.beginPath();
  g.moveTo(x, y - s * 1.5);
  g.quadraticCurveTo(x + s * 0.9, y - s * 0.1, x, y + s * 0.7);
  g.quadraticCurveTo(x - s * 0.9, y - s * 0.1, x, y - s * 1.5);
  const fg = g.createLinearGradient(x, y - s * 1.5, x, y + s * 0.7);
  fg.addColorStop(0, '#fff6c8');
  fg.addColorStop(0.5, '#ffc93c');
  fg.addColorStop(1, '#ff7a1a');
  g.fillStyle = fg;
  g.fill();
}

export function drawIcon(size = SIZE) {
  const c = createCanvas(size, size);
  const g = c.getContext('2d');
  g.scale(size / SIZE, size / SIZE);
  rr(g, 8, 8, 496, 496, 96);
  const bg = g.createLinearGradient(0, 0, 0, SIZE);
  bg.addColorStop(0, '#1b2466');
  bg.addColorStop(1, '#0b0f2a');
  g.fillStyle = bg;
  g.fill();
  g.lineWidth = 10;
  g.strokeStyle = '#ffd76a';
  g.stroke();

  const gold = g.createLinearGradient(96, 0, 416, 0);
  gold.addColorStop(0, '#e9a81c');
  gold.addColorStop(0.35, '#ffe08a');
  gold.addColorStop(1, '#c98a12');
  g.lineCap = 'round';
  g.lineJoin = 'round';
  const cx = 256;
  const armY = 300;
  const branch = (dx) => {
    g.beginPath();
    g.moveTo(cx + dx, 200);
    g.lineTo(cx + dx, armY - Math.abs(dx) * 0.15);
    g.quadraticCurveTo(cx + dx, armY + Math.abs(dx) * 0.62, cx, armY + Math.abs(dx) * 0.62);
  };
  for (const pass of [
    { w: 30, c: '#3a2205' },
    { w: 18, c: gold },
  ]) {
    g.lineWidth = pass.w;
    g.strokeStyle = pass.c;
    for (let i = 1; i <= 4; i++) {
      branch(i * 40);
      g.stroke();
      branch(-i * 40);
      g.stroke();
    }
    g.beginPath();
    g.moveTo(cx, 170);
    g.lineTo(cx, 420);
    g.stroke();
    g.beginPath();
    g.moveTo(cx - 70, 432);
    g.lineTo(cx + 70, 432);
    g.stroke();
  }
  // Cups and flames: eight branches and the raised shamash in the middle.
  for (let i = -4; i <= 4; i++) {
    const x = cx + i * 40;
    const y = i === 0 ? 160 : 196;
    g.fillStyle = '#3a2205';
    g.fillRect(x - 15, y - 4, 30, 16);
    g.fillStyle = '#ffe08a';
    g.fillRect(x - 11, y - 1, 22, 10);
    flame(g, x, y - 22, 13);
  }
  return c;
}

export async function generate({ out }) {
  await savePng(drawIcon(), out, 'icon.png');
}
