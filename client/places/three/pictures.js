// A visit's pictures: the loader with its cache (by file name and options) and the soft contact
// shadows that sit under furniture and people. A picture that arrives after the visit ended is
// dropped; one that fails stays an empty texture.

/** The cache key: the file name followed by its options as text. */
export function pictureKey(name, opts = {}) {
  return name + JSON.stringify(opts);
}

/** The address of a picture: the place's folder (or the classroom's for `y`) and the version. */
export function pictureUrl(folder, name, version, opts = {}) {
  return `assets/${opts.y ? 'yeshiva' : folder}/${name}?v=${version}`;
}

/** Applies the wrapping, repeat, offset and rotation options to a texture. */
export function setPictureOptions(THREE, t, opts = {}) {
  t.colorSpace = opts.linear ? THREE.NoColorSpace : THREE.SRGBColorSpace;
  if (opts.rep || opts.mirror) {
    t.wrapS = t.wrapT = opts.mirror ? THREE.MirroredRepeatWrapping : THREE.RepeatWrapping;
  }
  if (opts.rep) t.repeat.set(opts.rep[0], opts.rep[1]);
  if (opts.off) t.offset.set(opts.off[0], opts.off[1]);
  if (opts.rot) {
    t.center.set(0.5, 0.5);
    t.rotation = opts.rot;
  }
  return t;
}

/** A picture larger than max on its long side, drawn down to fit (or the picture itself). */
export function fitPicture(img, max, doc = document) {
  const w = img.naturalWidth || img.width;
  const h = img.naturalHeight || img.height;
  if (!max || Math.max(w, h) <= max) return img;
  const k = max / Math.max(w, h);
  const c = doc.createElement('canvas');
  c.width = Math.max(1, Math.round(w * k));
  c.height = Math.max(1, Math.round(h * k));
  c.getContext('2d').drawImage(img, 0, 0, c.width, c.height);
  return c;
}

/**
 * The picture loader and contact shadows of one visit. ctx: { THREE, folder, version,
 * anisotropy, maxSize (pictures larger are drawn down to it; none: as they come), lift (height
 * above the surface), scene, alive() (still this visit), arrived() (a picture has landed) }.
 */
export function makePictures(ctx) {
  const { THREE } = ctx;
  const cache = new Map();
  let blobTex = null;
  let blobGeo = null;
  const blobMats = new Map();

  function tex(name, opts = {}) {
    const key = pictureKey(name, opts);
    if (cache.has(key)) return cache.get(key);
    const t = setPictureOptions(THREE, new THREE.Texture(), opts);
    t.anisotropy = ctx.anisotropy;
    t.name = name;
    cache.set(key, t);
    new THREE.ImageLoader().load(
      pictureUrl(ctx.folder, name, ctx.version, opts),
      (img) => {
        if (!ctx.alive()) return;
        t.image = fitPicture(img, ctx.maxSize);
        t.needsUpdate = true;
        if (ctx.arrived) ctx.arrived(t);
      },
      undefined,
      () => {
        /* an empty texture: the surface shows without its picture */
      },
    );
    return t;
  }

  function shadowTexture() {
    const c = document.createElement('canvas');
    c.width = c.height = 128;
    const g = c.getContext('2d');
    const grad = g.createRadialGradient(64, 64, 4, 64, 64, 63);
    grad.addColorStop(0, 'rgba(0,0,0,1)');
    grad.addColorStop(0.45, 'rgba(0,0,0,0.55)');
    grad.addColorStop(1, 'rgba(0,0,0,0)');
    g.fillStyle = grad;
    g.fillRect(0, 0, 128, 128);
    return new THREE.CanvasTexture(c);
  }

  /** A w x d soft shadow lying on a surface of height y (turned by rot about the vertical). */
  function blob(w, d, { x = 0, y = 0, z = 0, opacity = 0.5, rot = 0 } = {}) {
    if (!blobTex) {
      blobTex = shadowTexture();
      blobGeo = new THREE.PlaneGeometry(1, 1);
      blobGeo.rotateX(-Math.PI / 2);
    }
    let mat = blobMats.get(opacity);
    if (!mat) {
      mat = new THREE.MeshBasicMaterial({
        color: 0x000000,
        map: blobTex,
        opacity,
        transparent: true,
        depthWrite: false,
        toneMapped: false,
        polygonOffset: true,
        polygonOffsetFactor: -2,
        polygonOffsetUnits: -2,
      });
      blobMats.set(opacity, mat);
    }
    const m = new THREE.Mesh(blobGeo, mat);
    m.scale.set(w, 1, d);
    m.position.set(x, y + ctx.lift, z);
    m.rotation.y = rot;
    m.renderOrder = 1;
    m.userData.still = true; // it never moves: a software renderer may gather it with the rest
    ctx.scene.add(m);
    return m;
  }

  return {
    tex,
    blob,
    cache,
    /** Empties the cache and the shared shadow pieces (their disposal is the scene's). */
    clear() {
      for (const t of cache.values()) t.dispose();
      cache.clear();
      blobTex?.dispose();
      blobGeo?.dispose();
      for (const m of blobMats.values()) m.dispose();
      blobMats.clear();
      blobTex = blobGeo = null;
    },
  };
}
