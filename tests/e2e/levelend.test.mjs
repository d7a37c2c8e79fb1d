/* global ZT */
// Winning levels in the real game, with the keyboard: each flag level's pole in Single Player
// (then the map) and in Family Play (then the next card), and the boss level from the arena,
// beaten with three stomps, through the defeat sequence to where the closing film begins. The
// page's real-time stepping is held and the level is stepped by hand between key events.
// Screenshots of the count and of the defeat sequence go to build/screens/.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  ORIGIN,
  filmReady,
  frames,
  holdPlaces,
  openBrowser,
  placeUntil,
  shot,
  startLauncher,
  stepUntil,
} from './harness.mjs';

const SEED = 5;
const FLAG_LEVELS = [0, 1, 2, 3];
const BOSS_LEVEL = 4;
const KEY = { left: 'ArrowLeft', right: 'ArrowRight', A: 'KeyZ' };
// Moments of the defeat sequence to photograph: [name, boss state or 'outro', time in it].
const MOMENTS = [
  ['shrinking', 'defeat', 0.9],
  ['smoke', 'outro', 0.3],
  ['light', 'outro', 1.2],
  ['cloud-down', 'outro', 3.4],
  ['on-cloud', 'outro', 5.8],
  ['rising', 'outro', 7.4],
  ['white', 'outro', 9.0],
];

let launcher;
let b;
let errors = [];

// Console errors fail a test, except pictures not made yet (a 404 under assets/).
function watch(page) {
  page.on('console', (m) => {
    if (m.type() !== 'error') return;
    const t = m.text();
    const url = m.location()?.url || '';
    if (/status of 404/.test(t) && (url.includes('/assets/') || url.includes('/js/finale/')))
      return;
    if (/finale\/finale\.js/.test(t)) return;
    errors.push(t);
  });
  page.on('pageerror', (e) => errors.push(String(e)));
}

async function home(query = '') {
  await b.page.goto(`${ORIGIN}/${query}`);
  await b.page.waitForFunction(() => window.ZT && ZT.scene === 'title', null, { timeout: 20000 });
  await b.page.evaluate(() => document.fonts.ready);
}

before(async () => {
  launcher = await startLauncher();
  b = await openBrowser({ width: 1280, height: 720 });
  watch(b.page);
  await home();
});
after(async () => {
  await b?.close();
  await launcher?.stop();
});

const stored = () => b.page.evaluate(() => JSON.parse(localStorage.getItem('zt2_save')));

// Starts level i by hand (as the card would), with the player on clear ground a little before
// the pole and the time shortened so the count is quick.
function startAtPole(page, i) {
  return page.evaluate(
    ({ i, seed }) => {
      ZT.hold(true, seed);
      ZT.loadLevel(i);
      ZT.go('level');
      const L = ZT.LV;
      const pole = ZT.ENTS.find((e) => e.kind === 'flag');
      for (const e of ZT.ENTS) if (e.kind === 'check') e.taken = true;
      let c = pole.tx - 1;
      while (c > 0 && !(L.g.slice(0, 12).every((r) => r[c] === '.') && L.g[12][c] !== '.')) c--;
      ZT.setForm(1);
      Object.assign(ZT.P, { x: c * 16 + 1, y: 192 - ZT.P.h, vx: 0, vy: 0, onGround: true });
      ZT.game.time = 120;
      return { name: L.name, key: L.key, gate: ZT.ENTS.some((e) => e.kind === 'gate') };
    },
    { i, seed: SEED },
  );
}

// Lets the held page draw what it stands in.
const settle = (page) => frames(page, 2);

// Runs into the pole with the keyboard and through the count; photographs the count.
async function winAtPole(page, i, tag) {
  await page.keyboard.down(KEY.right);
  assert.ok((await stepUntil(page, 'ZT.P.flag > 0', 240)) >= 0, 'reached the pole');
  await page.keyboard.up(KEY.right);
  const grab = await page.evaluate(() => ({ flag: ZT.P.flag, score: ZT.game.score }));
  assert.equal(grab.flag, 1);
  assert.ok(await stepUntil(page, "ZT.game.state === 'tally' && ZT.game.clearT > 1.0", 600));
  await settle(page);
  await shot(page, `levelend-${tag}-tally-${i}`);
  const tally = await page.evaluate(() => ({ time: ZT.game.time, hidden: ZT.P.hidden }));
  assert.ok(tally.time < 120 && tally.time > 0, 'the time is being counted');
  const before = await page.evaluate(() => ZT.game.score);
  await stepUntil(page, 'false', 400);
  const after = await page.evaluate(() => ({
    scene: ZT.scene,
    data: ZT.shell.sceneData,
    score: ZT.game.score,
  }));
  assert.equal(after.score, before + tally.time * 50, 'every unit left paid 50');
  return after;
}

test('each flag level is won in Single Player: the count, the save, then the map', async () => {
  const page = b.page;
  for (const i of FLAG_LEVELS) {
    await page.evaluate(() => {
      Object.assign(ZT.game, { started: true, lives: 5, score: 1000 });
    });
    const lv = await startAtPole(page, i);
    const end = await winAtPole(page, i, 'single');
    assert.equal(end.scene, 'map', `level ${lv.name}`);
    assert.equal(end.data.cleared, i);
    const rec = await stored();
    assert.equal(rec.done[i], true);
    assert.equal(rec.score, end.score);
    assert.equal(rec.best[i], end.score);
    assert.equal(rec.form, 1);
  }
  await settle(page);
  await shot(page, 'levelend-single-map');
  assert.deepEqual(errors, []);
});

test('each flag level is won in Family Play: the next card follows with the score saved', async () => {
  const page = b.page;
  for (const i of FLAG_LEVELS) {
    await page.evaluate((i) => {
      ZT.fam.begin(true);
      const f = ZT.save.fam;
      f.level = i;
      f.big = {};
      for (const id of window.ZT_BIG.byKey[ZT.LEVEL_INFO[i].key]) f.big[id] = 1;
    }, i);
    await startAtPole(page, i);
    const end = await winAtPole(page, i, 'family');
    assert.equal(end.scene, 'intro', `level ${i}`);
    assert.deepEqual(end.data, { level: i + 1 });
    const rec = await stored();
    assert.equal(rec.fam.level, i + 1);
    assert.equal(rec.fam.score, end.score);
    assert.equal(rec.fam.turn, 0, 'the same member goes on');
    if (i === 0) {
      await page.waitForFunction(() => ZT.shell.sceneT > 0.4);
      await shot(page, 'levelend-family-next-card');
    }
  }
  // A level left with a big coin missing: the same level again, its card says so.
  await page.evaluate(() => {
    ZT.save.fam.level = 2;
    ZT.save.fam.big = {};
  });
  await startAtPole(page, 2);
  const again = await winAtPole(page, 2, 'family-again');
  assert.deepEqual(again.data, { level: 2, bigNeed: true });
  await page.waitForFunction(() => ZT.shell.sceneT > 0.4);
  await shot(page, 'levelend-family-same-card');
  await page.evaluate(() => ZT.hold(false));
  assert.deepEqual(errors, []);
});

// The fight bot: the buttons to hold this step, from the player, the boss and his fire. It keeps
// away while he flashes, runs at him and jumps when near, hops over dark fire, and stands still
// to watch him go.
function botKeys({ P, boss, fire }) {
  const pc = P.x + P.w / 2;
  const d = boss.x + boss.w / 2 - pc;
  const to = d > 0 ? 'right' : 'left';
  const away = d > 0 ? 'left' : 'right';
  const held = [];
  if (boss.state === 'defeat' || boss.state === 'gone') return [];
  const waiting = boss.state === 'wait' || boss.state === 'intro' || boss.inv > 0;
  if (waiting) {
    if (Math.abs(d) < 90) held.push(away);
  } else {
    held.push(to);
    if (Math.abs(d) <= 56 && P.onGround) held.push('A');
  }
  const danger = fire.some(
    (f) =>
      Math.abs(f.x + 7 - pc) < 60 &&
      Math.sign(pc - (f.x + 7)) === Math.sign(f.vx) &&
      f.y + 14 > P.y - 4,
  );
  if (danger && P.onGround && !held.includes('A')) held.push('A');
  if (!P.onGround && P.vy < 0 && !held.includes('A')) held.push('A');
  return held;
}

// In the page: the fight as the bot sees it, stepped one step at a time with the keys held now
// (`held`) until there is news for the test: the bot wants other keys (before the step), or after
// a step the player is hurt, the boss is hit, the outro begins, a moment to photograph has come,
// or the level is over; at most `max` steps. Returns the state, the steps taken and the news.
function fightUntilNews({ bot, held, moments, max }) {
  const keys = new Function(`return (${bot})`)();
  const read = () => {
    const boss = ZT.ENTS.find((e) => e.kind === 'boss');
    const pick = (e) => ({ x: e.x, y: e.y, w: e.w, h: e.h, vx: e.vx, vy: e.vy });
    return {
      P: { ...pick(ZT.P), onGround: ZT.P.onGround, dead: ZT.P.dead },
      boss: { ...pick(boss), state: boss.state, hp: boss.hp, inv: boss.inv, t: boss.t },
      fire: ZT.ENTS.filter((e) => e.kind === 'darkfire' && e.active).map(pick),
      yh: ZT.yh && { t: ZT.yh.t, on: ZT.yh.on, done: ZT.yh.done },
      lock: [ZT.cam.lockX0, ZT.cam.lockX1],
      time: ZT.game.time,
      scene: ZT.scene,
    };
  };
  let s = read();
  for (let steps = 0; ; steps++) {
    if (steps >= max) return { s, steps };
    if (steps > 0) {
      if (s.scene !== 'level' || s.yh?.done || s.P.dead) return { s, steps };
      const come = moments.some(([, when, t]) => {
        const now = when === 'outro' ? s.yh?.t : s.boss.state === when ? s.boss.t : undefined;
        return now !== undefined && now >= t;
      });
      if (come) return { s, steps };
    }
    const want = s.yh ? [] : keys(s);
    if ([...want].sort().join() !== held.join()) return { s, steps, want };
    const { hp } = s.boss;
    const outro = !!s.yh;
    ZT.step(1);
    s = read();
    if (s.boss.hp < hp) return { s, steps: steps + 1, hit: true };
    if (!!s.yh !== outro) return { s, steps: steps + 1 };
  }
}

test('the boss level from the arena: three stomps, the defeat sequence, then the finale', async () => {
  errors = [];
  // A Single Player save, as a family that has just got here would have.
  await b.page.evaluate(() => localStorage.removeItem('zt2_save'));
  await home('?arena=1');
  const page = b.page;
  await page.evaluate((seed) => {
    ZT.hold(true, seed);
    Object.assign(ZT.game, { started: true, lives: 5, score: 0 });
    ZT.loadLevel(4);
    ZT.go('level');
    ZT.setForm(1);
  }, SEED);
  const down = new Set();
  const hits = [];
  const shots = new Set();
  const fight = (max) =>
    page.evaluate(fightUntilNews, {
      bot: botKeys.toString(),
      held: [...down].sort(),
      moments: MOMENTS.filter(([name]) => !shots.has(name)),
      max,
    });
  let { s } = await fight(0);
  assert.equal(s.boss.state, 'wait');
  let timeAtOutro = null;
  for (let k = 0; k < 60 * 90 && s.scene === 'level' && !s.yh?.done;) {
    const news = await fight(60 * 90 - k);
    s = news.s;
    k += news.steps;
    if (news.want) {
      for (const btn of [...down])
        if (!news.want.includes(btn)) {
          await page.keyboard.up(KEY[btn]);
          down.delete(btn);
        }
      for (const btn of news.want)
        if (!down.has(btn)) {
          await page.keyboard.down(KEY[btn]);
          down.add(btn);
        }
      continue;
    }
    assert.equal(s.P.dead, 0, 'the player survives the fight');
    if (news.hit) hits.push({ hp: s.boss.hp, state: s.boss.state, k });
    if (s.yh && timeAtOutro === null) timeAtOutro = s.time;
    for (const [name, when, t] of MOMENTS) {
      const now = when === 'outro' ? s.yh?.t : s.boss.state === when ? s.boss.t : undefined;
      if (shots.has(name) || now === undefined || now < t) continue;
      shots.add(name);
      await settle(page);
      await shot(page, `levelend-boss-${name}`);
    }
  }
  for (const btn of down) await page.keyboard.up(KEY[btn]);
  assert.deepEqual(
    hits.map((h) => [h.hp, h.state]),
    [
      [2, 'dizzy'],
      [1, 'dizzy'],
      [0, 'defeat'],
    ],
  );
  assert.deepEqual(s.lock, [149 * 16 - 16, 191 * 16], 'the camera was locked to the arena');
  assert.equal(s.time, timeAtOutro, 'the timer stood still through the outro');
  assert.equal(shots.size, MOMENTS.length);
  // The outro has finished the level: the closing film, skipped to its card and left by Escape,
  // then the ending.
  const end = await page.evaluate(() => ({ scene: ZT.scene, done: ZT.yh?.done }));
  assert.equal(end.done, true);
  assert.equal(end.scene, 'finale');
  // The film's own module (the one the game loaded) says when it takes keys; its clock is held
  // and stepped until the card has faded in.
  await holdPlaces(page);
  await filmReady(page);
  await page.keyboard.press('Space');
  const toCard = await placeUntil(
    page,
    "getComputedStyle(document.querySelector('[data-role=card]')).opacity === '1'",
  );
  assert.ok(toCard >= 0, 'the skip leads to the card');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => ZT.scene === 'ending', null, { timeout: 10000 });
  await holdPlaces(page, false);
  const rec = await stored();
  assert.equal(rec.done[BOSS_LEVEL], true);
  await page.evaluate(() => ZT.hold(false));
  await page.waitForFunction(() => ZT.shell.sceneT > 0.6);
  await shot(page, 'levelend-boss-ending');
  assert.deepEqual(errors, []);
});
