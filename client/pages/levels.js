// The levels script: the level builder (also used by the rooms script) and the five levels.
import { makeBuilder } from '../world/builder.js';
import { LEVELS } from '../world/levels/index.js';

window.ZT_BUILDER = makeBuilder;
window.ZT_LEVELS = LEVELS;
