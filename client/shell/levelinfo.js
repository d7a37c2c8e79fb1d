// The shown number, titles and fixed key of every level, read once at boot by building each
// level through the levels script.
import { getLevels } from './globals.js';

export const LEVEL_INFO = [];

export function collectLevelInfo(levels = getLevels().levels) {
  LEVEL_INFO.length = 0;
  levels.forEach((fn, i) => {
    try {
      const r = fn();
      LEVEL_INFO[i] = { name: r.name, yi: r.yi, en: r.en, key: r.key };
    } catch (e) {
      console.error(e);
      LEVEL_INFO[i] = { name: `1-${i + 1}`, yi: '', en: '', key: `1-${i + 1}` };
    }
  });
  return LEVEL_INFO;
}
