// Still surfaces gathered by look into one mesh each: boxes and quads placed in the world, with
// texture coordinates in metres (a picture repeats by the metre whatever the piece's size).

/**
 * looks: { name: { material, scale: [u metres, v metres] per picture, shadow, receive } }.
 * box(look, x0, y0, z0, x1, y1, z1, skip) adds a box's faces ('px','nx','py','ny','pz','nz';
 * those named in `skip` left out); quad(look, a, b, c, d) adds a face with corners in order
 * (counter-clockwise seen from its front). build(scene) adds one mesh per look.
 */
export function makeMesher(THREE, looks) {
  const parts = {};
  const get = (look) => (parts[look] ||= { pos: [], nor: [], uv: [], idx: [] });
  function quad(look, a, b, c, d, uvs) {
    const P = get(look);
    const base = P.pos.length / 3;
    const e1 = [b[0] - a[0], b[1] - a[1], b[2] - a[2]];
    const e2 = [d[0] - a[0], d[1] - a[1], d[2] - a[2]];
    const n = [
      e1[1] * e2[2] - e1[2] * e2[1],
      e1[2] * e2[0] - e1[0] * e2[2],
      e1[0] * e2[1] - e1[1] * e2[0],
    ];
    const l = Math.hypot(...n) || 1;
    const sc = looks[look].scale || [1, 1];
    // Planar coordinates by the face's main direction, in metres.
    const ax =
      Math.abs(n[0]) > Math.abs(n[1]) && Math.abs(n[0]) > Math.abs(n[2])
        ? 0
        : Math.abs(n[1]) > Math.abs(n[2])
          ? 1
          : 2;
    for (const [k, p] of [a, b, c, d].entries()) {
      P.pos.push(...p);
      P.nor.push(n[0] / l, n[1] / l, n[2] / l);
      if (uvs) P.uv.push(...uvs[k]);
      else if (ax === 0) P.uv.push(p[2] / sc[0], p[1] / sc[1]);
      else if (ax === 1) P.uv.push(p[0] / sc[0], p[2] / sc[1]);
      else P.uv.push(p[0] / sc[0], p[1] / sc[1]);
    }
    P.idx.push(base, base + 1, base + 2, base, base + 2, base + 3);
  }
  function box(look, x0, y0, z0, x1, y1, z1, skip = '') {
    const f = (name, a, b, c, d) => skip.includes(name) || quad(look, a, b, c, d);
    f('px', [x1, y0, z1], [x1, y0, z0], [x1, y1, z0], [x1, y1, z1]);
    f('nx', [x0, y0, z0], [x0, y0, z1], [x0, y1, z1], [x0, y1, z0]);
    f('py', [x0, y1, z1], [x1, y1, z1], [x1, y1, z0], [x0, y1, z0]);
    f('ny', [x0, y0, z0], [x1, y0, z0], [x1, y0, z1], [x0, y0, z1]);
    f('pz', [x0, y0, z1], [x1, y0, z1], [x1, y1, z1], [x0, y1, z1]);
    f('nz', [x1, y0, z0], [x0, y0, z0], [x0, y1, z0], [x1, y1, z0]);
  }
  function build(scene) {
    const out = {};
    for (const [look, P] of Object.entries(parts)) {
      const L = looks[look];
      const g = new THREE.BufferGeometry();
      g.setAttribute('position', new THREE.Float32BufferAttribute(P.pos, 3));
      g.setAttribute('normal', new THREE.Float32BufferAttribute(P.nor, 3));
      g.setAttribute('uv', new THREE.Float32BufferAttribute(P.uv, 2));
      g.setIndex(P.idx);
      g.computeBoundingSphere();
      const m = new THREE.Mesh(g, L.material);
      m.castShadow = !!L.shadow;
      m.receiveShadow = L.receive !== false;
      m.name = `surface:${look}`;
      scene.add(m);
      out[look] = m;
    }
    return out;
  }
  return { quad, box, build };
}
