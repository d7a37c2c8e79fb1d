import { fightFilm, HITS } from './fight.mjs';
import fs from 'node:fs';
const f = fightFilm(576, 384);
const t0 = performance.now();
for (const t of [0, 1.3, 3.0, 4.6, 5.6, 2.2]) {
  const c = f.paint(t);
  const g = c.getContext('2d');
  for (const h of HITS)
    if (Math.abs(h.t - t) < 0.01) {
      g.strokeStyle = '#0f0';
      g.lineWidth = 2;
      g.beginPath();
      g.arc(h.at[0] * 576, h.at[1] * 384, 10, 0, 7);
      g.stroke();
    }
  fs.writeFileSync(`/tmp/fight-${t}.png`, await c.encode('png'));
}
console.log((performance.now() - t0) / 6, 'ms/frame (incl png)');
