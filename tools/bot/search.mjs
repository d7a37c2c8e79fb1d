// The run finder: a best-first search over short input macros from snapshots of the
// deterministic level state. A macro is what a player decides at once: run or stand for a
// moment, or a jump (a fresh press of A held for a while, steering one way while rising and
// maybe another while falling) played out until the player lands or clings to a wall. States
// whose player looks the same to a coarse key (position, speed, ground, jump held, a time bucket,
// and in the arena the boss) are visited once. The search never goes down a pipe, never starts a
// street sequence and never takes an item: those states are dropped, so a run it finds is one a
// small player makes with nothing but the level and its own legs.
import { TS } from '../../client/shell/screen.js';
import { game, world, ENTS } from '../../client/world/state.js';
import { FORM } from '../../client/world/player.js';
import { MOVE } from '../../client/world/player-move.js';
import { BOSS_LEVEL, begin, bossOf, held, restore, snapshot, status, step } from './sim.mjs';

const RUN_PX = MOVE.runMax / 60; // the most ground a player covers in a step
const SEARCH_SNAP = { effects: false };

/** The search's knobs: how greedy it is, how coarse its key, how long it may look. */
export const KNOBS = {
  greed: 3, // weight of the steps still to go against the steps taken
  cell: 4, // px of position a key tells apart
  vxStep: 40, // px/s of speed
  vyStep: 60,
  tBucket: 30, // steps of the clock (the lifts, soldiers and the boss move on)
  run: 6, // steps of a run macro
  wait: 30, // steps of a stand-still macro: one time bucket, so waiting is never a repeat
  air: 180, // at most this many steps in one jump
  holds: [1, 8, 16, 40], // steps A is held in a jump
  maxNodes: 40000,
  height: 0.5, // how much a pixel of height counts against one of way to go
};

// Steering while rising and while falling, as the letters of a direction ('' none).
const STEER = [
  ['R', 'R'],
  ['R', ''],
  ['', ''],
  ['L', 'L'],
  ['L', ''],
  ['', 'R'],
  ['', 'L'],
  ['R', 'L'],
  ['L', 'R'],
];

/** The macros a node offers: [{ kind: 'run' | 'wait' | 'air' | 'jump', d, d2, n }]. */
function macrosAt(n) {
  const out = [];
  if (n.ground) {
    out.push({ kind: 'run', d: 'R' }, { kind: 'run', d: 'L' }, { kind: 'wait', d: '' });
  } else {
    for (const d of ['R', '', 'L']) out.push({ kind: 'air', d });
  }
  if (n.ground || n.wall || n.coyote)
    for (const h of KNOBS.holds)
      for (const [d, d2] of STEER) out.push({ kind: 'jump', d, d2, n: h });
  return out;
}

// The buttons of step i of macro m; `prevA` is whether A was held before the macro.
function buttonsOf(m, i, prevA, rising) {
  let a = false;
  let d = m.d;
  if (m.kind === 'jump') {
    // A fresh press: a held A is let go for one step first.
    const from = prevA ? 1 : 0;
    a = i >= from && i < from + m.n;
    if (!rising && i > from) d = m.d2;
  } else if (m.kind === 'air') a = prevA;
  return held(`${d}B${a ? 'A' : ''}`);
}

// The macros of one node share their first steps (every jump with the same press and the same
// steering rises alike), so they are played through a tree of the steps taken: a macro walks
// down the steps already played and only plays on from where it first differs. Where two macros
// part, the state is kept, so the next one starts there instead of at the node.
class StepTree {
  constructor(snap) {
    restore(snap);
    this.root = { snap, kids: new Map(), parent: null, h: null, info: here() };
    this.live = this.root;
  }

  // Brings the running state to tree node `to` (a node already played).
  reach(to) {
    if (this.live === to) return;
    const path = [];
    let a = to;
    for (; !a.snap; a = a.parent) path.push(a.h);
    restore(a.snap);
    for (let i = path.length - 1; i >= 0; i--) step(path[i]);
    // Reached again to go another way: a branch point worth keeping.
    to.snap = snapshot(SEARCH_SNAP);
    this.live = to;
  }

  // Plays macro m; returns the held records used, how it ended, and whether the state it ends
  // in is the running one (false: the very same steps were played by an earlier macro).
  play(m, prevA) {
    const keys = [];
    const len = m.kind === 'run' ? KNOBS.run : m.kind === 'wait' ? KNOBS.wait : KNOBS.air;
    let cur = this.root;
    let left = false; // the jump has left the ground (or the wall)
    for (let i = 0; i < len; i++) {
      const h = buttonsOf(m, i, prevA, cur.info.rising);
      let kid = cur.kids.get(h);
      if (!kid) {
        this.reach(cur);
        step(h);
        kid = { snap: null, kids: new Map(), parent: cur, h, info: here() };
        cur.kids.set(h, kid);
        this.live = kid;
      }
      cur = kid;
      keys.push(h);
      const { st, ground, wall } = cur.info;
      if (st !== 'play') break;
      if (m.kind === 'run' || m.kind === 'wait') continue;
      // A jump ends where it lands or clings; steering in the air goes on for a run's length
      // along a wall.
      if (m.kind === 'air') left = ground || i >= KNOBS.run - 1;
      else if (!ground && !wall) left = true;
      if (left && (ground || wall)) break;
    }
    return { keys, st: cur.info.st, fresh: this.live === cur };
  }
}

// What the tree needs to know of the state after a step.
function here() {
  const P = world.P;
  return { rising: P.vy < 0, ground: P.onGround, wall: P.wallSide !== 0, st: status() };
}

// A tiny binary heap on `f`.
class Heap {
  a = [];
  get size() {
    return this.a.length;
  }
  push(n) {
    const a = this.a;
    let i = a.push(n) - 1;
    while (i > 0) {
      const p = (i - 1) >> 1;
      if (a[p].f <= n.f) break;
      a[i] = a[p];
      i = p;
    }
    a[i] = n;
  }
  pop() {
    const a = this.a;
    const top = a[0];
    const last = a.pop();
    if (a.length) {
      let i = 0;
      for (;;) {
        const l = 2 * i + 1;
        if (l >= a.length) break;
        const c = l + 1 < a.length && a[l + 1].f < a[l].f ? l + 1 : l;
        if (a[c].f >= last.f) break;
        a[i] = a[c];
        i = c;
      }
      a[i] = last;
    }
    return top;
  }
}

// What the level asks for: the flag pole, or the boss beaten.
function goalOf(idx) {
  if (idx === BOSS_LEVEL) return { kind: 'boss' };
  return { kind: 'pole', x: ENTS.find((e) => e.kind === 'flag').x };
}

// Below the top of the lowest ground and not standing: falling into a pit.
const PIT_Y = 12 * TS + 4;
const FIGHT = 400; // steps a hit on the boss costs at least, with his flashing and dizziness

// The steps still needed at best, as the search guesses them: the way to the pole, or to the
// boss's head (from the start he waits at the far end) and his hits left.
function estimate(goal) {
  const P = world.P;
  const pit = !P.onGround && P.y + P.h > PIT_Y ? 600 : 0;
  // Height is worth something on its own: from up high the way on is open, and a shaft or a
  // stair asks for nothing else.
  const low = (KNOBS.height * (P.y + P.h)) / RUN_PX;
  if (goal.kind === 'pole') return low + pit + Math.max(0, goal.x - (P.x + P.w)) / RUN_PX;
  const boss = bossOf();
  const dx = Math.abs(boss.x + boss.w / 2 - (P.x + P.w / 2));
  const above = Math.max(0, P.y + P.h - boss.y);
  return pit + boss.hp * FIGHT + (dx + above) / RUN_PX;
}

// A run is only good while the player stays small and ordinary: the checkpoint's growth is the
// level's own gift, every other form or power came from an item.
function tookItem() {
  const P = world.P;
  if (P.star > 0 || P.mega > 0) return true;
  if (P.form === FORM.small) return false;
  return !(P.form === FORM.big && game.check !== null);
}

function keyOf(goal, prevA, t) {
  const P = world.P;
  const k = KNOBS;
  const q = (v, s) => Math.round(v / s);
  // A freeze holds everything but the clock: the steps it has left tell its states apart.
  const frozen = Math.round(game.frozen * 60);
  let key = `${q(P.x, k.cell)},${q(P.y, k.cell)},${q(P.vx, k.vxStep)},${P.onGround ? 'g' : q(P.vy, k.vyStep)}`;
  // The clock tells apart states on the ground only: waiting is done there, for a lift or a
  // soldier, while a state in the air is on its way somewhere whenever it is reached.
  const clock = P.onGround ? Math.floor(t / k.tBucket) : '';
  key += `,${prevA ? 1 : 0}${P.form}${P.wallSide},${frozen},${clock}`;
  if (goal.kind === 'boss') {
    const b = bossOf();
    key += `|${b.hp},${b.state},${q(b.x, 8)},${b.inv > 0 ? 1 : 0}`;
  }
  return key;
}

function nodeHere(parent, keys, t, prevA) {
  const P = world.P;
  return {
    snap: snapshot(SEARCH_SNAP),
    parent,
    keys,
    t,
    prevA,
    ground: P.onGround,
    wall: P.wallSide !== 0,
    coyote: !P.onGround && P.coyote > 0,
    x: P.x,
    y: P.y,
  };
}

/**
 * Searches level idx for a run from its start to its goal (the pole, or the boss beaten).
 * opts: { ch, family, seed, win } as for begin(); knobs override KNOBS for this search (and
 * `log`, a function given a progress line now and then). Returns { ok, why, held (one record a
 * step), steps, nodes, expanded, ms, best: { x, y, t } }.
 */
export function findRun(idx, opts, knobs = {}) {
  const saved = { ...KNOBS };
  Object.assign(KNOBS, knobs);
  try {
    return search(idx, opts, knobs.log);
  } finally {
    Object.assign(KNOBS, saved);
  }
}

/** The search's node for the running state, as the root of a search from here. */
export function rootNode() {
  return nodeHere(null, [], 0, false);
}

/**
 * Plays every macro of node n from its state. Returns the children worth keeping, new to
 * `seen` (each with its snapshot, its buttons and its guess `h` of the steps still to go), and
 * the finish when a macro reached the goal ({ parent: n, keys, st }, else null).
 */
export function expand(n, idx, seen) {
  const goal = goalOf(idx);
  const tree = new StepTree(n.snap);
  const children = [];
  for (const m of macrosAt(n)) {
    const { keys, st, fresh } = tree.play(m, n.prevA);
    if (!fresh) continue;
    if (st === 'pole' || st === 'beaten' || st === 'cleared')
      return { children, done: { parent: n, keys, st } };
    if (st !== 'play' || tookItem()) continue;
    const t = n.t + keys.length;
    const prevA = !!keys[keys.length - 1].A;
    const key = keyOf(goal, prevA, t);
    if (seen.has(key)) continue;
    seen.add(key);
    const child = nodeHere(n, keys, t, prevA);
    child.h = estimate(goal);
    child.f = t + KNOBS.greed * child.h;
    children.push(child);
  }
  return { children, done: null };
}

function search(idx, opts, log) {
  const t0 = performance.now();
  begin(idx, opts);
  const seen = new Set();
  const open = new Heap();
  const root = rootNode();
  root.f = KNOBS.greed * estimate(goalOf(idx));
  open.push(root);
  let nodes = 1;
  let expanded = 0;
  let best = root;
  let bestH = Infinity;
  const result = (last, ok, why) => {
    const parts = [];
    const path = [];
    for (let n = last; n; n = n.parent) {
      parts.push(n.keys);
      if (n.snap !== undefined) path.push({ t: n.t, x: n.x, y: n.y });
    }
    const heldList = parts.reverse().flat();
    path.reverse();
    const ms = performance.now() - t0;
    const at = { x: best.x, y: best.y, t: best.t };
    return { ok, why, held: heldList, steps: heldList.length, nodes, expanded, ms, best: at, path };
  };
  while (open.size && nodes < KNOBS.maxNodes) {
    const n = open.pop();
    expanded++;
    if (log && expanded % 500 === 0) {
      const ms = (performance.now() - t0).toFixed(0);
      log(
        `${expanded} expanded, ${nodes} nodes, best x ${best.x.toFixed(0)} t ${best.t}, ${ms} ms`,
      );
    }
    const { children, done } = expand(n, idx, seen);
    if (done) return result(done, true, done.st);
    for (const child of children) {
      if (child.h < bestH) {
        bestH = child.h;
        best = child;
      }
      open.push(child);
      nodes++;
    }
    // Expanded once and for all: its copy of the state is not needed again.
    n.snap = null;
  }
  return result(best, false, open.size ? 'budget' : 'stuck');
}
