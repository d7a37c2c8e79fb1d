// Hurt, the shield, the mother's catch, deaths and what follows them, the start-of-level
// abilities, items, fire, the toy block, the magnet and head hits.
import test, { afterEach } from 'node:test';
import assert from 'node:assert/strict';
import { SCENES, shell } from '../../client/shell/scenes.js';
import { game, ENTS, FX, world } from '../../client/world/state.js';
import { tile, setTile } from '../../client/world/grid.js';
import { setForm } from '../../client/world/player.js';
import { hurt, die } from '../../client/world/player-life.js';
import { powerUp, spawnFireball } from '../../client/world/player-forms.js';
import { oneUp } from '../../client/world/score.js';
// The shell's progress rules take over when a death's fall ends, as in the game.
import '../../client/meta/progress.js';
import { STEP, start, driver, until, sounds, music } from './world-player-kit.mjs';

afterEach(() => {
  delete SCENES.intro;
  delete SCENES.gameover;
  shell.scene = 'level';
});

test('hurt: shield first, then flame to big to small with a freeze, small dies; star and MEGA ignore it', () => {
  const P = start('flat', { ch: 'haskon' });
  assert.equal(P.guard, true, 'guard gives a shield at every load');
  setForm(2);
  hurt();
  assert.deepEqual([P.guard, P.form, P.inv], [false, 2, 2]);
  assert.equal(sounds.at(-1), 'shrink');
  assert.ok(FX.filter((f) => f.type === 'spark').length >= 10);
  hurt();
  assert.equal(P.form, 2, 'invulnerable for 2 s');
  P.inv = 0;
  const run = driver();
  for (const [form, next] of [
    [2, 1],
    [1, 0],
    [3, 0],
  ]) {
    setForm(form);
    P.inv = 0;
    const feet = P.y + P.h;
    hurt();
    assert.deepEqual([P.form, P.inv, game.frozen, P.grow], [next, 2, 0.6, -0.6], `form ${form}`);
    assert.equal(P.y + P.h, feet, 'feet kept');
    run(36);
    assert.equal(game.frozen, 0, 'the world stood still 0.6 s');
    assert.equal(P.inv, 2, 'invulnerability waits out the freeze');
  }
  for (const prep of [() => (P.star = 1), () => (P.mega = 1), () => (P.inv = 0.1)]) {
    P.star = P.mega = P.inv = 0;
    prep();
    hurt();
    assert.equal(P.dead, 0);
  }
  P.star = P.mega = P.inv = 0;
  hurt();
  assert.ok(P.dead > 0, 'a small player dies');
  assert.deepEqual(sounds.slice(-1), ['die']);
  assert.deepEqual(music.at(-1), ['stop']);
});

test('a pit kills; the mother catches once per level, behind the last safe spot', () => {
  for (const ch of ['totty', 'mommy']) {
    const P = start('pit', { ch });
    const run = driver();
    until(run, (p) => p.dead > 0 || p.inv > 0, ['right']);
    if (ch === 'totty') {
      assert.ok(P.y > 240, 'died below the level');
      assert.equal(sounds.at(-1), 'die');
      continue;
    }
    // The last safe spot was at the ledge's end (column 9), moving right: 14 px back from it.
    assert.equal(P.dead, 0);
    assert.equal(P.x, P.safeX - 14);
    assert.deepEqual([P.y + P.h, P.vx, P.vy, P.inv], [192, 0, 0, 2]);
    assert.deepEqual(game.banner, { yi: 'מאמי האט דיך געכאפט!', en: 'Mommy caught you!', t: 0 });
    assert.equal(sounds.at(-1), 'oneup');
    assert.equal(game.caught, true);
    run(10);
    assert.equal(P.onGround, true, 'standing on the ledge');
    until(run, (p) => p.dead > 0, ['right']);
    assert.ok(P.y > 240, 'the second fall kills');
  }
  // In Family Play no ability acts: the mother does not catch.
  const P = start('pit', { ch: 'mommy', family: true });
  until(driver(), (p) => p.dead > 0, ['right']);
  assert.equal(game.caught, false);
  assert.ok(P.y > 240);
});

test('the catch tries 14, 28, 0 and 44 px behind the safe spot; with no ground there it kills', () => {
  // The safe spot at x 146 (column 9), moving right; the candidates stand on columns 8, 7-8, 9
  // and 6. Each case takes away the ground of some columns first.
  const cases = [
    [[], 132],
    [[8], 146],
    [[8, 9], 102],
    [[6, 8, 9], null],
  ];
  for (const [holes, x] of cases) {
    const P = start('pit', { ch: 'mommy' });
    for (const c of holes) setTile(c, 12, '.');
    Object.assign(P, { safeX: 146, safeY: 168, safeDir: 1, x: 20 * 16, y: 250, onGround: false });
    driver()(1);
    assert.equal(P.dead > 0, x === null, `holes ${holes}`);
    if (x !== null) assert.deepEqual([P.x, P.y], [x, 168]);
  }
});

test('spikes hurt only when the feet are more than 6 px into the cell', () => {
  for (const [depth, hurts] of [
    [6, false],
    [6.5, true],
    [12, true],
  ]) {
    const P = start('spikes', { ch: 'totty' });
    P.x = 8 * 16 + 2;
    P.y = 11 * 16 + depth - P.h;
    // One step of falling gravity exactly cancels this: the feet stay where they were put.
    P.vy = -1500 * STEP;
    P.onGround = false;
    driver()(1);
    assert.equal(P.y + P.h, 11 * 16 + depth);
    assert.equal(P.dead > 0, hurts, `${depth} px deep`);
  }
});

test('after a death: a life less and the level card from the checkpoint; at 0 the game is over', () => {
  const entered = [];
  SCENES.intro = { enter: (d) => entered.push(['intro', d]) };
  SCENES.gameover = { enter: (d) => entered.push(['gameover', d]) };
  const P = start('flat', { ch: 'totty' });
  game.lives = 2;
  die(true);
  const run = driver();
  run(179);
  assert.equal(game.lives, 2, 'nothing before 3 s');
  assert.ok(P.y > 168, 'the body fell after its hop');
  run(1);
  assert.equal(game.lives, 1);
  assert.deepEqual(entered.at(-1), ['intro', { level: game.level, fromCheck: true }]);
  start('flat', { ch: 'totty' });
  game.lives = 1;
  die(false);
  run(180);
  assert.equal(entered.at(-1)[0], 'gameover');
  assert.equal(game.lives, 0);
});

test('without the menus the level restarts at once: from the checkpoint, or anew after game over', () => {
  const P = start('flat', { ch: 'totty' });
  game.check = 20 * 16;
  game.lives = 3;
  setForm(1);
  P.x = 30 * 16;
  die(true);
  driver()(180);
  assert.notEqual(world.P, P, 'a new player');
  assert.deepEqual([world.P.x, world.P.form, game.lives], [320, 0, 2]);
  game.lives = 1;
  die(true);
  driver()(180);
  assert.deepEqual([world.P.x, game.lives, game.check], [64, 5, null]);
});

test('Family Play: no game over, one life again', () => {
  start('flat', { ch: 'totty', family: true });
  game.lives = 1;
  die(true);
  driver()(180);
  assert.equal(game.lives, 1);
  assert.equal(world.P.dead, 0);
});

test('start-of-level abilities: big, guard, star for 6 s at music speed 1.3, clock +100', () => {
  const cases = [
    ['benzo', { form: 1, h: 31, guard: false, star: 0 }, 300],
    ['haskon', { form: 0, h: 24, guard: true, star: 0 }, 300],
    ['darvo', { form: 0, h: 24, guard: false, star: 6 }, 300],
    ['yubi', { form: 0, h: 24, guard: false, star: 0 }, 400],
  ];
  for (const [ch, want, time] of cases) {
    const P = start('flat', { ch });
    for (const [k, v] of Object.entries(want)) assert.equal(P[k], v, `${ch}.${k}`);
    assert.equal(game.time, time, `${ch} timer`);
    assert.equal(P.y + P.h, 192);
  }
  start('flat', { ch: 'darvo' });
  assert.deepEqual(music.at(-1), ['speed', 1.3]);
  driver()(359);
  assert.deepEqual(music.at(-1), ['speed', 1.3]);
  driver()(1);
  assert.equal(world.P.star, 0);
  assert.deepEqual(music.at(-1), ['speed', 1], 'star power over after 6 s');
  // None of them in Family Play.
  for (const ch of ['benzo', 'haskon', 'darvo', 'yubi']) {
    const P = start('flat', { ch, family: true });
    assert.deepEqual([P.form, P.guard, P.star, game.time], [0, false, 0, 300], ch);
  }
});

test('items: grow, fire, MINI and star with their freezes, sounds and +1000', () => {
  const cases = [
    // [form before, item, form after, freeze, sound]
    [0, 'grow', 1, 0.6, 'grow'],
    [3, 'grow', 1, 0.6, 'grow'],
    [1, 'grow', 1, 0, 'grow'],
    [0, 'fire', 2, 0.6, 'grow'],
    [2, 'fire', 2, 0.6, 'grow'],
    [1, 'mini', 3, 0.6, 'mini'],
  ];
  for (const [from, item, to, freeze, sound] of cases) {
    const P = start('flat', { ch: 'totty' });
    setForm(from);
    powerUp(item, { x: 100, y: 150 });
    assert.deepEqual([P.form, game.frozen, sounds.at(-1)], [to, freeze, sound], `${from} ${item}`);
    assert.equal(game.score, 1000);
    assert.equal(P.y + P.h, 192, 'feet kept');
    if (item === 'mini') assert.deepEqual([P.miniFrom, P.miniT, P.w, P.h], [1, 0.6, 6, 11]);
  }
  const P = start('flat', { ch: 'totty' });
  powerUp('star', null);
  assert.equal(P.star, 10);
  assert.deepEqual(music.at(-1), ['speed', 1.3]);
});

test('MEGA: 40 × 92 for 12 s (24 with mega), frozen 0.9 s growing and 0.7 s shrinking', () => {
  for (const [ch, t] of [
    ['totty', 12],
    ['tevan', 24],
  ]) {
    const P = start('flat', { ch });
    P.x = 10 * 16;
    powerUp('mega', { x: 0, y: 0 });
    assert.deepEqual([P.w, P.h, P.y + P.h, P.x + 20, P.mega], [40, 92, 192, 10 * 16 + 5.5, t]);
    assert.deepEqual([game.frozen, P.megaGrow], [0.9, 0.9]);
    assert.deepEqual(music.at(-1), ['start', 'mega']);
    powerUp('mini', { x: 0, y: 0 });
    assert.equal(P.form, 0, 'MINI only scores while MEGA');
    const run = driver();
    run(54 + t * 60 - 1);
    assert.ok(P.mega > 0);
    run(1);
    assert.deepEqual([P.mega, P.w, P.h, P.y + P.h, P.inv], [0, 11, 24, 192, 1.5]);
    assert.deepEqual([game.frozen, P.megaGrow], [0.7, -0.7]);
    assert.equal(sounds.at(-1), 'shrink');
  }
});

test('lives: a 1-up adds one, never past 99', () => {
  start('flat');
  game.lives = 98;
  oneUp(0, 0);
  oneUp(0, 0);
  assert.equal(game.lives, 99);
  powerUp('1up', { x: 0, y: 0 });
  assert.equal(game.lives, 99);
  assert.equal(sounds.at(-1), 'oneup');
});

test('fire: the flame form throws from its front edge, two at most', () => {
  const P = start('flat', { ch: 'totty' });
  setForm(2);
  P.face = -1;
  const e = spawnFireball(P);
  assert.deepEqual(
    [e.kind, e.x, e.y, e.w, e.h, e.vx, e.vy, e.life],
    ['fireball', P.x - 8, P.y + 0.35 * 31, 8, 8, -230, 60, 2.5],
  );
  ENTS.length = 0;
  const run = driver();
  // Presses of B and X alternate; the third finds two alive and throws nothing.
  run(1, 'B');
  run(1);
  run(1, 'X');
  run(1);
  run(1, 'B');
  assert.equal(ENTS.filter((f) => f.kind === 'fireball').length, 2);
  assert.equal(sounds.filter((s) => s === 'fire').length, 2);
  // Not while crouched, and not in any other form.
  ENTS.length = 0;
  run(1, 'down');
  run(1, 'down', 'B');
  setForm(1);
  run(1);
  run(1, 'B');
  assert.equal(ENTS.filter((f) => f.kind === 'fireball').length, 0);
});

test('the toy block throws a standing player up, higher with A held', () => {
  for (const [held, vy] of [
    [[], -380],
    [['A'], -470],
  ]) {
    const P = start('blocks', { ch: 'totty' });
    P.x = 8 * 16 + 2;
    // Dropped onto the block: it throws the player up in the step of landing.
    P.y -= 10;
    P.onGround = false;
    until(driver(), (p) => p.vy < -300, held);
    assert.deepEqual(
      [P.vy, P.onGround, P.jumpHeld, sounds.at(-1)],
      [vy, false, !!held.length, 'spring'],
    );
  }
});

test('head hits: a stone block only bumps; the head hit ends the held jump', () => {
  const P = start('flat', { ch: 'totty' });
  setTile(4, 9, 'S');
  setTile(5, 9, 'S');
  const run = driver();
  run(1, 'A');
  until(run, (p) => p.vy === 0 && !p.onGround, ['A']);
  assert.equal(sounds.at(-1), 'bump');
  assert.equal(P.jumpHeld, false);
  assert.equal(P.y, 10 * 16);
});

test('the magnet takes coins within 3 cells', () => {
  for (const [ch, taken] of [
    ['ninna', true],
    ['totty', false],
  ]) {
    start('flat', { ch });
    // The body covers column 4, rows 10 and 11.
    setTile(7, 7, 'o');
    setTile(8, 8, 'o');
    driver()(1);
    assert.equal(tile(7, 7) === '.', taken, ch);
    assert.equal(tile(8, 8), 'o', 'four cells away stays');
    assert.equal(
      FX.some((f) => f.type === 'magnet'),
      taken,
    );
  }
});
