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
  brush,
  fineGrain,
  sunset,
  lin,
  ellipse,
  mulberry32,
  canvas,
  field,
  noiseGrid,
} from './kit.mjs';
import { JLM, city, mount, middle, dome } from './jlm-mount.mjs';

export { JLM };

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
