// Runs the journey in one engine as node:test steps, each printed with its time. After every
// step: a screenshot (build/screens/smoke-<engine>-<step>.png), the page's own error record
// (window errors, unhandled rejections, errors the game logged, resources that failed to load;
// kept by the page itself since classic WebDriver hears no console), and every address the page
// has loaded (its resource timing), asked again of the launcher, which serves each file of its
// tree and nothing else: one it does not answer with 200 is a failed request. Where the protocol
// tells (puppeteer's engines), page errors and failed requests it saw count too.
import { after, before, test } from 'node:test';
import fs from 'node:fs';
import path from 'node:path';
import { ORIGIN, SHOTS, startLauncher } from '../e2e/harness.mjs';
import { openEngine } from './engines.mjs';
import { STEPS } from './journey.mjs';

// Every load the page made since the last call, its record emptied (so it never fills up).
const LOADED = () => {
  performance.setResourceTimingBufferSize(5000);
  const names = performance.getEntriesByType('resource').map((e) => e.name);
  performance.clearResourceTimings();
  return names;
};
// The page's error record since the last call (see client/shell/errors.js).
const PAGE_ERRORS = () => window.ZTErrors?.take() ?? ['the page keeps no error record'];

/** What went wrong in the page since the last check: errors and failed requests. */
async function problems(d, asked) {
  const out = [...(await d.run(PAGE_ERRORS)), ...d.seen.splice(0)];
  for (const url of await d.run(LOADED)) {
    if (asked.has(url) || url.startsWith('data:') || url.startsWith('blob:')) continue;
    asked.add(url);
    if (!url.startsWith(`${ORIGIN}/`)) {
      out.push(`left the game's server: ${url}`);
      continue;
    }
    const r = await fetch(url, { method: 'HEAD' });
    if (r.status !== 200) out.push(`status ${r.status}: ${url}`);
  }
  return out;
}

/** The smoke's steps for one engine, as the tests of the calling file. */
export function smoke(engine) {
  let launcher = null;
  let d = null;
  let failed = null;
  const asked = new Set();

  before(async () => {
    launcher = await startLauncher();
    // A small window: the same journey, fewer pixels for a software renderer to fill.
    d = await openEngine(engine, { width: 960, height: 540 });
  });
  after(async () => {
    await d?.close();
    await launcher?.stop();
  });

  for (const step of STEPS) {
    test(`${engine}: ${step.what}`, async (t) => {
      if (failed) {
        t.skip(`after "${failed}" failed`);
        return;
      }
      const shot = async (label) => {
        fs.mkdirSync(SHOTS, { recursive: true });
        await d.shot(
          path.join(SHOTS, `smoke-${engine}-${step.name}${label ? `-${label}` : ''}.png`),
        );
      };
      try {
        await step.run(d, { origin: ORIGIN, look: shot });
        await shot();
        const wrong = await problems(d, asked);
        if (wrong.length) throw new Error(`in the page:\n  ${wrong.join('\n  ')}`);
      } catch (e) {
        failed = step.name;
        await shot('failed').catch(() => {});
        throw e;
      }
    });
  }
}
