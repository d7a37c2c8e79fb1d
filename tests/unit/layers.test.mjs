// The client's module graph: the simulation's low modules pull in no drawing, no shell above the
// platform and no room, and the layer check itself catches a cycle and an upward import.
import test from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { cruise } from 'dependency-cruiser';

const ROOT = path.resolve(import.meta.dirname, '../..');
const RULES = (await import(path.join(ROOT, '.dependency-cruiser.cjs'))).default;

// Every module a file pulls in, itself included.
async function reach(file) {
  const r = await cruise([file], { baseDir: ROOT, doNotFollow: { path: 'node_modules' } });
  return r.output.modules.map((m) => m.source).filter((s) => s.startsWith('client/'));
}

test('importing the small coins pulls in the low world and the platform only', async () => {
  const mods = await reach('client/world/coins.js');
  assert.ok(mods.includes('client/world/state.js'));
  const above = mods.filter((m) => !/^client\/(shell|world)\//.test(m) || m.includes('/draw/'));
  assert.deepEqual(above, [], 'no drawing, meta-game, room or menu module');
  for (const far of ['loader', 'step', 'render', 'player-step'])
    assert.ok(!mods.includes(`client/world/${far}.js`), `${far} is not pulled in`);
});

test('the layer check fails on a cycle and on an import that runs upward', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zt-layers-'));
  const w = path.join(dir, 'client/world');
  fs.mkdirSync(path.join(w, 'draw'), { recursive: true });
  const put = (f, s) => fs.writeFileSync(path.join(w, f), s);
  put('state.js', "import './loader.js';\n");
  put('loader.js', "import './state.js';\n");
  put('enemies.js', "import './draw/hud.js';\n");
  put('draw/hud.js', 'export const x = 1;\n');
  const r = await cruise(['client'], { baseDir: dir, ruleSet: RULES, validate: true });
  const broken = new Set(r.output.summary.violations.map((v) => v.rule.name));
  for (const rule of ['no-cycle', 'layer-world-low', 'simulation-draws-nothing'])
    assert.ok(broken.has(rule), `${rule} reported`);
  fs.rmSync(dir, { recursive: true });
});
