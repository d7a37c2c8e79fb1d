// The lesson heard in the room: the teacher's voice from his mouth through a panner with a cone
// toward the class and a small room's reverb, and the Yiddish subtitle of the line he is on,
// chosen by the recording's own clock.
import { MOUTH } from './data.js';
import { SUBS } from './subs.js';
import { mouthDist, subtitle } from './rules.js';

export const PANNER = {
  refDistance: 1.3,
  rolloffFactor: 1.35,
  maxDistance: 30,
  coneInnerAngle: 200,
  coneOuterAngle: 330,
  coneOuterGain: 0.55,
};
const VOICE_GAIN = 1.6;
const REVERB = { secs: 0.9, power: 3.2, gain: 0.16 };

function setParam(param, v, set) {
  if (param) param.value = v;
  else set();
}

/** A short room's impulse: two channels of noise dying away. `rand` gives [0, 1). */
export function roomImpulse(ctx, rand = Math.random) {
  const len = Math.max(1, Math.round(REVERB.secs * ctx.sampleRate));
  const buf = ctx.createBuffer(2, len, ctx.sampleRate);
  for (let c = 0; c < 2; c++) {
    const d = buf.getChannelData(c);
    for (let i = 0; i < len; i++) d[i] = (rand() * 2 - 1) * Math.pow(1 - i / len, REVERB.power);
  }
  return buf;
}

/**
 * The lesson's graph: source → panner → gain → out, and panner → convolver → gain → out. The
 * analyser taps the panner. Returns { input, tap, nodes }.
 */
export function lessonGraph(ctx, out) {
  const panner = ctx.createPanner();
  panner.panningModel = 'HRTF';
  panner.distanceModel = 'inverse';
  Object.assign(panner, PANNER);
  setParam(panner.positionX, MOUTH.x, () => panner.setPosition(MOUTH.x, MOUTH.y, MOUTH.z));
  if (panner.positionY) {
    panner.positionY.value = MOUTH.y;
    panner.positionZ.value = MOUTH.z;
  }
  setParam(panner.orientationX, 0, () => panner.setOrientation(0, 0, 1));
  if (panner.orientationY) {
    panner.orientationY.value = 0;
    panner.orientationZ.value = 1;
  }
  const voice = ctx.createGain();
  voice.gain.value = VOICE_GAIN;
  panner.connect(voice).connect(out);
  const verb = ctx.createConvolver();
  verb.buffer = roomImpulse(ctx);
  const wet = ctx.createGain();
  wet.gain.value = REVERB.gain;
  panner.connect(verb).connect(wet).connect(out);
  return { input: panner, tap: panner, nodes: [panner, voice, verb, wet], panner, verb };
}

/** The subtitle line and its switch in the overlay. */
export function subtitleOverlay(S, kit) {
  const line = document.createElement('div');
  line.className = 'yclass-sub';
  const left = kit.isTouch
    ? 'calc(min(190px, 44vh) + 16px + 34px + env(safe-area-inset-left))'
    : '8%';
  Object.assign(line.style, {
    position: 'absolute',
    left,
    right: '8%',
    bottom: 'calc(14px + env(safe-area-inset-bottom))',
    textAlign: 'center',
    direction: 'rtl',
    color: '#fff',
    fontWeight: '600',
    fontSize: '17px',
    lineHeight: '1.35',
    textShadow: '0 1px 3px #000, 0 0 8px rgba(0,0,0,.85)',
    pointerEvents: 'none',
    opacity: '0',
    transition: 'opacity .3s',
    zIndex: '3',
  });
  kit.overlay.appendChild(line);
  const subs = { on: true, line, idx: -1, shown: 0 };
  const btn = kit.button(
    'א־ב',
    {
      right: 'calc(10px + env(safe-area-inset-right))',
      top: 'calc(8px + env(safe-area-inset-top))',
      fontSize: '12px',
    },
    () => {
      subs.on = !subs.on;
      btn.style.opacity = subs.on ? '1' : '0.5';
      tickSubtitles(S, subs);
    },
    'Subtitles',
  );
  subs.btn = btn;
  return subs;
}

/** Every frame: the line of the recording's current moment, when on, playing and near enough. */
export function tickSubtitles(S, subs) {
  const a = S.audio || {};
  const cam = S.camera.position;
  const r = subtitle(SUBS, {
    on: subs.on,
    playing: !!(a.ctx && a.started && a.buffer),
    now: a.ctx ? a.ctx.currentTime : 0,
    startAt: a.startAt,
    duration: a.duration || a.buffer?.duration || 0,
    dist: mouthDist(cam.x, cam.y, cam.z),
  });
  if (r.idx >= 0 && r.idx !== subs.idx) {
    subs.idx = r.idx;
    subs.line.textContent = SUBS[r.idx].yi;
  }
  if (r.opacity !== subs.shown) {
    subs.shown = r.opacity;
    subs.line.style.opacity = String(r.opacity);
  }
}
