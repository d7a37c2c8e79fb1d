// The settings: the touch pad's layout, size, see-through and showing, music and sound, the
// controller setup, and erasing all progress (which asks twice).
import { getAudio, getInput } from '../shell/globals.js';
import { SCENES, go, shell } from '../shell/scenes.js';
import { view } from '../shell/screen.js';
import { starSky } from '../shell/sky.js';
import { panel, txt } from '../shell/text.js';
import { syncMute } from '../shell/ui.js';
import { eraseSave } from '../meta/save.js';
import { menuList, returnTo } from './common.js';
import { frozenLevel } from './pause.js';

const SIZE_NAMES = { 0.8: 'small', 1: 'medium', 1.2: 'large' };
const SIZE_NEXT = { 0.8: 1, 1: 1.2, 1.2: 0.8 };
const SHOW_NEXT = { auto: 'on', on: 'off', off: 'auto' };
const HEAD_W = 200; // the title's panel over the level, as wide as the pause menu's

/** The settings scene's state: where Back leads and whether reset is armed. */
export const settingsState = { armed: false };

const cfg = () => getInput()?.cfg || {};

function store(after) {
  const input = getInput();
  if (!input) return;
  input.saveCfg();
  input[after]?.();
}

/** The next see-through value: a step of 0.15, back to 0.3 from 0.8 on. */
export function nextOpacity(op) {
  return op >= 0.8 ? 0.3 : Math.round((op + 0.15) * 100) / 100;
}

function back() {
  const to = shell.sceneData.back || 'title';
  if (to === 'pause') return returnTo('pause');
  return go(to);
}

function reset() {
  if (settingsState.armed) return eraseSave();
  settingsState.armed = true;
}

/** The rows, read afresh each frame so every label shows the current value. */
export function settingsItems() {
  const c = cfg();
  const audio = getAudio();
  const data = shell.sceneData;
  return [
    {
      yi: 'קנעפלעך זייט',
      en: `Buttons: ${c.swap ? 'A B X Y left · arrows right' : 'Arrows left · A B X Y right'}`,
      act: () => {
        c.swap = !c.swap;
        store('relayout');
      },
    },
    {
      yi: 'גרייס',
      en: `Button size: ${SIZE_NAMES[c.size] || 'medium'}`,
      act: () => {
        c.size = SIZE_NEXT[c.size] ?? 0.8;
        store('relayout');
      },
    },
    {
      yi: 'זעבארקייט',
      en: `Button see-through: ${Math.round((c.opacity ?? 0) * 100)}%`,
      act: () => {
        c.opacity = nextOpacity(c.opacity ?? 0);
        store('applyVisibility');
      },
    },
    {
      yi: 'קנעפלעך אויפן עקראן',
      en: `Touch buttons: ${c.show ?? 'auto'}`,
      act: () => {
        c.show = SHOW_NEXT[c.show] ?? 'auto';
        store('applyVisibility');
      },
    },
    {
      yi: 'מוזיק',
      en: `Music: ${audio.musicOn === false ? 'off' : 'on'}`,
      act: () => audio.setMusicOn(audio.musicOn === false),
    },
    {
      yi: 'קלאנגען',
      en: `Sound: ${audio.muted ? 'off' : 'on'}`,
      act: () => {
        audio.setMuted(!audio.muted);
        syncMute();
      },
    },
    {
      yi: '🎮 קאנטראלער',
      en: 'Game controller setup',
      act: () => go('remap', { back: data.back }),
    },
    {
      yi: 'אנהייבן פון אנפאנג',
      en: settingsState.armed ? 'Tap again to erase progress!' : 'Reset progress',
      act: reset,
    },
    { yi: 'צוריק', en: 'Back', act: back },
  ];
}

SCENES.settings = {
  enter() {
    settingsState.armed = false;
  },
  draw() {
    const { VW, VH } = view;
    if (shell.sceneData.back === 'pause') {
      frozenLevel(0.7);
      // Over the level the title stands on a header panel, as the pause menu's does: drawn
      // straight onto the dimmed top bar it ran into the bar's boxes.
      panel(VW / 2 - HEAD_W / 2, 5, HEAD_W, 18);
    } else starSky();
    txt('סעטינגס · Settings', VW / 2, 14, 12, '#ffe27a');
    menuList(settingsItems(), VW / 2 - 130, 24, 260, Math.min(18, (VH - 30) / 9), back);
  },
};
