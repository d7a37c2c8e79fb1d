// The browser pieces the 3D helpers draw on: a canvas and a picture loader. Node tests replace
// these (a canvas from @napi-rs/canvas, a loader that finishes when the test says).

export const IO = {
  /** A fresh canvas of w x h pixels. */
  canvas(w, h) {
    const c = document.createElement('canvas');
    c.width = w;
    c.height = h;
    return c;
  },
  /** Starts loading a picture into a new texture; onLoad(tex) or onError(err) follow. */
  loadTexture(THREE, url, onLoad, onError) {
    return new THREE.TextureLoader().load(url, onLoad, undefined, onError);
  },
  /** The window's globals (ZT_BIG, ZT_CHAR_H3, ZT_FACES_VERSION), or none in node. */
  globals() {
    return typeof window === 'undefined' ? globalThis : window;
  },
};
