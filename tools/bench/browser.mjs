// What the Chromium benchmarks share: the command line, the built launcher (or a server named by
// --origin) and a fresh headless Chromium, both closed however the run ends, and the figures'
// arithmetic. The launcher and the browser are started as the e2e suites start them.
import { pathToFileURL } from 'node:url';
import { ORIGIN, openBrowser, startLauncher } from '../../tests/e2e/harness.mjs';

const argv = process.argv.slice(2);

/** The word after flag `k` on the command line, else `d`. */
export const arg = (k, d) => (argv.includes(k) ? argv[argv.indexOf(k) + 1] : d);

/** Every word on the command line. */
export const words = () => argv;

/** The number after flag `k` on the command line, else `d`. */
export const num = (k, d) => Number(arg(k, d));

/** The value at quantile q (0..1) of an ascending list. */
export const quantile = (sorted, q) =>
  sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];

export const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

/** Loads `address` of the game and waits for its title. */
export async function gotoTitle(page, address) {
  await page.goto(address);
  await page.waitForFunction(() => window.ZT && window.ZT.scene === 'title', null, {
    timeout: 30000,
  });
}

/**
 * Runs `body({ page, context, origin })` on a browser of the given size. The game is served by
 * the built launcher, started for the run, unless --origin names a server already up; `prepare`
 * sees the browser before the body (init scripts, routes). Everything is closed at the end.
 */
export async function withBrowser({ width, height, prepare }, body) {
  const given = arg('--origin', null);
  const launcher = given ? null : await startLauncher();
  let b = null;
  try {
    b = await openBrowser({ width, height });
    if (prepare) await prepare(b);
    return await body({ page: b.page, context: b.context, origin: given || ORIGIN });
  } finally {
    await b?.close();
    await launcher?.stop();
  }
}

/** Runs `main` when `moduleUrl` is the program node started (not when imported); fails loudly. */
export function runMain(moduleUrl, main) {
  if (moduleUrl !== pathToFileURL(process.argv[1]).href) return;
  main().catch((e) => {
    console.error(e);
    process.exit(1);
  });
}
