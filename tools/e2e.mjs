// Runs the e2e files, each timed, then lists every file's time and the total, failures marked.
//   node tools/e2e.mjs [--lanes N] [FILE...]
// Every file starts the real launcher on its fixed port, so files on one network take turns.
// As root, with iproute2, each lane gets a network namespace of its own (its own loopback, so
// its own port 47613) and a temporary folder of its own (so its own port lock): files then run
// side by side, a lane per core. Elsewhere one lane runs them one at a time. A file's output is
// printed whole when it ends, so lanes never interleave their lines.
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const ROOT = path.dirname(path.dirname(fileURLToPath(import.meta.url)));

function parse(argv) {
  const o = { lanes: Math.max(1, Math.min(2, os.cpus().length)), files: [] };
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--lanes') o.lanes = Math.max(1, Number(argv[++i]) || 1);
    else o.files.push(argv[i]);
  }
  if (!o.files.length) {
    const dir = path.join(ROOT, 'tests/e2e');
    o.files = fs
      .readdirSync(dir)
      .filter((f) => f.endsWith('.test.mjs'))
      .sort()
      .map((f) => path.join('tests/e2e', f));
  }
  return o;
}

const ip = (...args) => spawnSync('ip', args, { stdio: 'ignore' }).status === 0;

/** A network namespace with its loopback up, or null where none can be made. */
function namespace(name) {
  if (process.getuid?.() !== 0) return null;
  ip('netns', 'del', name);
  if (!ip('netns', 'add', name)) return null;
  if (!ip('netns', 'exec', name, 'ip', 'link', 'set', 'lo', 'up')) {
    ip('netns', 'del', name);
    return null;
  }
  return name;
}

function lanes(n) {
  if (n < 2) return [{ ns: null, tmp: null }];
  const made = [];
  for (let i = 0; i < n; i++) {
    const ns = namespace(`zt-e2e-${process.pid}-${i}`);
    if (!ns) break;
    made.push({ ns, tmp: fs.mkdtempSync(path.join(os.tmpdir(), `zt-e2e-lane${i}-`)) });
  }
  if (made.length >= 2) return made;
  for (const l of made) drop(l);
  return [{ ns: null, tmp: null }];
}

function drop(lane) {
  if (lane.ns) ip('netns', 'del', lane.ns);
  if (lane.tmp) fs.rmSync(lane.tmp, { recursive: true, force: true });
}

function run(lane, file) {
  const args = ['--test', '--test-concurrency=1', file];
  const env = lane.tmp ? { ...process.env, TMPDIR: lane.tmp } : process.env;
  const [cmd, argv] = lane.ns
    ? ['ip', ['netns', 'exec', lane.ns, process.execPath, ...args]]
    : [process.execPath, args];
  const t0 = process.hrtime.bigint();
  return new Promise((resolve) => {
    const child = spawn(cmd, argv, { cwd: ROOT, env, stdio: ['ignore', 'pipe', 'pipe'] });
    const out = [];
    child.stdout.on('data', (d) => out.push(d));
    child.stderr.on('data', (d) => out.push(d));
    child.on('close', (code) => {
      const s = Number(process.hrtime.bigint() - t0) / 1e9;
      process.stdout.write(Buffer.concat(out));
      const line = `== ${file}: ${s.toFixed(1)} s ${code === 0 ? 'ok' : 'FAILED'}`;
      console.log(line);
      resolve({ file, s, ok: code === 0, line });
    });
  });
}

async function main() {
  const o = parse(process.argv.slice(2));
  const ls = lanes(o.lanes);
  const queue = [...o.files];
  const done = [];
  const t0 = Date.now();
  const cleanup = () => ls.forEach(drop);
  process.on('SIGINT', () => (cleanup(), process.exit(130)));
  process.on('SIGTERM', () => (cleanup(), process.exit(143)));
  try {
    await Promise.all(
      ls.map(async (lane) => {
        for (let f = queue.shift(); f; f = queue.shift()) done.push(await run(lane, f));
      }),
    );
  } finally {
    cleanup();
  }
  const failed = done.filter((r) => !r.ok);
  console.log(`e2e times (${ls.length} lane${ls.length > 1 ? 's' : ''}):`);
  for (const f of o.files) console.log(`  ${done.find((r) => r.file === f).line.slice(3)}`);
  const total = ((Date.now() - t0) / 1000).toFixed(1);
  const tail = failed.length ? `, failed: ${failed.length}` : '';
  console.log(`== e2e: ${o.files.length} files in ${total} s${tail}`);
  process.exit(failed.length ? 1 : 0);
}

main();
