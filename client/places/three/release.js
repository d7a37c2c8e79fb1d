// Closing a place releases what it made: every geometry and material in the scene, every
// texture reachable from those materials (maps on any property, shader uniforms), and the
// objects that hold buffers of their own (an instanced mesh's per-instance data), each once.

function texturesOf(mat, out) {
  for (const v of Object.values(mat)) {
    if (v && v.isTexture) out.add(v);
  }
  if (mat.uniforms) {
    for (const u of Object.values(mat.uniforms)) {
      const v = u && u.value;
      if (v && v.isTexture) out.add(v);
      else if (Array.isArray(v)) for (const t of v) if (t && t.isTexture) out.add(t);
    }
  }
}

/** Everything disposable under `root`, gathered once each. */
export function gather(root) {
  const geometries = new Set();
  const materials = new Set();
  const textures = new Set();
  const lights = new Set();
  const objects = new Set();
  const addMat = (m) => {
    if (!m) return;
    for (const one of Array.isArray(m) ? m : [m]) {
      if (one && !materials.has(one)) {
        materials.add(one);
        texturesOf(one, textures);
      }
    }
  };
  root.traverse((o) => {
    if (o.geometry) geometries.add(o.geometry);
    addMat(o.material);
    addMat(o.customDepthMaterial);
    addMat(o.customDistanceMaterial);
    if (o.isLight && o.shadow) lights.add(o);
    else if (o !== root && typeof o.dispose === 'function') objects.add(o);
  });
  for (const t of [root.background, root.environment]) if (t && t.isTexture) textures.add(t);
  return { geometries, materials, textures, lights, objects };
}

/** Disposes everything under `root`; each failure is swallowed so the rest still goes. */
export function releaseScene(root) {
  const g = gather(root);
  const tryDo = (f) => {
    try {
      f();
    } catch {
      /* closing goes on */
    }
  };
  for (const x of g.geometries) tryDo(() => x.dispose());
  for (const x of g.materials) tryDo(() => x.dispose());
  for (const x of g.textures) tryDo(() => x.dispose());
  for (const l of g.lights) tryDo(() => l.shadow.dispose());
  for (const o of g.objects) tryDo(() => o.dispose());
  return {
    geometries: g.geometries.size,
    materials: g.materials.size,
    textures: g.textures.size,
    objects: g.objects.size,
  };
}
