// The small scenes painted along a room's floor: one painter per decor id, each drawn in a
// 512-px layer with its base on the floor line y (g is the layer's context, r its random).

const box = (g, col, x, y, w, h) => {
  g.fillStyle = col;
  g.fillRect(x, y, w, h);
};
const disc = (g, col, x, y, r) => {
  g.fillStyle = col;
  g.beginPath();
  g.arc(x, y, r, 0, Math.PI * 2);
  g.fill();
};

export const DECOR = {
  window(g, x, y) {
    box(g, '#6b4a2a', x - 2, y - 92, 40, 44);
    box(g, '#9fd4ff', x, y - 90, 36, 40);
    box(g, '#6b4a2a', x + 17, y - 90, 2, 40);
    box(g, '#6b4a2a', x, y - 71, 36, 2);
  },
  stove(g, x, y) {
    box(g, '#d8d8dc', x, y - 30, 34, 30);
    box(g, '#444', x + 4, y - 22, 26, 16);
    box(g, '#222', x + 3, y - 34, 28, 4);
  },
  pots(g, x, y) {
    box(g, '#7a4a2a', x, y - 62, 50, 3);
    disc(g, '#b0b0b8', x + 10, y - 68, 6);
    disc(g, '#c07040', x + 30, y - 69, 7);
  },
  table(g, x, y) {
    box(g, '#8a5a30', x, y - 20, 44, 4);
    box(g, '#6b4423', x + 3, y - 16, 3, 16);
    box(g, '#6b4423', x + 38, y - 16, 3, 16);
  },
  frames(g, x, y, r) {
    for (let i = 0; i < 3; i++) {
      box(g, '#c9a040', x + i * 22, y - 96 + (i % 2) * 6, 16, 20);
      box(
        g,
        ['#7ab0d8', '#d87a7a', '#8ad87a'][Math.floor(r() * 3)],
        x + i * 22 + 2,
        y - 94 + (i % 2) * 6,
        12,
        16,
      );
    }
  },
  lamp(g, x, y) {
    box(g, '#555', x + 7, y - 40, 2, 40);
    g.fillStyle = '#ffe8a0';
    g.beginPath();
    g.moveTo(x, y - 40);
    g.lineTo(x + 16, y - 40);
    g.lineTo(x + 12, y - 52);
    g.lineTo(x + 4, y - 52);
    g.fill();
  },
  couch(g, x, y) {
    box(g, '#8a3a4a', x, y - 22, 60, 16);
    box(g, '#a04a5a', x + 4, y - 32, 52, 12);
    box(g, '#5a2a32', x + 2, y - 6, 4, 6);
    box(g, '#5a2a32', x + 54, y - 6, 4, 6);
  },
  barrels(g, x, y) {
    for (let i = 0; i < 2; i++) {
      box(g, '#7a5028', x + i * 22, y - 26, 18, 26);
      box(g, '#3a3a3a', x + i * 22, y - 20, 18, 2);
      box(g, '#3a3a3a', x + i * 22, y - 8, 18, 2);
    }
  },
  jars(g, x, y) {
    box(g, '#6b4a2a', x, y - 50, 56, 3);
    for (let i = 0; i < 4; i++)
      box(g, ['#e0c050', '#d06a3a', '#8ac050', '#c05a8a'][i], x + 3 + i * 13, y - 62, 9, 12);
  },
  bulb(g, x, y) {
    box(g, '#333', x + 5, y - 140, 1, 40);
    disc(g, '#fff2b0', x + 5.5, y - 96, 5);
  },
  moon(g, x, y) {
    disc(g, '#fff6d8', x + 20, y - 130, 12);
  },
  stars(g, x, y, r) {
    g.fillStyle = '#fff';
    for (let i = 0; i < 20; i++) g.fillRect(x + r() * 120 - 40, y - 170 + r() * 80, 1.2, 1.2);
  },
  skyline(g, x, y, r) {
    g.fillStyle = '#1c2340';
    for (let i = 0; i < 6; i++) {
      const h = 30 + r() * 50;
      g.fillRect(x + i * 18, y - 40 - h, 16, h);
    }
  },
  shelf(g, x, y) {
    box(g, '#6b4a2a', x, y - 70, 46, 3);
    box(g, '#6b4a2a', x, y - 46, 46, 3);
    for (let i = 0; i < 6; i++)
      box(g, ['#a83a2f', '#2f5fa8', '#3f8a3a'][i % 3], x + 3 + i * 7, y - 82, 5, 12);
  },
  train(g, x, y) {
    box(g, '#c03030', x, y - 14, 26, 10);
    box(g, '#3050c0', x + 28, y - 12, 20, 8);
    for (const k of [5, 20, 33, 44]) disc(g, '#222', x + k, y - 3, 3);
  },
  blocks(g, x, y) {
    box(g, '#e05050', x, y - 12, 12, 12);
    box(g, '#50a0e0', x + 12, y - 12, 12, 12);
    box(g, '#f0c040', x + 6, y - 24, 12, 12);
  },
  clouds(g, x, y) {
    g.fillStyle = 'rgba(255,255,255,.8)';
    for (const [dx, r] of [
      [0, 10],
      [12, 13],
      [26, 9],
    ])
      disc(g, g.fillStyle, x + dx, y - 120, r);
  },
  sun(g, x, y) {
    disc(g, '#ffe070', x + 20, y - 140, 14);
  },
  tools(g, x, y) {
    box(g, '#6b4a2a', x, y - 80, 40, 30);
    box(g, '#888', x + 6, y - 76, 2, 20);
    box(g, '#888', x + 16, y - 76, 2, 16);
    box(g, '#aa4a2a', x + 26, y - 74, 8, 3);
  },
  bench(g, x, y) {
    box(g, '#8a5a30', x, y - 14, 50, 4);
    box(g, '#6b4423', x + 4, y - 10, 3, 10);
    box(g, '#6b4423', x + 43, y - 10, 3, 10);
  },
  house(g, x, y) {
    box(g, '#e8d8b8', x, y - 50, 60, 50);
    g.fillStyle = '#a04030';
    g.beginPath();
    g.moveTo(x - 6, y - 50);
    g.lineTo(x + 30, y - 76);
    g.lineTo(x + 66, y - 50);
    g.fill();
    box(g, '#6b4a2a', x + 24, y - 24, 12, 24);
  },
  snowman(g, x, y) {
    disc(g, '#fff', x + 10, y - 10, 10);
    disc(g, '#fff', x + 10, y - 26, 7);
    box(g, '#222', x + 4, y - 38, 12, 4);
  },
  spools(g, x, y) {
    for (let i = 0; i < 3; i++) disc(g, ['#d05a8a', '#5a8ad0', '#d0b05a'][i], x + i * 14, y - 6, 6);
  },
  gold(g, x, y) {
    for (let i = 0; i < 6; i++)
      disc(g, '#ffd24a', x + (i % 3) * 8 + (i > 2 ? 4 : 0), y - 4 - (i > 2 ? 7 : 0), 4);
  },
  crumbs(g, x, y, r) {
    g.fillStyle = '#c08a40';
    for (let i = 0; i < 10; i++) g.fillRect(x + r() * 40, y - 2 - r() * 3, 2, 1.5);
  },
};

// The wall patterns laid over the wall gradient.
export const PATTERN = {
  tiles(g, W, H) {
    g.fillStyle = 'rgba(255,255,255,.12)';
    for (let y = 0; y < H; y += 16)
      for (let x = (y / 16) % 2 ? 8 : 0; x < W; x += 16) g.fillRect(x, y, 8, 8);
  },
  stripes(g, W, H) {
    g.fillStyle = 'rgba(255,255,255,.1)';
    for (let x = 0; x < W; x += 24) g.fillRect(x, 0, 10, H);
  },
  dots(g, W, H) {
    g.fillStyle = 'rgba(255,255,255,.15)';
    for (let y = 8; y < H; y += 20)
      for (let x = (y / 20) % 2 ? 18 : 8; x < W; x += 20) g.fillRect(x, y, 2, 2);
  },
  flowers(g, W, H) {
    g.fillStyle = 'rgba(255,200,220,.25)';
    for (let y = 12; y < H; y += 32)
      for (let x = (y / 32) % 2 ? 24 : 8; x < W; x += 32) {
        for (let k = 0; k < 5; k++) {
          g.beginPath();
          g.arc(x + 3 * Math.cos(k * 1.256), y + 3 * Math.sin(k * 1.256), 2, 0, Math.PI * 2);
          g.fill();
        }
      }
  },
  stone(g, W, H) {
    g.fillStyle = 'rgba(0,0,0,.12)';
    for (let y = 0; y < H; y += 14) {
      g.fillRect(0, y, W, 1);
      for (let x = (y / 14) % 2 ? 12 : 0; x < W; x += 24) g.fillRect(x, y, 1, 14);
    }
  },
  planks(g, W, H) {
    g.fillStyle = 'rgba(0,0,0,.14)';
    for (let x = 0; x < W; x += 20) g.fillRect(x, 0, 1.5, H);
  },
  night(g, W, H, r) {
    g.fillStyle = '#fff';
    for (let i = 0; i < 50; i++) g.fillRect(r() * W, r() * H * 0.6, 1, 1);
  },
  snow(g, W, H, r) {
    g.fillStyle = 'rgba(255,255,255,.7)';
    for (let i = 0; i < 60; i++) g.fillRect(r() * W, r() * H, 1.5, 1.5);
  },
  sky(g, W, H, r) {
    g.fillStyle = 'rgba(255,255,255,.6)';
    for (let i = 0; i < 5; i++) {
      g.beginPath();
      g.ellipse(r() * W, 20 + r() * H * 0.3, 20, 7, 0, 0, Math.PI * 2);
      g.fill();
    }
  },
  glass(g, W, H) {
    g.fillStyle = 'rgba(200,230,255,.18)';
    for (let x = 0; x < W; x += 64) g.fillRect(x + 4, 10, 56, H * 0.6);
  },
};
