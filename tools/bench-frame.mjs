#!/usr/bin/env node
// The frame loop's own cost per frame, in headless Chromium at 1920x1080, on the loading and
// title scenes. The page is untouched: an init script wraps requestAnimationFrame so each frame
// callback is timed where it runs.
//   node tools/bench-frame.mjs [--origin http://127.0.0.1:47613] [--frames 240]
// Without --origin it starts the built launcher (build/bin/zaltov) for the run.
import { ORIGIN, openBrowser, startLauncher } from '../tests/e2e/harness.mjs';

const arg = (k, d) => {
  const a = process.argv.indexOf(k);
  return a >= 0 ? process.argv[a + 1] : d;
};
const origin = arg('--origin', null);
const FRAMES = Number(arg('--frames', 240));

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
  const q = (p) => ms[Math.min(ms.length - 1, Math.floor(p * ms.length))];
  return { scene, frames: ms.length, median: q(0.5), p95: q(0.95) };
}

async function main() {
  const launcher = origin ? null : await startLauncher();
  const b = await openBrowser({ width: 1920, height: 1080 });
  try {
    await b.context.addInitScript(timeFrames);
    await b.page.goto(`${origin || ORIGIN}/`);
    await b.page.waitForFunction(() => window.ZT && window.ZT.scene === 'title', null, {
      timeout: 30000,
    });
    const view = await b.page.evaluate(() => window.ZT.view);
    console.log(`canvas ${view.W}x${view.H}, scale ${view.SC}, ${FRAMES} frames per scene`);
    for (const scene of ['loading', 'title']) {
      const r = await measure(b.page, scene);
      console.log(
        `${r.scene.padEnd(8)} frame cost: median ${r.median.toFixed(3)} ms, p95 ${r.p95.toFixed(3)} ms (${r.frames} frames)`,
      );
    }
  } finally {
    await b.close();
    await launcher?.stop();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
