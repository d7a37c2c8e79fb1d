// The swings: Tamsi, Sarno Zibko and little Benzo swinging side by side in the evening
// playground, pushed all at once by Tevan with three arms. The scene is one picture over the
// whole screen, painted in perspective every frame (swings-draw.js, from swings-geo.js); this
// module keeps its clock, the squeak at each turn, the playground recording and the big coin
// after 12 s. The recording is faded out in every other room and in the levels.
import { getAudio } from '../shell/globals.js';
import { world } from '../world/state.js';
import { registerFeature } from '../world/features.js';
import { bigShow, registerScene } from './frame.js';
import { SW } from './swings-geo.js';
import { drawSwings, SWING_PICS } from './swings-draw.js';

const PLAYGROUND = 'playground';
const FADE = 0.8;

function initSwings() {
  return { t: 0, sign: 0 };
}

function stepSwings(st, dt) {
  // A debugging value holds the swings at one moment.
  const hold = globalThis.ZT_SWING_T;
  st.t = typeof hold === 'number' ? hold : st.t + dt;
  const audio = getAudio();
  if (audio.track !== PLAYGROUND) audio.playTrack(PLAYGROUND);
  if (st.t >= SW.coinAt) bigShow();
  // A squeak at every turn of the swings, not at the very first step.
  const sg = Math.sign(Math.sin((2 * Math.PI * st.t) / SW.per)) || st.sign;
  if (st.sign && sg !== st.sign) audio.sfx('creak');
  st.sign = sg;
}

registerScene({
  key: 'swings',
  state: 'swings',
  init: initSwings,
  step: stepSwings,
  draw: drawSwings,
  pics: SWING_PICS,
  covers: true,
});

// Anywhere but the swings (another room, a level), a playground recording still playing fades.
registerFeature({
  id: 'playground',
  order: 321,
  step() {
    const L = world.LV;
    if (L?.room && L.def?.swings !== undefined) return;
    const audio = getAudio();
    if (audio.track === PLAYGROUND) audio.stopTrack(FADE);
  },
});
