// The Greek soldier: bronze helmet with a tall red crest, cream tunic, bronze breastplate, spear.
// Drawn facing right (the game mirrors him). The crest stays strongly red (red > 120 and more
// than 1.7 times green and blue) so the game can turn it blue for the shield carriers; nothing
// else on him is that red.
import {
  canvas,
  inkFill,
  ellipse,
  poly,
  smoothPoly,
  outline,
  lightPass,
  PAL,
} from '../../lib/paint.mjs';

export const SOLDIER_W = 120;
export const SOLDIER_H = 156;
const LINE = 3;

const C = {
  skin: '#efb98a',
  bronze: '#d49a3e',
  bronzeDark: '#9b6522',
  tunic: '#f3e6c4',
  strap: '#6e4a2a',
  crest: '#e0241c',
  crestDark: '#b3140f',
  crestLight: '#ff5c48',
  shaft: '#8a5a2b',
  sandal: '#6b3f1c',
};

function leg(g, hipX, hipY, footX, footY) {
  g.lineCap = 'round';
  g.strokeStyle = PAL.ink;
  g.lineWidth = 13;
  g.beginPath();
  g.moveTo(hipX, hipY);
  g.lineTo(footX, footY - 6);
  g.stroke();
  g.strokeStyle = C.skin;
  g.lineWidth = 8;
  g.stroke();
  // Greave and sandal.
  g.strokeStyle = C.bronze;
  g.lineWidth = 8;
  g.beginPath();
  g.moveTo(hipX + (footX - hipX) * 0.55, hipY + (footY - hipY) * 0.55);
  g.lineTo(footX, footY - 8);
  g.stroke();
  ellipse(g, footX + 4, footY - 3, 10, 5);
  inkFill(g, [footX - 6, footY - 8, 20, 10], C.sandal, { line: LINE });
}

/** stride in [-1, 1]: the front foot's swing; the frames of the walk use +1 and -1. */
export function drawSoldier(stride) {
  const { c, g } = canvas(SOLDIER_W, SOLDIER_H);
  g.translate(0, 9);
  const foot = 136;
  // Spear behind the body.
  g.lineCap = 'round';
  g.strokeStyle = PAL.ink;
  g.lineWidth = 8;
  g.beginPath();
  g.moveTo(88 + stride * 2, 132);
  g.lineTo(100 + stride * 2, 16);
  g.stroke();
  g.strokeStyle = C.shaft;
  g.lineWidth = 4;
  g.stroke();
  poly(g, [
    [100 + stride * 2, 2],
    [107 + stride * 2, 22],
    [100 + stride * 2, 28],
    [93 + stride * 2, 20],
  ]);
  inkFill(g, [92, 2, 16, 26], '#cfd6dc', { line: LINE });

  // Legs: back leg first.
  leg(g, 52, 98, 52 - stride * 16, foot);
  leg(g, 62, 98, 62 + stride * 16, foot);

  // Tunic skirt with pleats.
  poly(g, [
    [36, 84],
    [80, 84],
    [86, 108],
    [30, 108],
  ]);
  inkFill(g, [30, 84, 56, 24], C.tunic, { line: LINE });
  g.strokeStyle = 'rgba(120,90,50,0.5)';
  g.lineWidth = 2;
  for (let x = 40; x < 80; x += 9) {
    g.beginPath();
    g.moveTo(x, 88);
    g.lineTo(x - 2, 106);
    g.stroke();
  }
  // Leather strips over the skirt.
  for (let i = 0; i < 5; i++) {
    const x = 38 + i * 9;
    g.beginPath();
    g.rect(x, 82, 7, 16);
    inkFill(g, [x, 82, 7, 16], C.strap, { line: 2 });
  }
  // Back arm.
  g.strokeStyle = PAL.ink;
  g.lineWidth = 12;
  g.beginPath();
  g.moveTo(44, 58);
  g.lineTo(38 - stride * 4, 82);
  g.stroke();
  g.strokeStyle = C.skin;
  g.lineWidth = 7;
  g.stroke();
  // Breastplate.
  smoothPoly(g, [
    [36, 50],
    [60, 44],
    [80, 50],
    [82, 70],
    [78, 88],
    [40, 88],
    [34, 70],
  ]);
  inkFill(g, [34, 44, 48, 44], C.bronze, { line: LINE, light: 0.5 });
  g.strokeStyle = C.bronzeDark;
  g.lineWidth = 2.5;
  g.beginPath();
  g.moveTo(46, 62);
  g.quadraticCurveTo(52, 70, 58, 62);
  g.moveTo(60, 62);
  g.quadraticCurveTo(66, 70, 72, 62);
  g.moveTo(58, 74);
  g.lineTo(58, 86);
  g.stroke();
  // Front arm gripping the spear.
  g.strokeStyle = PAL.ink;
  g.lineWidth = 12;
  g.beginPath();
  g.moveTo(72, 56);
  g.lineTo(84, 72);
  g.lineTo(94, 66);
  g.stroke();
  g.strokeStyle = C.skin;
  g.lineWidth = 7;
  g.stroke();
  ellipse(g, 95, 66, 6, 6);
  inkFill(g, [89, 60, 12, 12], C.skin, { line: LINE });

  // Head: face under the helmet.
  ellipse(g, 62, 36, 17, 17);
  inkFill(g, [45, 19, 34, 34], C.skin, { line: LINE });
  // Crest: a tall arched brush from the brow to the nape.
  smoothPoly(g, [
    [80, 20],
    [78, 4],
    [60, -2],
    [36, 2],
    [18, 16],
    [12, 38],
    [24, 44],
    [30, 28],
    [44, 16],
    [62, 14],
  ]);
  inkFill(g, [12, -2, 70, 46], C.crest, { line: LINE, light: 0.15, dark: 0.2 });
  g.strokeStyle = C.crestDark;
  g.lineWidth = 2.5;
  for (let i = 0; i < 6; i++) {
    const a = Math.PI * (0.15 + i * 0.14);
    g.beginPath();
    g.moveTo(50 - Math.cos(a) * 22, 24 - Math.sin(a) * 16);
    g.lineTo(50 - Math.cos(a) * 34, 24 - Math.sin(a) * 24);
    g.stroke();
  }
  g.strokeStyle = C.crestLight;
  g.lineWidth = 3;
  g.beginPath();
  g.arc(52, 24, 24, Math.PI * 1.15, Math.PI * 1.55);
  g.stroke();
  // Helmet bowl with cheek guard and nose guard.
  smoothPoly(g, [
    [42, 38],
    [42, 22],
    [54, 12],
    [72, 13],
    [81, 22],
    [80, 28],
    [67, 27],
    [62, 34],
    [60, 48],
    [50, 50],
  ]);
  inkFill(g, [42, 12, 38, 38], C.bronze, { line: LINE, light: 0.55 });
  // Eye, brow, mouth.
  ellipse(g, 72, 36, 3.2, 4);
  g.fillStyle = PAL.ink;
  g.fill();
  g.fillStyle = '#fff';
  g.fillRect(72.5, 33.5, 1.6, 1.6);
  g.strokeStyle = PAL.ink;
  g.lineWidth = 3;
  g.beginPath();
  g.moveTo(66, 31);
  g.lineTo(77, 32.5);
  g.moveTo(70, 45);
  g.lineTo(77, 44);
  g.stroke();

  const out = outline(c, 3.5);
  return lightPass(out, { light: 0.12, dark: 0.18 });
}

/** The stomped soldier: squashed flat, helmet askew, crest splayed, stars of a daze. */
export function drawSoldierFlat() {
  const W = 144;
  const H = 66;
  const { c, g } = canvas(W, H);
  g.translate(0, 2);
  smoothPoly(g, [
    [14, 52],
    [30, 40],
    [70, 36],
    [112, 40],
    [132, 52],
    [120, 56],
    [20, 56],
  ]);
  inkFill(g, [14, 36, 118, 20], C.tunic, { line: LINE });
  ellipse(g, 70, 44, 30, 9);
  inkFill(g, [40, 35, 60, 18], C.bronze, { line: LINE, light: 0.5 });
  ellipse(g, 36, 38, 18, 9);
  inkFill(g, [18, 29, 36, 18], C.bronze, { line: LINE, light: 0.5 });
  smoothPoly(g, [
    [22, 32],
    [10, 20],
    [30, 14],
    [48, 18],
    [56, 30],
    [40, 34],
  ]);
  inkFill(g, [10, 14, 46, 20], C.crest, { line: LINE, light: 0.1 });
  ellipse(g, 120, 52, 10, 5);
  inkFill(g, [110, 47, 20, 10], C.sandal, { line: LINE });
  g.strokeStyle = '#ffd76a';
  g.lineWidth = 3;
  for (const [x, y] of [
    [86, 14],
    [104, 22],
  ]) {
    g.beginPath();
    for (let i = 0; i < 5; i++) {
      const a = (i / 5) * Math.PI * 2;
      g.moveTo(x, y);
      g.lineTo(x + Math.cos(a) * 7, y + Math.sin(a) * 7);
    }
    g.stroke();
  }
  return lightPass(outline(c, 3.5), { light: 0.12, dark: 0.15 });
}
