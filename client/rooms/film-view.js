// The film's overlay in the page: a black layer over everything holding the video (letterboxed),
// the fight's broadcast layer fitted to the video's picture, a Skip button and a play button for
// when the browser will not start the film by itself. It shows the film record each frame and
// tells the film what the page did through `hooks`; it decides nothing itself.
import { pickFilm } from '../shell/media.js';

const CSS = `
.ztf{position:fixed;inset:0;z-index:50;background:#000;overflow:hidden;touch-action:none}
.ztf video{position:absolute;inset:0;width:100%;height:100%;object-fit:contain;background:#000}
.ztf-skip{position:absolute;top:12px;right:12px;z-index:3;padding:8px 16px;border:0;
  border-radius:12px;background:rgba(20,16,30,.78);color:#fff;font:600 16px Rubik,sans-serif;
  cursor:pointer}
.ztf-play{position:absolute;left:50%;top:50%;z-index:3;width:96px;height:96px;margin:-48px;
  border:0;border-radius:50%;background:rgba(255,255,255,.9);color:#111;font-size:44px;
  cursor:pointer;display:none}
.ztf-layer{position:absolute;overflow:hidden;pointer-events:none;font-family:Rubik,sans-serif}
.ztf-layer>*{position:absolute}
.ztf-still{inset:0;width:100%;height:100%;object-fit:cover}
.ztf-dim{inset:0;background:radial-gradient(ellipse at 50% 0%,rgba(0,0,0,0) 20%,
  rgba(0,0,0,.55) 90%);transition:opacity .6s}
.ztf-spot{top:0;bottom:0;width:50%;opacity:0;transition:opacity .4s}
.ztf-spot.red{left:0;background:radial-gradient(ellipse at 35% 70%,rgba(255,60,40,.45),
  rgba(255,60,40,0) 65%)}
.ztf-spot.blue{right:0;background:radial-gradient(ellipse at 65% 70%,rgba(60,120,255,.45),
  rgba(60,120,255,0) 65%)}
.ztf-card{bottom:5%;padding:.4em .9em;border-radius:.5em;color:#fff;text-align:center;
  box-shadow:0 .2em .8em rgba(0,0,0,.5);opacity:0;transform:scale(.4);
  transition:transform .35s cubic-bezier(.2,1.7,.4,1),opacity .25s}
.ztf-card.red{left:4%;background:linear-gradient(#e8443a,#8e1a16)}
.ztf-card.blue{right:4%;background:linear-gradient(#3f7fe8,#17397e)}
.ztf-card.in{opacity:1;transform:none}
.ztf-card.out{opacity:0;transform:scale(.9)}
.ztf-small{font-size:.45em;font-weight:600;letter-spacing:.06em;opacity:.9;white-space:nowrap}
.ztf-name{font-size:1.25em;font-weight:800;line-height:1.1;white-space:nowrap}
.ztf-yi{font-family:'Suez One',serif;font-size:.8em;direction:rtl}
.ztf-round{left:50%;top:42%;font-size:2.6em;font-weight:900;color:#fff;white-space:nowrap;
  -webkit-text-stroke:.06em #d8232a;text-shadow:0 0 .3em rgba(255,40,40,.9);opacity:0;
  transform:translate(-50%,-50%) scale(3);transition:transform .3s cubic-bezier(.2,1.5,.4,1),
  opacity .2s}
.ztf-round.in{opacity:1;transform:translate(-50%,-50%);animation:ztf-flash .3s 4}
@keyframes ztf-flash{50%{color:#ffe600}}
.ztf-burst{width:5em;height:5em;margin:-2.5em 0 0 -2.5em}
.ztf-burst svg{position:absolute;inset:0;width:100%;height:100%}
.ztf-burst b{position:absolute;inset:0;display:flex;align-items:center;justify-content:center;
  font-size:1.2em;font-weight:900;color:#fff;-webkit-text-stroke:.08em #000;
  transform:rotate(-10deg)}
.ztf-win{left:50%;top:70%;padding:.5em 1.2em;border-radius:.6em;color:#fff;text-align:center;
  background:linear-gradient(#3f7fe8,#17397e);border:.12em solid #ffd76a;
  box-shadow:0 0 1.2em rgba(255,215,106,.8);opacity:0;transform:translate(-50%,-50%) scale(.3);
  transition:transform .4s cubic-bezier(.2,1.7,.4,1),opacity .25s}
.ztf-win.in{opacity:1;transform:translate(-50%,-50%)}
.ztf-win .ztf-small{color:#ffd76a}
`;

/** The video's size until it is known (the size the dressing was laid out for). */
export const FILM_SIZE = [1152, 768];

/** The rectangle a picture of vw × vh fills when fitted into W × H, letterboxed. */
export function fitRect(vw, vh, W, H) {
  const k = Math.min(W / vw, H / vh);
  const w = vw * k;
  const h = vh * k;
  return { x: (W - w) / 2, y: (H - h) / 2, w, h };
}

// The corner cards' and the winner's lines.
const CARDS = {
  red: ['RED CORNER · רויטער ווינקל', 'SARNO', 'סארנא'],
  blue: ['BLUE CORNER · בלויער ווינקל', 'BROCK ALMER', 'בראק אלמער'],
  win: ['★ WINNER · דער געווינער ★', 'BROCK ALMER', 'בראק אלמער'],
};

let styled = false;
function style() {
  if (styled) return;
  styled = true;
  const el = document.createElement('style');
  el.textContent = CSS;
  document.head.appendChild(el);
}

function el(tag, cls, parent, text) {
  const e = document.createElement(tag);
  if (cls) e.className = cls;
  if (text !== undefined) e.textContent = text;
  parent?.appendChild(e);
  return e;
}

function card(cls, lines, parent) {
  const c = el('div', cls, parent);
  el('div', 'ztf-small', c, lines[0]);
  el('div', 'ztf-name', c, lines[1]);
  el('div', 'ztf-yi', c, lines[2]);
  return c;
}

// A jagged star, as a path over a 100 × 100 box.
const STAR = (() => {
  const pts = [];
  for (let i = 0; i < 24; i++) {
    const a = (i / 24) * Math.PI * 2;
    const r = i % 2 ? 30 + (i % 4) * 3 : 50 - (i % 6);
    pts.push(`${(50 + r * Math.cos(a)).toFixed(1)},${(50 + r * Math.sin(a)).toFixed(1)}`);
  }
  return pts.join(' ');
})();

function burst(hit, parent) {
  const b = el('div', 'ztf-burst', parent);
  b.style.left = `${hit.at[0] * 100}%`;
  b.style.top = `${hit.at[1] * 100}%`;
  b.innerHTML =
    `<svg viewBox="0 0 100 100"><polygon points="${STAR}" fill="${hit.col}" ` +
    `stroke="#000" stroke-width="3"/></svg>`;
  el('b', '', b, hit.word);
  return b;
}

/** A burst's scale and opacity at its age: it springs 0.2 → 1.25 → 1 and fades over 0.7 s. */
export function burstLook(age) {
  const scale = age < 0.1 ? 0.2 + (1.05 * age) / 0.1 : age < 0.2 ? 1.25 - 2.5 * (age - 0.1) : 1;
  const opacity = age < 0.1 ? 1 : Math.max(0, 1 - (age - 0.1) / 0.7);
  return { scale, opacity };
}

/**
 * Builds the overlay for film record `film` and starts watching the page; hooks: started(),
 * skip(), ended(), visibility(hidden). Returns the view the film drives.
 */
export function openFilmView(film, hooks) {
  style();
  const root = el('div', 'ztf', document.body);
  const video = el('video', '', root);
  video.playsInline = true;
  video.preload = 'auto';
  video.loop = !!film.rec.loop;
  // Sound off in the game silences the clip too.
  video.muted = !!globalThis.ZTAudio?.muted;
  video.src = pickFilm((type) => video.canPlayType(type), {
    mp4: film.rec.src,
    webm: film.rec.webm,
  });
  const layer = film.fight ? el('div', 'ztf-layer', root) : null;
  const parts = {};
  if (layer) {
    parts.still = el('img', 'ztf-still', layer);
    parts.still.src = film.still;
    parts.dim = el('div', 'ztf-dim', layer);
    parts.spotRed = el('div', 'ztf-spot red', layer);
    parts.spotBlue = el('div', 'ztf-spot blue', layer);
    parts.red = card('ztf-card red', CARDS.red, layer);
    parts.blue = card('ztf-card blue', CARDS.blue, layer);
    parts.round = el('div', 'ztf-round', layer, 'ROUND 1');
    parts.bursts = new Map();
    parts.win = null;
  }
  const skip = el('button', 'ztf-skip', root, '✕ ארויס · Skip');
  const play = el('button', 'ztf-play', root, '▶');

  function tryPlay() {
    let p;
    try {
      p = video.play();
    } catch (e) {
      p = Promise.reject(e);
    }
    Promise.resolve(p).then(
      () => (play.style.display = 'none'),
      () => (play.style.display = 'block'),
    );
  }
  const stop = (e) => e.stopPropagation();
  skip.addEventListener('pointerdown', stop);
  skip.addEventListener('click', (e) => {
    e.stopPropagation();
    hooks.skip();
  });
  play.addEventListener('pointerdown', stop);
  play.addEventListener('click', (e) => {
    e.stopPropagation();
    play.style.display = 'none';
    tryPlay();
  });
  video.addEventListener('playing', () => hooks.started());
  video.addEventListener('ended', () => hooks.ended());

  function fit() {
    if (!layer) return;
    const vw = video.videoWidth || FILM_SIZE[0];
    const vh = video.videoHeight || FILM_SIZE[1];
    const r = fitRect(vw, vh, window.innerWidth, window.innerHeight);
    Object.assign(layer.style, {
      left: `${r.x}px`,
      top: `${r.y}px`,
      width: `${r.w}px`,
      height: `${r.h}px`,
      fontSize: `${Math.max(14, 0.075 * r.h)}px`,
    });
  }
  const onVis = () => hooks.visibility(document.hidden);
  video.addEventListener('loadedmetadata', fit);
  window.addEventListener('resize', fit);
  document.addEventListener('visibilitychange', onVis);
  fit();

  const cls = (e, base, state) => {
    const name = state ? `${base} ${state}` : base;
    if (e.className !== name) e.className = name;
  };

  return {
    video,
    tryPlay,
    /** Shows the fight's state (each frame). */
    sync(f0) {
      const f = f0.fight;
      if (!f || !layer) return;
      const shift = f.dx || f.dy ? `translate(${f.dx}px,${f.dy}px)` : '';
      video.style.transform = shift;
      layer.style.transform = shift;
      parts.still.style.display = f.still ? '' : 'none';
      parts.dim.style.opacity = String(Math.min(1, f.dim));
      parts.spotRed.style.opacity = String(Math.min(1, f.spots.red));
      parts.spotBlue.style.opacity = String(Math.min(1, f.spots.blue));
      parts.spotBlue.style.filter = f.spots.blue > 1 ? 'brightness(1.8)' : '';
      for (const side of ['red', 'blue']) {
        const s = f.cards[side];
        parts[side].style.display = s === 'gone' ? 'none' : '';
        cls(parts[side], `ztf-card ${side}`, s === 'in' || s === 'out' ? s : '');
      }
      if (f.round) parts.round.textContent = f.round;
      cls(parts.round, 'ztf-round', f.round ? 'in' : '');
      for (const [b, e] of parts.bursts)
        if (!f.bursts.includes(b)) {
          e.remove();
          parts.bursts.delete(b);
        }
      for (const b of f.bursts) {
        let e = parts.bursts.get(b);
        if (!e) parts.bursts.set(b, (e = burst(b.hit, layer)));
        const look = burstLook(b.age);
        e.style.transform = `scale(${look.scale.toFixed(3)})`;
        e.style.opacity = look.opacity.toFixed(3);
      }
      if (f.winner && !parts.win) parts.win = card('ztf-win', CARDS.win, layer);
      if (parts.win) cls(parts.win, 'ztf-win', f.winner === 'in' ? 'in' : '');
    },
    close() {
      window.removeEventListener('resize', fit);
      document.removeEventListener('visibilitychange', onVis);
      video.pause();
      video.removeAttribute('src');
      video.load();
      root.remove();
    },
  };
}
