import { createCanvas } from '@napi-rs/canvas';
import fs from 'node:fs';
import { person, paintPerson, outlineInPlace } from './person.mjs';
import { pose } from './moves.mjs';
const pr = person('sarnoz');
const h = 200;
const P = pose(pr, {
  legs: 'wide',
  hands: [
    [0.09, -0.05],
    [0.06, -0.08],
  ],
});
const cw = Math.ceil(h * 1.1),
  top = Math.ceil(h * 0.06),
  ch = Math.ceil(h) + top + 2;
const c = createCanvas(cw, ch);
const cg = c.getContext('2d');
cg.fillStyle = '#ccc';
cg.fillRect(0, 0, cw, ch);
cg.translate(cw / 2, top);
cg.scale(h, h);
paintPerson(cg, pr, P, 1.3 / h + 0.004, '#d8332a');
fs.writeFileSync('/tmp/p1.png', await c.encode('png'));
outlineInPlace(c, 2);
fs.writeFileSync('/tmp/p2.png', await c.encode('png'));
