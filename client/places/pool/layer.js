// The place's layer over the page: a black full-window box holding the canvas and a round back
// button "←" in the top-left corner; the game's touch pad is raised above it while it is open.
const PAD_Z = '60';

export function buildLayer(doc, onBack) {
  const layer = doc.createElement('div');
  Object.assign(layer.style, {
    position: 'fixed',
    inset: '0',
    zIndex: '40',
    background: '#000',
    touchAction: 'none',
    userSelect: 'none',
    webkitUserSelect: 'none',
  });
  layer.id = 'poolLayer';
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
  back.addEventListener('click', (e) => {
    e.stopPropagation();
    onBack();
  });
  layer.append(canvas, back);
  doc.body.appendChild(layer);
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
    remove() {
      layer.remove();
      if (pad) {
        pad.style.zIndex = was.z;
        pad.classList.toggle('menu', was.menu);
      }
    },
  };
}
