// The pictures of six room scenes as built into build/game/assets by `make build`: their shapes,
// the points the scenes place things by (a button, a gun's tip, a chair's leg, what Zevvo holds
// up, the computer's screen) lying on what they name, the studio's sign lit and unlit alike, the
// letter big enough to read close up, and 24 drawings that all differ.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import sharp from 'sharp';
import {
  GALLERY_DESK,
  PAINT_MACHINE,
  PAINT_ROBOT,
  SEDRA_POSES,
  STUDIO_ART,
} from '../../client/rooms/scene-art.js';

// ZT_ASSETS points the checks at another assembled tree (a generator's scratch output).
const ROOT = path.resolve(process.env.ZT_ASSETS || 'build/game/assets', 'real/rooms');

const cache = new Map();
async function pixels(rel) {
  if (!cache.has(rel)) {
    const { data, info } = await sharp(path.join(ROOT, rel))
      .ensureAlpha()
      .raw()
      .toBuffer({ resolveWithObject: true });
    cache.set(rel, { data, w: info.width, h: info.height });
  }
  return cache.get(rel);
}
const at = (p, x, y) => {
  const i = (Math.round(y) * p.w + Math.round(x)) * 4;
  return [p.data[i], p.data[i + 1], p.data[i + 2], p.data[i + 3]];
};
/** Whether some pixel within r of the point (fractions of the picture) is solid. */
function solidNear(p, [fx, fy], r = 3) {
  for (let dy = -r; dy <= r; dy++)
    for (let dx = -r; dx <= r; dx++) {
      const x = Math.min(p.w - 1, Math.max(0, fx * p.w + dx));
      const y = Math.min(p.h - 1, Math.max(0, fy * p.h + dy));
      if (at(p, x, y)[3] > 200) return true;
    }
  return false;
}

const SEDRA = ['learn', 'ouch', 'yarm', 'tongs'];

test('each picture has the shape the scene lays it out by', async () => {
  for (const [rel, aspect] of [
    ['rondelle/sign_on.webp', STUDIO_ART.signAspect],
    ['rondelle/sign_off.webp', STUDIO_ART.signAspect],
    ['rondelle/letter_hd.webp', STUDIO_ART.letterAspect],
    ['rondelle/gelka_teach.webp', STUDIO_ART.gelkaAspect],
    ['rondelle/girl0.webp', STUDIO_ART.girlAspect],
    ['sedra/seat_learn.webp', 0.63],
    ['gallery/desk.webp', GALLERY_DESK.aspect],
    ['gallery/desk_proud.webp', GALLERY_DESK.aspect],
    ['paint/machine.webp', PAINT_MACHINE.aspect],
    ['paint/robot.webp', PAINT_ROBOT.aspect],
  ]) {
    const p = await pixels(rel);
    assert.ok(Math.abs(p.w / p.h - aspect) < 0.01, `${rel}: ${p.w} × ${p.h}`);
  }
  // One crop for Gelka's three and for the five girls, so they keep their size as they change.
  for (const group of [
    ['gelka_teach', 'gelka_sad', 'gelka_reach'],
    ['girl0', 'girl1', 'girl2', 'girl3', 'girl4'],
  ]) {
    const sizes = await Promise.all(group.map((n) => pixels(`rondelle/${n}.webp`)));
    assert.equal(new Set(sizes.map((p) => `${p.w}x${p.h}`)).size, 1, group[0]);
  }
  // Zevvo's poses: heights by their size factors.
  const heights = await Promise.all(
    SEDRA.map(async (n) => (await pixels(`sedra/seat_${n}.webp`)).h),
  );
  SEDRA.forEach((n, i) =>
    assert.ok(Math.abs(heights[i] / heights[0] - SEDRA_POSES[n].size) < 0.01, n),
  );
});

test('the letter is sharp at 0.94 of a full-HD screen, and the sign lit and unlit are one layout', async () => {
  const letter = await pixels('rondelle/letter_hd.webp');
  assert.ok(letter.h >= 0.94 * 1080, `${letter.h} px high`);
  const on = await pixels('rondelle/sign_on.webp');
  const off = await pixels('rondelle/sign_off.webp');
  let same = 0;
  let board = 0;
  for (let y = 0; y < on.h; y += 4)
    for (let x = 0; x < on.w; x += 4) {
      const a = at(on, x, y)[3] > 250;
      if (a) board++;
      if (a && at(off, x, y)[3] > 250) same++;
    }
  assert.ok(board > 0 && same / board > 0.97, 'the board covers the same place in both');
});

test('the points the scenes use lie on what they name', async () => {
  const machine = await pixels('paint/machine.webp');
  const [r, g] = at(
    machine,
    PAINT_MACHINE.button[0] * machine.w,
    PAINT_MACHINE.button[1] * machine.h,
  );
  assert.ok(r > 170 && g < 90, `the button is red: ${r}, ${g}`);
  const robot = await pixels('paint/robot.webp');
  assert.ok(solidNear(robot, PAINT_ROBOT.tip), 'the gun ends at its tip');
  assert.ok(solidNear(robot, [PAINT_ROBOT.base, 1 - 1 / robot.h]), 'the base stands on its middle');
  assert.ok(
    !solidNear(robot, [PAINT_ROBOT.tip[0] - 0.03, PAINT_ROBOT.tip[1]], 1),
    'nothing beyond',
  );
  const desk = await pixels('gallery/desk.webp');
  assert.ok(solidNear(desk, GALLERY_DESK.screen, 1), 'the screen');
  assert.ok(at(desk, ...GALLERY_DESK.screen.map((f, i) => f * [desk.w, desk.h][i]))[0] > 150);
  assert.ok(
    solidNear(desk, [GALLERY_DESK.leg, GALLERY_DESK.floor]),
    "the chair's leg on the floor",
  );
  for (const n of SEDRA) {
    const p = await pixels(`sedra/seat_${n}.webp`);
    const pose = SEDRA_POSES[n];
    assert.ok(solidNear(p, [pose.leg, pose.floor]), `${n}: the chair's leg on the floor line`);
    if (pose.tip) assert.ok(solidNear(p, pose.tip, 4), `${n}: what he holds up`);
  }
});

test('the 24 drawings all differ', async () => {
  const thumbs = [];
  for (let i = 1; i <= 24; i++) {
    const file = path.join(ROOT, `gallery/p${String(i).padStart(2, '0')}.webp`);
    thumbs.push(await sharp(file).resize(24, 15, { fit: 'fill' }).removeAlpha().raw().toBuffer());
  }
  for (let a = 0; a < 24; a++)
    for (let b = a + 1; b < 24; b++) {
      let d = 0;
      for (let i = 0; i < thumbs[a].length; i++) d += Math.abs(thumbs[a][i] - thumbs[b][i]);
      assert.ok(d / thumbs[a].length > 12, `drawings ${a + 1} and ${b + 1} look alike`);
    }
});
