#!/usr/bin/env node
// The frame loop's own cost per frame, in headless Chromium at 1920x1080, on the loading and
// title scenes. The page is untouched: an init script wraps requestAnimationFrame so each frame
// callback is timed where it runs.
//   node tools/bench-frame.mjs [--origin http://127.0.0.1:47613] [--frames 240]
// Without --origin it starts the built launcher (build/bin/zaltov) for the run.
import { gotoTitle, num, quantile, runMain, withBrowser } from './bench/browser.mjs';

const FRAMES = num('--frames', 240);

function timeFrames() {
  const raf = window.requestAnimationFrame.bind(window);
  window.__frameMs = [];
  window.__frameScene = [];
  window.requestAnimationFrame = (cb) =>
    raf((ts) => {
      const t0 = performance.now();
      try {
        cb(ts);
      } finally {
        window.__frameMs.push(performance.now() - t0);
        window.__frameScene.push(window.ZT ? window.ZT.scene : 'loading');
      }
    });
}

// The game leaves the loading scene as soon as the pictures settle, so each scene is entered
// through ZT.go and measured there.
async function measure(page, scene) {
  await page.evaluate((s) => {
    window.ZT.go(s);
    window.__frameMs.length = 0;
    window.__frameScene.length = 0;
  }, scene);
  await page.waitForFunction((n) => window.__frameMs.length >= n, FRAMES, { timeout: 60000 });
  const ms = await page.evaluate(
    (s) => window.__frameMs.filter((_, i) => window.__frameScene[i] === s),
    scene,
  );
  ms.sort((a, b) => a - b);
  return { scene, frames: ms.length, median: quantile(ms, 0.5), p95: quantile(ms, 0.95) };
}

async function main() {
  const prepare = (b) => b.context.addInitScript(timeFrames);
  await withBrowser({ width: 1920, height: 1080, prepare }, async ({ page, origin }) => {
    await gotoTitle(page, `${origin}/`);
    const view = await page.evaluate(() => window.ZT.view);
    console.log(`canvas ${view.W}x${view.H}, scale ${view.SC}, ${FRAMES} frames per scene`);
    for (const scene of ['loading', 'title']) {
      const r = await measure(page, scene);
      console.log(
        `${r.scene.padEnd(8)} frame cost: median ${r.median.toFixed(3)} ms, p95 ${r.p95.toFixed(3)} ms (${r.frames} frames)`,
      );
    }
  });
}

runMain(import.meta.url, main);
