import { fightFilm } from './fight.mjs';
for (const [W, H] of [
  [576, 384],
  [480, 320],
]) {
  const f = fightFilm(W, H);
  f.paint(0).getContext('2d').getImageData(0, 0, W, H);
  const t0 = performance.now();
  for (let i = 0; i < 12; i++)
    f.paint(i * 0.6)
      .getContext('2d')
      .getImageData(0, 0, W, H);
  console.log(W, H, (performance.now() - t0) / 12, 'ms/frame');
}
