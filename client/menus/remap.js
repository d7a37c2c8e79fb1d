// The controller setup: press a row, then the controller button for it; or take a preset.
import { getInput } from '../shell/globals.js';
import { SCENES, go, shell } from '../shell/scenes.js';
import { view } from '../shell/screen.js';
import { starSky } from '../shell/sky.js';
import { txt } from '../shell/text.js';
import { menuList, sfx } from './common.js';

export const ACTIONS = [
  ['A', 'A', 'שפרינגען · Jump'],
  ['B', 'B', 'לויפן/פייער · Run & fire'],
  ['X', 'X', 'לויפן/פייער · Run & fire'],
  ['Y', 'Y', 'דרייען · Spin jump'],
  ['start', 'Start', 'פויזע · Pause'],
  ['select', 'Select', 'מאפע · Menu'],
];

const HOLD_WAIT = 0.25;

/** The action whose button is being waited for, and the one just mapped while its button is
 * still down (that press must not run a row). */
export const remapState = { capturing: null, holding: null };

function capture(action) {
  const input = getInput();
  if (!input) return;
  remapState.capturing = action;
  input.captureNext((idx) => {
    input.setPadButton(action, idx);
    remapState.capturing = null;
    remapState.holding = { action, t: shell.sceneT };
    sfx('select');
  });
}

function leave() {
  getInput()?.cancelCapture();
  remapState.capturing = null;
  go('settings', { back: shell.sceneData.back });
}

export function remapItems() {
  const input = getInput();
  const map = input?.padMap || {};
  const rows = ACTIONS.map(([action, label, text]) => {
    const got = map[action]?.length ? map[action].join('/') : '–';
    const wait = remapState.capturing === action ? '  ← press it now…' : '';
    return {
      yi: text.split(' · ')[0],
      en: `${label} = button ${got}${wait}`,
      act: () => capture(action),
    };
  });
  rows.push({
    yi: 'נינטענדא',
    en: 'Preset: Nintendo / SNES layout',
    act: () => input?.setPadMap(input.DEFAULT_PAD),
  });
  rows.push({
    yi: 'עקסבאקס',
    en: 'Preset: Xbox / PlayStation layout',
    act: () => input?.setPadMap(input.XBOX_PAD),
  });
  rows.push({ yi: 'צוריק', en: 'Back', act: leave });
  return rows;
}

SCENES.remap = {
  enter() {
    remapState.capturing = null;
    remapState.holding = null;
  },
  draw() {
    const { VW, VH } = view;
    const input = getInput();
    // While a button is awaited only taps act: the keys and the pad's own presses do nothing.
    const h = remapState.holding;
    // The mapped button reads as held only from the next sample on: wait for its release (or a
    // moment, for a press too short to be sampled).
    if (
      h &&
      (input?.released[h.action] || (!input?.held[h.action] && shell.sceneT - h.t > HOLD_WAIT))
    )
      remapState.holding = null;
    if (remapState.capturing || remapState.holding) input?.clear();
    starSky();
    txt('🎮 קאנטראלער · Game controller', VW / 2, 13, 11, '#ffe27a');
    const pad = input?.connectedPads()[0];
    if (pad)
      txt(`Connected: ${pad.slice(0, 48)}`, VW / 2, 27, 7, '#7dff9a', 'center', { weight: 500 });
    else {
      const none = 'No controller yet — plug in USB or pair Bluetooth, then press any button';
      txt(none, VW / 2, 27, 7, '#ffb0b0', 'center', { weight: 500 });
    }
    const back = remapState.capturing ? null : leave;
    menuList(remapItems(), VW / 2 - 130, 36, 260, Math.min(16, (VH - 50) / 9), back);
    txt(
      'D-pad & left stick always move · keyboard: Z/X/C/V = A/B/X/Y',
      VW / 2,
      VH - 6,
      6.5,
      'rgba(255,255,255,.7)',
      'center',
      { weight: 500 },
    );
  },
};
