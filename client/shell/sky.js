// The star sky behind the loading screen and the menus, and the seeded generator that places
// its stars the same way every time.
import { IMG, imgReady } from './assets.js';
import { shell } from './scenes.js';
import { getCtx, view } from './screen.js';

/** Park-Miller minimal standard generator: values in [0, 1). */
export function seeded(seed) {
  let s = seed % 2147483647;
  if (s <= 0) s += 2147483646;
  return () => {
    s = (s * 16807) % 2147483647;
    return (s - 1) / 2147483646;
  };
}

const STAR_COUNT = 80;
const STARS = (() => {
  const r = seeded(3);
  return Array.from({ length: STAR_COUNT }, () => ({ x: r(), y: r() * 0.8, k: r() }));
})();

export function starSky() {
  const c = getCtx();
  if (!c) return;
  const { VW, VH } = view;
  const g = c.createLinearGradient(0, 0, 0, VH);
  g.addColorStop(0, '#0b0f2a');
  g.addColorStop(1, '#2a2a6b');
  c.fillStyle = g;
  c.fillRect(0, 0, VW, VH);
  c.fillStyle = '#fff';
  STARS.forEach((s, i) => {
    c.globalAlpha = (0.4 + 0.6 * Math.abs(Math.sin(1.5 * shell.tNow + i))) * s.k;
    c.fillRect(s.x * VW, s.y * VH, 1.2, 1.2);
  });
  c.globalAlpha = 1;
}

// The moon stands still in the top left corner, where no menu writes: drifting with the sky it
// passed behind the titles, the tables and the menorah. The corner buttons are on the right.
const MOON = { x: 22, y: 20, r: 9, glow: 3.2 };

function moon(c) {
  const { x, y, r } = MOON;
  const R = r * MOON.glow;
  const halo = c.createRadialGradient(x, y, r * 0.8, x, y, R);
  halo.addColorStop(0, 'rgba(190,200,255,.28)');
  halo.addColorStop(1, 'rgba(190,200,255,0)');
  c.fillStyle = halo;
  c.fillRect(x - R, y - R, 2 * R, 2 * R);
  const disc = c.createRadialGradient(x - 0.3 * r, y - 0.3 * r, 0.1 * r, x, y, 1.1 * r);
  disc.addColorStop(0, '#fffbe8');
  disc.addColorStop(1, '#e8e0c0');
  c.fillStyle = disc;
  c.beginPath();
  c.arc(x, y, r, 0, Math.PI * 2);
  c.fill();
}

/** The night picture tiled across, scrolling left, the moon, then all dimmed by `d`. */
export function nightBackdrop(d) {
  const c = getCtx();
  if (!c) return;
  const { VW, VH } = view;
  const im = IMG.bgNight;
  if (imgReady(im)) {
    const w = (im.naturalWidth * VH) / im.naturalHeight;
    const ox = -((shell.tNow * 6) % w);
    for (let x = ox; x < VW; x += w) c.drawImage(im, x, 0, w + 0.5, VH);
  }
  moon(c);
  dim(d);
}

export function dim(d) {
  const c = getCtx();
  if (!c || !(d > 0)) return;
  c.fillStyle = `rgba(5,8,30,${d})`;
  c.fillRect(0, 0, view.VW, view.VH);
}
