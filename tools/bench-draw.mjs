#!/usr/bin/env node
// The level frame's drawing cost: renderLevel per frame on each of the five levels at 1920x1080
// in headless Chromium (software raster), with the camera sweeping across the level so tile
// pictures and backdrop layers are made and reused as in play. Each timed frame ends with a
// one-pixel read so the canvas's queued drawing is rasterized inside the measurement. Each level
// is loaded and swept `--rounds` times and the frames pooled: on a shared machine one sweep's
// 95th percentile moves by a millisecond or more from run to run.
//   node tools/bench-draw.mjs [--origin http://127.0.0.1:47613] [--frames 240] [--rounds 3]
// Without --origin it starts the built launcher (build/bin/zaltov) for the run.
import { gotoTitle, num, quantile, runMain, withBrowser } from './bench/browser.mjs';

const FRAMES = num('--frames', 240);
const ROUNDS = num('--rounds', 3);
const SETTLE_MS = 4000; // long enough for the level's big pictures to decode

// In the page: replace the level scene's draw with a timed one that also scrolls the camera.
function timeLevel(frames) {
  const scene = window.ZT.SCENES.level;
  const draw = scene.timedFrom || scene.draw;
  scene.timedFrom = draw;
  const cv = document.getElementById('cv');
  const g = cv.getContext('2d');
  const L = window.ZT.LV;
  const span = Math.max(1, L.w * 16 - window.ZT.view.VW);
  const ms = [];
  let n = 0;
  return new Promise((resolve) => {
    scene.draw = (dt) => {
      window.ZT.cam.x = (n * 3) % span;
      const t0 = performance.now();
      draw(dt);
      g.getImageData(0, 0, 1, 1);
      ms.push(performance.now() - t0);
      n++;
      if (ms.length >= frames) {
        scene.draw = draw;
        resolve(ms);
      }
    };
  });
}

async function main() {
  await withBrowser({ width: 1920, height: 1080 }, async ({ page, origin }) => {
    await gotoTitle(page, `${origin}/`);
    const view = await page.evaluate(() => window.ZT.view);
    console.log(
      `canvas ${view.W}x${view.H}, scale ${view.SC}, ${ROUNDS} x ${FRAMES} frames per level`,
    );
    console.log('level  key   median ms   p95 ms   max ms');
    const levels = await page.evaluate(() => window.ZT.LEVEL_INFO.length);
    for (let i = 0; i < levels; i++) {
      const ms = [];
      let info = null;
      for (let r = 0; r < ROUNDS; r++) {
        await page.evaluate((idx) => {
          window.ZT.loadLevel(idx);
          window.ZT.go('level');
        }, i);
        await page.waitForTimeout(SETTLE_MS);
        info = await page.evaluate(() => [window.ZT.LV.name, window.ZT.LV.key]);
        ms.push(...(await page.evaluate(timeLevel, FRAMES)));
      }
      ms.sort((a, c) => a - c);
      console.log(
        `${info[0].padEnd(6)} ${info[1].padEnd(5)} ${quantile(ms, 0.5).toFixed(2).padStart(9)} ` +
          `${quantile(ms, 0.95).toFixed(2).padStart(8)} ${ms[ms.length - 1].toFixed(2).padStart(8)}`,
      );
    }
  });
}

runMain(import.meta.url, main);
