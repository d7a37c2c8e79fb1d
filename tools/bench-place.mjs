#!/usr/bin/env node
// Frame rate of a walkable 3D place at 960x540 in headless Chromium (SwiftShader), on the built
// launcher: the place module is opened straight from the page over its waiting scene, the body
// optionally moved to a spot through the place's debugging hook, and animation-frame intervals
// are measured for a few seconds once the place's pictures are in and after a warm-up. Prints fps
// and p50/p95/p99 per run and the median of the runs.
//   node tools/bench-place.mjs <classroom|roof|demo> [--runs 3] [--secs 5] [--warm 2]
//     [--origin http://127.0.0.1:47613]
// Builds nothing: run `make build` first. `demo` is the frame's own small test place.
import fs from 'node:fs';
import path from 'node:path';
import * as esbuild from 'esbuild';
import { ROOT } from '../tests/e2e/harness.mjs';
import { gotoTitle, median, num, quantile, runMain, withBrowser, words } from './bench/browser.mjs';

// Each place: its module, opener, hook, and the spots to measure (x, z, yaw; none = the start).
const PLACES = {
  classroom: {
    dir: 'yeshiva',
    scene: 'classroom',
    opener: 'openClass',
    hook: '__yeshiva',
    spots: [{ name: 'start' }, { name: 'front', x: -2.2, z: -3.4, yaw: -0.6 }],
  },
  roof: {
    dir: 'sukkah',
    scene: 'roof',
    opener: 'openRoof',
    hook: '__sukka',
    spots: [{ name: 'start' }, { name: 'inside', x: 3.0, z: -1.6, yaw: 0 }],
  },
  demo: { dir: 'framedemo', opener: 'openDemo', hook: '__framedemo', spots: [{ name: 'start' }] },
};

function args() {
  const which = words().find((x) => !x.startsWith('--') && PLACES[x]);
  if (!which) {
    console.error('usage: node tools/bench-place.mjs <classroom|roof|demo> [--runs 3] [--secs 5]');
    process.exit(2);
  }
  return { which, runs: num('--runs', 3), secs: num('--secs', 5), warm: num('--warm', 2) };
}

// The version each module is asked for, as the game asks for it.
function versionOf(dir) {
  const src = fs.readFileSync(path.join(ROOT, 'client/places/open.js'), 'utf8');
  const m = new RegExp(`dir: '${dir}', version: (\\d+)`).exec(src);
  return m ? Number(m[1]) : 1;
}

/** The demo place bundled as the build bundles the places: three.js left to the served copy. */
export async function bundleDemo() {
  const r = await esbuild.build({
    entryPoints: [path.join(ROOT, 'client/places/three/demo.js')],
    bundle: true,
    write: false,
    format: 'esm',
    logLevel: 'warning',
    plugins: [
      {
        name: 'served-three',
        setup(b) {
          b.onResolve({ filter: /^three$/ }, () => ({
            path: '/js/yeshiva/three.module.js?v=170',
            external: true,
          }));
        },
      },
    ],
  });
  return r.outputFiles[0].text;
}

const pct = (sorted, p) => quantile(sorted, p / 100);

// One run: open the place, stand at the spot, warm up, measure, close.
async function oneRun(page, P, spot, version, secs, warm) {
  return page.evaluate(
    async ({ P, spot, version, secs, warm }) => {
      // Under the place the game shows the place's waiting scene, as it does in play.
      if (P.scene) window.ZT.go(P.scene);
      const url = `/js/${P.dir}/${P.dir}.js?v=${version}`;
      const mod = await import(url);
      mod[P.opener]({
        audioCtx: null,
        out: null,
        muted: true,
        char: 'totty',
        version,
        onExit() {},
      });
      const S = () => window[P.hook] && window[P.hook].S;
      const placeAt = () => {
        const s = S();
        if (s && spot.x !== undefined) Object.assign(s, { x: spot.x, z: spot.z, yaw: spot.yaw });
      };
      const wait = (ms) => new Promise((r) => setTimeout(r, ms));
      placeAt();
      // Measured once the place is in: its pictures decoded (each landing redraws the shadows
      // in software) and its shaders made, then the warm-up.
      const t0 = performance.now();
      while (performance.now() - t0 < 20000) {
        const busy = window.__picturesBusy ? window.__picturesBusy() : 0;
        if (busy === 0 && S() && S().t > 1) break;
        await wait(100);
      }
      await wait(warm * 1000);
      placeAt();
      const gaps = [];
      await new Promise((done) => {
        let last = performance.now();
        const end = last + secs * 1000;
        const f = (now) => {
          gaps.push(now - last);
          last = now;
          if (now < end) requestAnimationFrame(f);
          else done();
        };
        requestAnimationFrame((now) => {
          last = now;
          requestAnimationFrame(f);
        });
      });
      const s = S();
      const info = s ? { ...s.renderer.info.render } : null;
      if (s) s.close();
      return { gaps, info };
    },
    { P, spot, version, secs, warm },
  );
}

async function main() {
  const { which, runs, secs, warm } = args();
  const P = PLACES[which];
  const version = which === 'demo' ? 1 : versionOf(P.dir);
  // The demo is not in the served tree: its address is answered with a bundle made here.
  const prepare =
    which === 'demo' &&
    (async ({ page }) => {
      const js = await bundleDemo();
      await page.route(/\/js\/framedemo\/framedemo\.js/, (r) =>
        r.fulfill({ status: 200, contentType: 'text/javascript', body: js }),
      );
    });
  await withBrowser({ width: 960, height: 540, prepare }, async ({ page, origin }) => {
    await gotoTitle(page, `${origin}/`);
    for (const spot of P.spots) {
      const fpsList = [];
      for (let i = 0; i < runs; i++) {
        const { gaps, info } = await oneRun(page, P, spot, version, secs, warm);
        const sorted = [...gaps].sort((x, y) => x - y);
        const total = gaps.reduce((s, g) => s + g, 0);
        const fps = (gaps.length * 1000) / total;
        fpsList.push(fps);
        console.log(
          `${which} ${spot.name} run ${i + 1}: ${fps.toFixed(1)} fps, ` +
            `p50 ${pct(sorted, 50).toFixed(1)} ms, p95 ${pct(sorted, 95).toFixed(1)} ms, ` +
            `p99 ${pct(sorted, 99).toFixed(1)} ms` +
            (info ? ` (${info.calls} draw calls, ${info.triangles} triangles)` : ''),
        );
      }
      console.log(`${which} ${spot.name}: median ${median(fpsList).toFixed(1)} fps`);
    }
  });
}

runMain(import.meta.url, main);
