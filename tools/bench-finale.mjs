#!/usr/bin/env node
// Draw time of the closing film in headless Chromium on the built launcher, at 1920x1080 and
// 1280x720. The film is opened from the page address, held, and drawn still by still every
// 1.25 s over its 50 s, four frames a still, each drawing finished inside its timing; that is
// done at the size the film chose for this page (from what its heaviest moments cost, timed when
// its pictures came in) and again at the window's full size. Prints the cost the film measured,
// the size it chose, and p50/p95/max per run, then the medians of the runs.
//   node tools/bench-finale.mjs [--runs 3] [--origin http://127.0.0.1:47613]
// Builds nothing: run `make build` first.
import { filmReady, frames } from '../tests/e2e/harness.mjs';
import { median, num, quantile, runMain, withBrowser } from './bench/browser.mjs';

const SIZES = [
  [1920, 1080],
  [1280, 720],
];

const filmState = (page) => page.evaluate(() => window.__film.filmProbe.state());

// Every still's four draw times, at the size the film is held to (null: its own choice).
async function drawTimes(page, scale) {
  await page.evaluate((s) => {
    window.__film.filmProbe.hold(true);
    window.__film.filmProbe.holdScale(s);
  }, scale);
  const ms = [];
  for (let t = 0; t <= 50; t += 1.25) {
    await page.evaluate((t) => {
      window.__film.filmProbe.seek(t);
      window.__film.filmProbe.measure(true);
    }, t);
    await frames(page, 5);
    // the first draw after a seek is left out: it may still wait on the size just set
    ms.push(...(await filmState(page)).drawMs.slice(1));
  }
  ms.sort((x, y) => x - y);
  const at = (q) => quantile(ms, q);
  return { n: ms.length, p50: at(0.5), p95: at(0.95), max: ms[ms.length - 1] };
}

const f1 = (v) => v.toFixed(1);

async function main() {
  const runs = num('--runs', 3);
  const [w0, h0] = SIZES[0];
  await withBrowser({ width: w0, height: h0 }, async ({ page, origin }) => {
    for (const [w, h] of SIZES) {
      const chosen = [];
      const full = [];
      for (let i = 0; i < runs; i++) {
        await page.setViewportSize({ width: w, height: h });
        await page.goto(`${origin}/?finale=1&auto=1`);
        await filmReady(page);
        const s = await filmState(page);
        const c = await drawTimes(page, null);
        const d = await drawTimes(page, 1);
        chosen.push(c);
        full.push(d);
        console.log(
          `finale ${w}x${h} run ${i + 1}: measured ${f1(s.cost.a)} ms a frame + ` +
            `${f1(s.cost.b * 1e6)} ns a pixel, drawn at ${s.scale} (${s.canvas.join('x')}): ` +
            `p50 ${f1(c.p50)} ms, p95 ${f1(c.p95)} ms, max ${f1(c.max)} ms over ${c.n} frames; ` +
            `at full size p50 ${f1(d.p50)} ms, p95 ${f1(d.p95)} ms, max ${f1(d.max)} ms`,
        );
      }
      const m = (list, k) => f1(median(list.map((r) => r[k])));
      console.log(
        `finale ${w}x${h}: median p50 ${m(chosen, 'p50')} ms, p95 ${m(chosen, 'p95')} ms ` +
          `(full size: p50 ${m(full, 'p50')} ms, p95 ${m(full, 'p95')} ms)`,
      );
    }
  });
}

runMain(import.meta.url, main);
