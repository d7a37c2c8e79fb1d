// The launcher as a user meets it: it opens the browser on its address shortly after starting,
// and the page it serves loads cleanly in a real browser.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { ORIGIN, openBrowser, shot, startLauncher } from './harness.mjs';

let launcher;
before(async () => {
  launcher = await startLauncher();
});
after(async () => {
  await launcher?.stop();
});

test('the browser is opened on the address about 300 ms after start', async () => {
  let lines = [];
  for (let i = 0; i < 100 && lines.length === 0; i++) {
    await new Promise((r) => setTimeout(r, 20));
    lines = launcher.recorder.lines();
  }
  assert.equal(lines.length, 1, 'exactly one browser start');
  assert.equal(lines[0].url, `${ORIGIN}/`);
  const delay = lines[0].ms - launcher.startedAt;
  assert.ok(delay >= 250, `opened after ${delay} ms, before the listener could be ready`);
  assert.ok(delay < 1500, `opened only after ${delay} ms`);
});

test('the page loads in Chromium without console errors', async () => {
  const b = await openBrowser();
  try {
    const res = await b.page.goto(`${ORIGIN}/`, { waitUntil: 'load' });
    assert.equal(res.status(), 200);
    assert.equal(res.headers()['content-type'], 'text/html; charset=utf-8');
    assert.equal(await b.page.title(), 'The Vavizazu Vovi of the Zaltov Family 2026');
    const icon = await b.page.evaluate(async () => {
      const r = await fetch('assets/icon.png?v=1');
      return { status: r.status, type: r.headers.get('content-type') };
    });
    assert.deepEqual(icon, { status: 200, type: 'image/png' });
    // Booted through to the title: whatever the start logs has been logged.
    await b.page.waitForFunction(() => window.ZT?.scene === 'title', null, { timeout: 20000 });
    await shot(b.page, 'launcher-page');
    assert.deepEqual(b.errors, []);
  } finally {
    await b.close();
  }
});
