// Jerusalem at sunset, seen from the slope across the valley: the Old City's stone houses in the
// warm light, the Temple Mount's wide courtyard over its great wall with the golden dome in the
// middle, a grassy knoll on the left where the film plants its flag, the valley in shade and the
// olive slope in front. The same painting without the dome gives the empty mountain top, cut out
// at the place the film lays it, so the two meet without a seam.
import {
  W,
  H,
  plate,
  skyWithClouds,
  sunDisc,
  ridgeLine,
  paintLand,
  olive,
  cypress,
  rock,
  stoneHouse,
  brush,
  fineGrain,
  sunset,
  glowAt,
  lin,
  rad,
  ellipse,
  mulberry32,
  canvas,
  field,
  noiseGrid,
} from './kit.mjs';

// Plate pixels the film draws onto (it keeps them as fractions of 1920 × 1080).
export const JLM = {
  dome: [955, 420],
  domeR: 50,
  epatch: [707, 302, 492, 349],
  house: [955, 615],
  flagFoot: [0.318 * W, 0.6 * H],
  mount: [0.5 * W, 0.42 * H],
  // the courtyard: far edge, near edge (the House's foot), and its ends
  yard: { far: 548, near: 615, x0: 612, x1: 1330 },
  sun: [1540, 352],
};

const CITY = { light: '#f7cf98', shade: '#a87e72' };

function sky(g) {
  skyWithClouds(
    g,
    W,
    H,
    [
      [0, '#2a2c66'],
      [0.14, '#4c3f80'],
      [0.26, '#9a5a86'],
      [0.34, '#e27f6e'],
      [0.4, '#ffae6a'],
      [0.46, '#ffcf8a'],
      [1, '#ffd9a0'],
    ],
    {
      seed: 4201,
      sun: { x: JLM.sun[0], y: JLM.sun[1], r: 560, a: 0.62 },
      bands: [
        { y: 30, h: 240, k: 0.85, seed: 4202 },
        { y: 210, h: 130, k: 0.7, seed: 4203, scale: 5 },
      ],
      cloud: { lit: [255, 206, 160], mid: [222, 126, 130], shade: [92, 66, 118] },
    },
  );
  sunDisc(g, JLM.sun[0], JLM.sun[1], 26);
}

// The city: rows of stone houses from the far hill down to the courtyard, hazier far off.
function city(g, rand, far) {
  for (let row = 0; row < 15; row++) {
    const k = Math.min(1, row / 8);
    const base = 410 + row * 19;
    for (let x = -20; x < W + 20;) {
      const w = 10 + rand() * 16 + k * 12;
      const h = (8 + rand() * 12) * (0.8 + k * 0.6);
      const y = Math.max(base, far(x) + 10) + rand() * 8;
      // the courtyard and its wall stand in front of the middle rows
      stoneHouse(g, x, y, w, h, rand, {
        light: mixHex(CITY.light, '#e8b6a4', 0.5 - k * 0.5),
        shade: mixHex(CITY.shade, '#b28c96', 0.6 - k * 0.6),
        dome: rand() < 0.06,
        lamps: 0.12 + k * 0.12,
      });
      x += w * (0.75 + rand() * 0.35);
    }
  }
  // a few towers and domes over the roofs
  for (const [x, h] of [
    [250, 70],
    [430, 54],
    [1480, 64],
    [1680, 80],
  ]) {
    const y = 470;
    g.fillStyle = lin(g, x - 9, 0, x + 9, 0, [
      [0, '#b88a7a'],
      [1, '#f6cc98'],
    ]);
    g.fillRect(x - 8, y - h, 16, h);
    g.beginPath();
    g.moveTo(x - 10, y - h);
    g.lineTo(x, y - h - 16);
    g.lineTo(x + 10, y - h);
    g.fillStyle = '#9a6e66';
    g.fill();
  }
  for (const [x, r] of [
    [360, 20],
    [1590, 24],
  ]) {
    ellipse(g, x, 486, r, r * 0.9);
    g.fillStyle = lin(g, x - r, 0, x + r, 0, [
      [0, '#6e6a78'],
      [1, '#c8c0c0'],
    ]);
    g.fill();
  }
}

function mixHex(a, b, t) {
  const pa = [1, 3, 5].map((i) => parseInt(a.slice(i, i + 2), 16));
  const pb = [1, 3, 5].map((i) => parseInt(b.slice(i, i + 2), 16));
  const k = Math.max(0, Math.min(1, t));
  return `rgb(${pa.map((v, i) => Math.round(v + (pb[i] - v) * k)).join(',')})`;
}

// The courtyard on the mountain: a wide paved top over the great wall, trees at its edges.
function mount(g, rand) {
  const { far, near, x0, x1 } = JLM.yard;
  // the paved top, seen from above
  g.beginPath();
  g.moveTo(x0 + 40, far);
  g.lineTo(x1 - 30, far);
  g.lineTo(x1, near);
  g.lineTo(x0, near);
  g.closePath();
  g.fillStyle = lin(g, 0, far, 0, near, [
    [0, '#e2b88e'],
    [1, '#f2c99a'],
  ]);
  g.fill();
  g.save();
  g.clip();
  for (let i = 0; i < 5; i++) {
    const y = far + ((i + 1) / 6) * (near - far);
    g.strokeStyle = 'rgba(150,100,80,0.25)';
    g.lineWidth = 1;
    g.beginPath();
    g.moveTo(x0, y);
    g.lineTo(x1, y);
    g.stroke();
  }
  g.restore();
  // the great wall under it, of big lit stones with a shadowed foot
  g.beginPath();
  g.moveTo(x0, near);
  g.lineTo(x1, near);
  g.lineTo(x1 + 10, 700);
  g.lineTo(x0 - 14, 706);
  g.closePath();
  g.fillStyle = lin(g, 0, near, 0, 706, [
    [0, '#f0c08a'],
    [0.6, '#c48e6c'],
    [1, '#7a5a58'],
  ]);
  g.fill();
  g.save();
  g.clip();
  for (let y = near + 4; y < 706; y += 9) {
    g.strokeStyle = 'rgba(110,70,60,0.35)';
    g.lineWidth = 1.2;
    g.beginPath();
    g.moveTo(x0 - 20, y);
    g.lineTo(x1 + 20, y);
    g.stroke();
    for (let x = x0 - 20 + ((y / 9) % 2) * 14; x < x1 + 20; x += 28 + rand() * 10) {
      g.beginPath();
      g.moveTo(x, y);
      g.lineTo(x, y + 9);
      g.stroke();
    }
  }
  // the sealed gate in the wall, right of the middle
  g.fillStyle = 'rgba(90,60,56,0.55)';
  for (const dx of [0, 34]) {
    g.beginPath();
    g.moveTo(1110 + dx, 694);
    g.lineTo(1110 + dx, 662);
    g.arc(1124 + dx, 662, 14, Math.PI, 0);
    g.lineTo(1138 + dx, 694);
    g.fill();
  }
  g.restore();
  // a parapet along the near edge and cypresses and pines round the courtyard
  g.fillStyle = '#f8d4a4';
  g.fillRect(x0, near - 3, x1 - x0, 4);
  for (let x = x0 + 20; x < x1 - 10; x += 22 + rand() * 40) {
    if (x > 800 && x < 1120) continue;
    if (rand() < 0.5) cypress(g, x, far + 6 + rand() * 8, 26 + rand() * 16, 0.9);
    else olive(g, x, far + 10 + rand() * 8, 20 + rand() * 8, rand, 0.85);
  }
  for (let x = x0 + 10; x < x1; x += 30 + rand() * 50) {
    if (x > 840 && x < 1080) continue;
    olive(g, x, near - 4, 18 + rand() * 10, rand, 0.8);
  }
  // arcades on the far edge
  for (let x = x0 + 80; x < x1 - 60; x += 16) {
    if (x > 840 && x < 1080) continue;
    g.fillStyle = '#eac094';
    g.fillRect(x, far - 12, 14, 12);
    g.fillStyle = 'rgba(120,80,70,0.55)';
    g.beginPath();
    g.moveTo(x + 3, far);
    g.lineTo(x + 3, far - 6);
    g.arc(x + 7, far - 6, 4, Math.PI, 0);
    g.lineTo(x + 11, far);
    g.fill();
  }
}

// The raised middle of the courtyard that stays when the dome is gone: steps and paving.
function middle(g) {
  const cx = JLM.dome[0];
  g.beginPath();
  g.moveTo(cx - 150, 560);
  g.lineTo(cx + 150, 560);
  g.lineTo(cx + 170, 586);
  g.lineTo(cx - 170, 586);
  g.closePath();
  g.fillStyle = lin(g, 0, 556, 0, 586, [
    [0, '#f6d2a4'],
    [1, '#d8a882'],
  ]);
  g.fill();
  for (let i = 0; i < 4; i++) {
    g.strokeStyle = 'rgba(140,96,80,0.4)';
    g.lineWidth = 1;
    g.beginPath();
    g.moveTo(cx - 156 - i * 5, 566 + i * 6);
    g.lineTo(cx + 156 + i * 5, 566 + i * 6);
    g.stroke();
  }
}

// The shrine with the golden dome: an octagon of blue tiles and arches, a drum, the dome.
function dome(g) {
  const [cx, cy] = JLM.dome;
  const r = JLM.domeR;
  const top = 470;
  const bot = 560;
  // octagon: three faces seen, the right one in the sun
  const faces = [
    [cx - 100, cx - 62, '#3f5f8c', '#2f4870'],
    [cx - 62, cx + 62, '#4d74a6', '#3a5e8e'],
    [cx + 62, cx + 100, '#7c9cc4', '#5b7fae'],
  ];
  for (const [a, b, c0, c1] of faces) {
    g.fillStyle = lin(g, 0, top, 0, bot, [
      [0, c0],
      [1, c1],
    ]);
    g.fillRect(a, top, b - a, bot - top);
    // a frieze of pale stone below the tiles, and arched windows
    g.fillStyle = 'rgba(246,222,186,0.85)';
    g.fillRect(a, bot - 26, b - a, 26);
    for (let x = a + 6; x < b - 8; x += 14) {
      g.fillStyle = 'rgba(30,30,60,0.7)';
      g.beginPath();
      g.moveTo(x, top + 38);
      g.lineTo(x, top + 22);
      g.arc(x + 4, top + 22, 4, Math.PI, 0);
      g.lineTo(x + 8, top + 38);
      g.fill();
    }
  }
  g.fillStyle = 'rgba(255,236,190,0.6)';
  g.fillRect(cx - 100, top, 200, 3);
  // the drum
  g.fillStyle = lin(g, cx - r, 0, cx + r, 0, [
    [0, '#35548a'],
    [1, '#86a6cc'],
  ]);
  g.fillRect(cx - r * 1.05, cy + r * 0.5, r * 2.1, top - cy - r * 0.5 + 2);
  // the golden dome, bright toward the sun on the right
  g.beginPath();
  g.moveTo(cx - r, cy + r * 0.55);
  g.bezierCurveTo(cx - r * 1.02, cy - r * 0.45, cx - r * 0.45, cy - r * 0.95, cx, cy - r);
  g.bezierCurveTo(
    cx + r * 0.45,
    cy - r * 0.95,
    cx + r * 1.02,
    cy - r * 0.45,
    cx + r,
    cy + r * 0.55,
  );
  g.closePath();
  g.fillStyle = rad(g, cx + r * 0.4, cy - r * 0.35, r * 0.05, r * 1.5, [
    [0, '#fff4c0'],
    [0.3, '#ffd24a'],
    [0.7, '#d8961c'],
    [1, '#8a5410'],
  ]);
  g.fill();
  g.strokeStyle = 'rgba(255,250,220,0.7)';
  g.lineWidth = 2;
  g.beginPath();
  g.arc(cx + r * 0.1, cy + r * 0.2, r * 0.75, -1.3, -0.35);
  g.stroke();
  // the finial
  g.strokeStyle = '#e8b640';
  g.lineWidth = 2.5;
  g.beginPath();
  g.moveTo(cx, cy - r);
  g.lineTo(cx, cy - r - 18);
  g.stroke();
  glowAt(g, cx + r * 0.3, cy - r * 0.2, r * 1.2, '255,200,110', 0.25);
}

// Everything but the dome, with the valley, the knoll for the flag and the olive slope.
function base() {
  const { c, g } = plate();
  const rand = mulberry32(4210);
  sky(g);
  const far = ridgeLine(4211, 392, 26, { period: 6, bump: [[300, 200, 20]] });
  paintLand(
    g,
    W,
    H,
    [
      {
        ridge: far,
        top: '#b07c94',
        bottom: '#c88e86',
        span: 80,
        haze: 0.4,
        rim: '#ffd0a8',
        rimW: 2,
        tex: 8,
      },
    ],
    { seed: 4212, hazeCol: '#f6b48e' },
  );
  city(g, rand, far);
  // warm evening haze over the city, thicker toward the sun
  g.fillStyle = lin(g, 0, 380, 0, 600, [
    [0, 'rgba(255,190,140,0.35)'],
    [1, 'rgba(255,190,140,0)'],
  ]);
  g.fillRect(0, 380, W, 220);
  mount(g, rand);
  middle(g);

  // The valley and the near slopes, painted over the foot of the wall and the city's edges.
  // the knoll falls gently from the left edge to the valley; the flag's foot is on its face
  const knoll = (x) => 588 + 0.000105 * x * x + 6 * Math.sin(x / 90);
  const valley = (x) => 702 + 8 * Math.sin(x / 130);
  const slope = (x) =>
    850 +
    40 * Math.sin(x / 300 + 1.2) +
    20 * Math.sin(x / 110) -
    (x > 1400 ? (x - 1400) * 0.12 : 0);
  const R = paintLand(
    g,
    W,
    H,
    [
      {
        ridge: (x) => Math.min(knoll(x), valley(x)),
        top: '#7a6a40',
        bottom: '#3e3a2e',
        span: 120,
        rim: '#ffc88a',
        rimW: 4,
        tex: 22,
        patch: 20,
      },
      {
        ridge: slope,
        top: '#6a5c38',
        bottom: '#2c261c',
        span: 230,
        rim: '#f8b878',
        rimW: 5,
        tex: 28,
        patch: 24,
      },
    ],
    { seed: 4213, mist: { col: '#ffc89a', a: 0.4, depth: 30 } },
  );
  // the knoll's olives and stones, left clear where the flag will stand
  for (let i = 0; i < 22; i++) {
    const x = rand() * 720;
    if (Math.abs(x - JLM.flagFoot[0]) < 60) continue;
    const y = R[0](x) + 8 + rand() * 60;
    if (y > R[1](x) - 4) continue;
    olive(g, x, y, 26 + rand() * 26, rand, 0.82);
  }
  for (let i = 0; i < 6; i++) {
    const x = 420 + rand() * 300;
    rock(g, x, R[0](x) + 16 + rand() * 30, 6 + rand() * 8, rand, {
      lit: '#d6b48a',
      dark: '#5a4634',
    });
  }
  // the valley's trees at the wall's foot
  for (let x = 560; x < W; x += 16 + rand() * 26) {
    const y = R[0](x) + 10 + rand() * 30;
    if (y > R[1](x) - 2) continue;
    if (rand() < 0.3) cypress(g, x, y, 30 + rand() * 20, 0.8);
    else olive(g, x, y, 22 + rand() * 12, rand, 0.75);
  }
  // scrub in patches over the valley and the near slope: dabs of dark olive where a slow
  // noise says the ground is overgrown, and a few small olives among them
  const patch = noiseGrid(4214, 192, 108, { base: 5, octaves: 3 });
  for (let i = 0; i < 9000; i++) {
    const x = rand() * W;
    const y = R[0](x) + 4 + rand() * (H - R[0](x));
    const p = patch(x / W, y / H);
    if (p < 0.52) continue;
    const k = 0.5 + 0.4 * (1 - (y - 640) / 440);
    const big = 1 + (y - 640) / 300;
    g.globalAlpha = 0.3 + (p - 0.52) * 1.2;
    ellipse(g, x, y, (4 + rand() * 6) * big, (2 + rand() * 2.5) * big, (rand() - 0.5) * 0.5);
    g.fillStyle = `rgb(${Math.round(62 * k)},${Math.round(64 * k)},${Math.round(36 * k)})`;
    g.fill();
  }
  g.globalAlpha = 1;
  for (let i = 0; i < 90; i++) {
    const x = rand() * W;
    const y = R[0](x) + 10 + rand() * (H - R[0](x));
    if (patch(x / W, y / H) < 0.55) continue;
    olive(g, x, y, (14 + (y - 640) / 12) * (0.7 + rand() * 0.5), rand, 0.6 + 0.2 * rand());
  }
  // the old stones in rows on the near slope, and its olives
  for (let row = 0; row < 6; row++) {
    for (let x = 760 + row * 26 + rand() * 20; x < W - 60; x += 30 + rand() * 40) {
      if (Math.sin(x / 70 + row) < -0.3) continue;
      const y = R[1](x) + 24 + row * 26 + rand() * 8;
      const w = 12 + row * 2 + rand() * 4;
      g.fillStyle = 'rgba(30,22,20,0.4)';
      g.fillRect(x + 1, y, w, 2 + row * 0.3);
      g.fillStyle = lin(g, x, y - 6, x + w, y, [
        [0, 'rgba(214,186,150,0.7)'],
        [1, 'rgba(130,104,86,0.7)'],
      ]);
      g.fillRect(x, y - 4 - row * 0.8, w, 4 + row * 0.8);
    }
  }
  for (const [x, s] of [
    [60, 200],
    [260, 150],
    [480, 180],
    [1500, 150],
    [1760, 210],
  ]) {
    olive(g, x, R[1](x) + 30 + s * 0.3, s, rand, 0.7);
  }
  return { c, g };
}

function finish(c, g, seed) {
  brush(c, seed, {
    n: 16000,
    len: [14, 28],
    wid: [3, 7],
    alpha: 0.35,
    area: [0, 0, W, 400],
    flow: 0.06,
  });
  brush(c, seed + 1, {
    n: 40000,
    len: [5, 11],
    wid: [2, 4],
    alpha: 0.4,
    area: [0, 380, W, H - 380],
    flow: 0.2,
    jitter: 16,
  });
  sunset(g, W, H, { from: 'rgba(255,170,100,0.08)', to: 'rgba(60,34,80,0.3)' });
  fineGrain(g, W, H, seed + 2, 8);
}

/**
 * The plate, and the empty mountain top cut out of the same painting before the dome is laid on
 * it: outside the dome the two are the same pixels, so the cut-out's feathered edge is unseen.
 */
export function drawJerusalem() {
  const { c, g } = base();
  finish(c, g, 4220);
  const [ex, ey, ew, eh] = JLM.epatch;
  const cut = canvas(ew, eh);
  cut.g.drawImage(c, ex, ey, ew, eh, 0, 0, ew, eh);
  // the dome on a layer of its own, given the plate's evening light, grain and brushwork
  const layer = canvas(W, H);
  dome(layer.g);
  sunset(layer.g, W, H, { from: 'rgba(255,170,100,0.08)', to: 'rgba(60,34,80,0.3)' });
  fineGrain(layer.g, W, H, 4223, 8);
  g.drawImage(layer.c, 0, 0);
  const mask = layer.g.getImageData(0, 0, W, H).data;
  const [dx, dy] = JLM.dome;
  brush(c, 4224, {
    n: 2500,
    len: [5, 11],
    wid: [2, 4],
    alpha: 0.4,
    area: [dx - 110, dy - 80, 220, 180],
    flow: 0.2,
    keep: (x, y) => mask[(Math.floor(y) * W + Math.floor(x)) * 4 + 3] > 250,
  });
  // feathered edges: the patch melts into the plate over its outer 28 px
  const F = 28;
  field(cut.g, 0, 0, ew, eh, (x, y, px) => {
    px[3] *= Math.min(1, Math.min(x, y, ew - 1 - x, eh - 1 - y) / F);
  });
  return { plate: c, empty: cut.c };
}
