// What the page address asks for: where the game starts (the boss level's card, the finale, or
// the title) and the level loader's arena start. A switch counts by its presence, so `?finale`
// alone does what `?finale=1` does.

/**
 * Whether the switch `name` is on in a query string: given with no value, or with a value that
 * `takes` accepts (any value, unless the switch says which).
 */
export function switchOn(search, name, takes = () => true) {
  const q = new URLSearchParams(search || '');
  if (!q.has(name)) return false;
  const v = q.get(name);
  return v === '' || takes(v);
}

/** { scene, data } or { finale: { tapToStart, t } } from a query string. */
export function startFromQuery(search, levelCount) {
  if (switchOn(search, 'boss'))
    return { scene: 'intro', data: { level: Math.max(0, levelCount - 1) } };
  if (switchOn(search, 'finale')) {
    const q = new URLSearchParams(search);
    const t = Number(q.get('t'));
    const at = q.has('t') && Number.isFinite(t) ? t : 0;
    return { finale: { tapToStart: !switchOn(search, 'auto'), t: at } };
  }
  return { scene: 'title' };
}

/** Whether a level with a boss arena starts the player at the arena: `arena` or `arena=1`. */
export function arenaStart(search) {
  return switchOn(search, 'arena', (v) => v === '1');
}
