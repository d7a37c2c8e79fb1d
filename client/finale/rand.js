// The film's own seeded generator (the game's Park-Miller, kept here so the on-demand module
// carries nothing of the running game): the same rays, family and sparks every time.
export function seeded(seed) {
  let s = seed % 2147483647;
  if (s <= 0) s += 2147483646;
  return () => {
    s = (s * 16807) % 2147483647;
    return (s - 1) / 2147483646;
  };
}
