// Where the game starts, from the page address: the boss level's card, the finale, or the title.

/** { scene, data } or { finale: { tapToStart, t } } from a query string. */
export function startFromQuery(search, levelCount) {
  const q = new URLSearchParams(search || '');
  if (q.get('boss')) return { scene: 'intro', data: { level: Math.max(0, levelCount - 1) } };
  if (q.get('finale')) {
    const t = Number(q.get('t'));
    return { finale: { tapToStart: !q.has('auto'), t: q.has('t') && Number.isFinite(t) ? t : 0 } };
  }
  return { scene: 'title' };
}
