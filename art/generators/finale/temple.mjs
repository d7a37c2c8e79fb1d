// The House up close in the evening: the porch's great front with its doorway and curtain, the
// two bronze pillars, the golden vine, the wide stair and the side halls, light above the roof.
import {
  W,
  H,
  plate,
  skyWithClouds,
  brush,
  fineGrain,
  sunset,
  glowAt,
  lin,
  mulberry32,
} from './kit.mjs';
import {
  STONE,
  stoneWall,
  courses,
  goldBand,
  spikes,
  pillar,
  houseFront,
  TEMPLE_LIGHT,
} from './house.mjs';

/** The House up close in the evening, light resting above it. */
export function drawTemple() {
  const { c, g } = plate();
  const rand = mulberry32(4310);
  skyWithClouds(
    g,
    W,
    H,
    [
      [0, '#3a3272'],
      [0.18, '#7a4a82'],
      [0.36, '#e08470'],
      [0.5, '#ffc07c'],
      [1, '#ffd9a0'],
    ],
    {
      seed: 4311,
      sun: { x: TEMPLE_LIGHT[0] * W, y: TEMPLE_LIGHT[1] * H, r: 480, a: 0.45 },
      bands: [{ y: 20, h: 300, k: 0.8, seed: 4312 }],
      cloud: { lit: [255, 226, 180], mid: [230, 150, 140], shade: [110, 80, 124] },
    },
  );
  // the court's floor: great paving stones running to the steps
  g.fillStyle = lin(g, 0, 700, 0, H, [
    [0, '#e8c69a'],
    [1, '#9a7866'],
  ]);
  g.fillRect(0, 700, W, H - 700);
  g.strokeStyle = 'rgba(110,80,70,0.3)';
  g.lineWidth = 2;
  for (let i = -14; i <= 14; i++) {
    g.beginPath();
    g.moveTo(W * 0.52 + i * 40, 760);
    g.lineTo(W * 0.52 + i * 220, H);
    g.stroke();
  }
  for (let y = 790; y < H; y += 20 + (y - 760) * 0.18) {
    g.beginPath();
    g.moveTo(0, y);
    g.lineTo(W, y);
    g.stroke();
  }
  // the side halls with their colonnades, lower than the House
  for (const [x0, x1] of [
    [-40, 610],
    [1390, W + 40],
  ]) {
    const top = 470;
    stoneWall(g, x0, top, x1 - x0, 300, 4320 + x0, STONE.mid, STONE.shade, 18);
    courses(g, x0, top, x1 - x0, 300, 18);
    goldBand(g, x0, top - 10, x1 - x0, 12);
    spikes(g, x0, x1, top - 10, 18, 28);
    for (let x = x0 + 30; x < x1 - 20; x += 56) {
      g.fillStyle = 'rgba(80,56,66,0.55)';
      g.beginPath();
      g.moveTo(x, 770);
      g.lineTo(x, 600);
      g.arc(x + 18, 600, 18, Math.PI, 0);
      g.lineTo(x + 36, 770);
      g.fill();
      g.fillStyle = lin(g, x - 6, 0, x + 2, 0, [
        [0, STONE.shade],
        [1, STONE.lit],
      ]);
      g.fillRect(x - 8, 560, 8, 210);
    }
  }
  // the House's front and its wide stair
  const cx = TEMPLE_LIGHT[0] * W;
  const door = houseFront(g, cx, 700, 640, rand);
  for (let k = 0; k < 12; k++) {
    const y = 700 + k * 11;
    const half = 420 + k * 14;
    g.fillStyle = lin(g, 0, y, 0, y + 11, [
      [0, '#fbe6c4'],
      [0.35, '#e2c29a'],
      [1, '#a88876'],
    ]);
    g.fillRect(cx - half, y, 2 * half, 11);
  }
  pillar(g, door.dx - 90, 360, 700, 40);
  pillar(g, door.dx + door.dw + 90, 360, 700, 40);
  // the light from the doorway on the steps and the floor
  glowAt(g, cx, 700, 320, '255,214,140', 0.45);
  glowAt(g, cx, door.dy + door.dh * 0.4, 180, '255,240,200', 0.5);
  glowAt(g, cx, TEMPLE_LIGHT[1] * H, 380, '255,230,180', 0.12);
  brush(c, 4330, {
    n: 16000,
    len: [12, 26],
    wid: [3, 7],
    alpha: 0.35,
    area: [0, 0, W, 420],
    flow: 0.08,
  });
  brush(c, 4331, {
    n: 34000,
    len: [5, 11],
    wid: [2, 4],
    alpha: 0.38,
    area: [0, 380, W, H - 380],
    flow: 0.15,
  });
  sunset(g, W, H, { from: 'rgba(255,180,110,0.08)', to: 'rgba(70,40,80,0.3)' });
  fineGrain(g, W, H, 4332, 8);
  return c;
}
