#!/usr/bin/env node
// Server figures, measured side by side in one run: the launcher against Debian's nginx serving
// the same tree, with wrk on loopback, plus the launcher's size, start-up time and memory.
//   node tools/bench.mjs [--seconds 5] [--connections 50] [--rounds 3]
import { spawn, execFileSync } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { listFiles } from './web/sync.mjs';
import { dropLock, takeLock } from '../tests/e2e/harness.mjs';

const ROOT = path.dirname(path.dirname(fileURLToPath(import.meta.url)));
const GAME = path.join(ROOT, 'build/game');
const LAUNCHER = path.join(ROOT, 'build/bin/zaltov');
const PORT = 47613;
const NGINX_PORT = 47614;

const argv = process.argv.slice(2);
const opt = (k, d) => (argv.includes(k) ? Number(argv[argv.indexOf(k) + 1]) : d);
const SECONDS = opt('--seconds', 5);
const CONNECTIONS = opt('--connections', 50);
const ROUNDS = opt('--rounds', 3);

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

function connects(port) {
  return new Promise((resolve) => {
    const s = net.connect(port, '127.0.0.1');
    s.once('connect', () => {
      s.destroy();
      resolve(true);
    });
    s.once('error', () => resolve(false));
  });
}

async function waitPort(port, limitMs = 5000) {
  const t0 = process.hrtime.bigint();
  while (!(await connects(port))) {
    if (Number(process.hrtime.bigint() - t0) / 1e6 > limitMs)
      throw new Error(`no listener on ${port}`);
    await sleep(1);
  }
  return Number(process.hrtime.bigint() - t0) / 1e6;
}

function rssKb(pid) {
  const m = fs.readFileSync(`/proc/${pid}/status`, 'utf8').match(/VmRSS:\s+(\d+)/);
  return m ? Number(m[1]) : NaN;
}

/** The file of the tree closest in size to `bytes`. */
function fileNear(bytes) {
  let best = null;
  for (const rel of listFiles(GAME)) {
    const size = fs.statSync(path.join(GAME, rel)).size;
    if (!best || Math.abs(size - bytes) < Math.abs(best.size - bytes)) best = { rel, size };
  }
  return best;
}

function wrk(url) {
  const out = execFileSync('wrk', ['-t2', `-c${CONNECTIONS}`, `-d${SECONDS}s`, '--latency', url], {
    encoding: 'utf8',
  });
  const rps = Number(out.match(/Requests\/sec:\s+([\d.]+)/)[1]);
  const m = out.match(/\s99%\s+([\d.]+)(us|ms|s)/);
  const p99 = Number(m[1]) * { us: 0.001, ms: 1, s: 1000 }[m[2]];
  return { rps, p99 };
}

async function startNginx() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zt-nginx-'));
  const conf = path.join(dir, 'nginx.conf');
  fs.writeFileSync(
    conf,
    `worker_processes auto;
daemon off;
pid ${dir}/nginx.pid;
error_log ${dir}/error.log;
user root;
events { worker_connections 1024; }
http {
  access_log off;
  sendfile on;
  tcp_nopush on;
  keepalive_requests 1000000;
  types { text/html html; font/woff2 woff2; image/png png; image/webp webp; image/jpeg jpg;
          text/javascript js; audio/mpeg mp3; video/mp4 mp4; video/webm webm; }
  client_body_temp_path ${dir}; proxy_temp_path ${dir}; fastcgi_temp_path ${dir};
  uwsgi_temp_path ${dir}; scgi_temp_path ${dir};
  server { listen 127.0.0.1:${NGINX_PORT}; root ${GAME}; }
}
`,
  );
  const proc = spawn('/usr/sbin/nginx', ['-c', conf], { stdio: 'ignore' });
  await waitPort(NGINX_PORT);
  return { proc, dir };
}

async function startLauncher() {
  if (await connects(PORT))
    throw new Error(`port ${PORT} is taken: stop the running launcher first`);
  const proc = spawn(LAUNCHER, [], {
    env: { ...process.env, BROWSER: '/bin/true' },
    stdio: 'ignore',
  });
  const ms = await waitPort(PORT);
  return { proc, ms };
}

async function main() {
  for (const need of [LAUNCHER, '/usr/sbin/nginx', '/usr/bin/wrk']) {
    if (!fs.existsSync(need))
      throw new Error(`missing ${need} (run make bench, which installs it)`);
  }
  await takeLock(); // the port is fixed: take turns with the e2e suites
  try {
    await measure();
  } finally {
    dropLock();
  }
}

async function measure() {
  const small = fileNear(1024);
  const large = fileNear(1 << 20);
  const exeBytes = fs.statSync(LAUNCHER).size;
  const treeBytes = listFiles(GAME).reduce((s, r) => s + fs.statSync(path.join(GAME, r)).size, 0);

  // Start-up: several cold starts, median time from spawn to an accepted connection.
  const starts = [];
  for (let i = 0; i < 5; i++) {
    const l = await startLauncher();
    starts.push(l.ms);
    l.proc.kill('SIGKILL');
    await new Promise((r) => l.proc.once('exit', r));
  }

  const launcher = await startLauncher();
  const rssIdle = rssKb(launcher.proc.pid);
  const nginx = await startNginx();
  const results = { launcher: { small: [], large: [] }, nginx: { small: [], large: [] } };
  try {
    for (let round = 0; round < ROUNDS; round++) {
      // Alternate the servers so drift on a shared machine hits both alike.
      for (const [name, port] of [
        ['launcher', PORT],
        ['nginx', NGINX_PORT],
      ]) {
        for (const [kind, f] of [
          ['small', small],
          ['large', large],
        ]) {
          results[name][kind].push(wrk(`http://127.0.0.1:${port}/${f.rel}`));
        }
      }
    }
  } finally {
    nginx.proc.kill('SIGTERM');
  }
  const rssLoaded = rssKb(launcher.proc.pid);
  launcher.proc.kill('SIGTERM');

  const row = (name, kind) => {
    const rs = results[name][kind];
    return { rps: median(rs.map((r) => r.rps)), p99: median(rs.map((r) => r.p99)) };
  };
  console.log(`tree: ${listFiles(GAME).length} files, ${(treeBytes / 1e6).toFixed(1)} MB`);
  console.log(`wrk: ${CONNECTIONS} connections, ${SECONDS} s per run, median of ${ROUNDS} rounds`);
  for (const [kind, f] of [
    ['small', small],
    ['large', large],
  ]) {
    const a = row('launcher', kind);
    const b = row('nginx', kind);
    console.log(`\n${f.rel} (${f.size} bytes)`);
    console.log(`  launcher: ${a.rps.toFixed(0).padStart(8)} req/s   p99 ${a.p99.toFixed(2)} ms`);
    console.log(`  nginx:    ${b.rps.toFixed(0).padStart(8)} req/s   p99 ${b.p99.toFixed(2)} ms`);
    console.log(`  ratio:    ${(a.rps / b.rps).toFixed(2)}x nginx's requests/s`);
  }
  console.log(`\nlauncher executable: ${(exeBytes / 1e6).toFixed(1)} MB`);
  console.log(`start-up to listening: median ${median(starts).toFixed(1)} ms of ${starts.length}`);
  console.log(
    `resident memory: ${(rssIdle / 1024).toFixed(1)} MB idle, ${(rssLoaded / 1024).toFixed(1)} MB after load`,
  );
}

main().catch((e) => {
  console.error(`bench: ${e.message}`);
  process.exit(1);
});
