// The entity drawers, keyed by kind. The level frame calls drawEntity for each entity near the
// view, in list order (later ones on top).
import { drawSoldier, drawFlat, drawShield } from './soldiers.js';
import { drawItem, drawFireball } from './items.js';
import { drawLift, drawCheck, drawFlag, drawGate, drawSign } from './props.js';
import { drawBoss, drawDarkfire } from './boss.js';

export const ENT_DRAW = {
  soldier: drawSoldier,
  hoplite: drawSoldier,
  flyer: drawSoldier,
  flat: drawFlat,
  shield: drawShield,
  item: drawItem,
  fireball: drawFireball,
  lift: drawLift,
  check: drawCheck,
  flag: drawFlag,
  gate: drawGate,
  sign: drawSign,
  boss: drawBoss,
  darkfire: drawDarkfire,
};

/** Draws one entity by its kind; inactive ones and unknown kinds draw nothing. */
export function drawEntity(c, e, clock) {
  if (e.active === false) return;
  ENT_DRAW[e.kind]?.(c, e, clock);
}
