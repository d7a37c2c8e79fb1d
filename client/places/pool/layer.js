// What the place puts on the host's full-window layer: the canvas and a round back button "←"
// in the top-left corner; the game's touch pad is raised above the layer while it is open and
// put back at closing. The host removes the layer itself.
const PAD_Z = '60';

export function buildLayer(ctx, onBack) {
  const { doc, layer } = ctx;
  const canvas = doc.createElement('canvas');
  Object.assign(canvas.style, { position: 'absolute', inset: '0', width: '100%', height: '100%' });
  const back = doc.createElement('button');
  back.type = 'button';
  back.textContent = '←';
  back.setAttribute('aria-label', '←');
  Object.assign(back.style, {
    position: 'absolute',
    left: 'calc(10px + env(safe-area-inset-left, 0px))',
    top: 'calc(8px + env(safe-area-inset-top, 0px))',
    width: '44px',
    height: '44px',
    borderRadius: '50%',
    border: '2px solid rgba(255,255,255,0.85)',
    background: 'rgba(10,30,50,0.55)',
    color: '#fff',
    font: '700 24px Rubik, sans-serif',
    lineHeight: '38px',
    padding: '0',
    cursor: 'pointer',
    touchAction: 'none',
  });
  ctx.on(back, 'click', (e) => {
    e.stopPropagation();
    onBack();
  });
  layer.append(canvas, back);
  // The game's pad above the layer, shown where the device shows it.
  const pad = doc.getElementById('pad');
  const was = pad ? { z: pad.style.zIndex, menu: pad.classList.contains('menu') } : null;
  if (pad) {
    pad.style.zIndex = PAD_Z;
    pad.classList.remove('menu');
  }
  return {
    layer,
    canvas,
    back,
    /** The game's pad as it was. */
    restore() {
      if (pad) {
        pad.style.zIndex = was.z;
        pad.classList.toggle('menu', was.menu);
      }
    },
  };
}
