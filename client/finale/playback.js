// The film's clock and its controls, without a page: where the film stands, which cues are due,
// the skip, the end card and replay, and what a key, a tap or a controller button does. The
// host's steps and the film's listeners feed this record and act on what it returns.
import { CUES, END_T, HOLD_T, SKIP_T, SKIP_CHORD } from './timeline.js';

/**
 * The longest step the film takes at once, in seconds. Generous, so the film keeps pace with
 * its music down to a few frames a second; a longer stall (a hidden tab, a long pause) resumes
 * where it stood rather than jumping ahead and playing every cue it passed at once.
 */
export const MAX_DT = 0.25;

// The phases: waiting for the first tap, playing (before the end card), on the card, closed.
export const WAITING = 'waiting';
export const PLAYING = 'playing';
export const CARD = 'card';
export const CLOSED = 'closed';

/** A film about to start at `t` (cues before it are passed silently). */
export function createPlayback({ t = 0, tapToStart = false } = {}) {
  const pb = { t: 0, next: 0, phase: PLAYING, skipped: false };
  seek(pb, Math.max(0, Number(t) || 0));
  if (tapToStart) pb.phase = WAITING;
  return pb;
}

/** Puts the film at time t; the cues before it will not play. */
export function seek(pb, t) {
  pb.t = t;
  pb.next = CUES.findIndex((c) => c.t >= t);
  if (pb.next < 0) pb.next = CUES.length;
  if (pb.phase !== WAITING && pb.phase !== CLOSED) pb.phase = t >= END_T ? CARD : PLAYING;
}

/** The time the picture shows: it keeps moving under the card for 8 s, then holds. */
export const drawTime = (pb) => Math.min(pb.t, HOLD_T);

/**
 * One frame of dt seconds. Returns the cues reached (in order) and whether the end card has just
 * come up.
 */
export function tick(pb, dt) {
  if (pb.phase !== PLAYING && pb.phase !== CARD) return { cues: [], card: false };
  pb.t += Math.min(Math.max(0, dt), MAX_DT);
  const cues = [];
  while (pb.next < CUES.length && CUES[pb.next].t <= pb.t) cues.push(CUES[pb.next++]);
  const card = pb.phase === PLAYING && pb.t >= END_T;
  if (card) pb.phase = CARD;
  return { cues, card };
}

/** The first tap starts a waiting film. */
export function begin(pb) {
  if (pb.phase !== WAITING) return false;
  pb.phase = pb.t >= END_T ? CARD : PLAYING;
  return true;
}

/** Jumps to the last moments: the cues up to there pass silently; returns the chord to play. */
export function skip(pb) {
  if (pb.phase !== PLAYING || pb.t >= SKIP_T) return null;
  seek(pb, SKIP_T);
  pb.skipped = true;
  return SKIP_CHORD;
}

/** From the start again, every cue to come. */
export function replay(pb) {
  if (pb.phase !== CARD) return false;
  pb.skipped = false;
  seek(pb, 0);
  return true;
}

export function close(pb) {
  pb.phase = CLOSED;
}

const SKIP_KEYS = new Set(['Space', 'Enter', 'NumpadEnter', 'Escape']);
const REPLAY_KEYS = new Set(['Space', 'Enter', 'NumpadEnter']);

/**
 * What a key (its `code`) does now: 'skip', 'replay', 'continue' or null. Keys do nothing while
 * the film waits for its first tap.
 */
export function keyAction(pb, code) {
  if (pb.phase === PLAYING) return SKIP_KEYS.has(code) && pb.t < SKIP_T ? 'skip' : null;
  if (pb.phase === CARD) {
    if (REPLAY_KEYS.has(code)) return 'replay';
    if (code === 'Escape') return 'continue';
  }
  return null;
}

/** What a tap anywhere on the film does now (the card's buttons answer for themselves). */
export function tapAction(pb) {
  if (pb.phase === WAITING) return 'begin';
  if (pb.phase === PLAYING && pb.t < SKIP_T) return 'skip';
  return null;
}

// A controller's buttons (standard layout): the bottom face button and start act like Enter,
// the right face button and select like Escape.
const PAD_KEYS = { 0: 'Enter', 9: 'Enter', 1: 'Escape', 8: 'Escape' };

/** What a controller button that has just gone down does now. */
export function padAction(pb, button) {
  if (pb.phase === WAITING) return PAD_KEYS[button] === 'Enter' ? 'begin' : null;
  return PAD_KEYS[button] ? keyAction(pb, PAD_KEYS[button]) : null;
}
