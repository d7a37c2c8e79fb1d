// The stage of a 3D visit: the renderer on the layer's canvas, the scene, the camera, the sun and
// the reflections, sized to the window; and their release, everything once.
import * as THREE from 'three';
import { releaseScene } from './release.js';
import { fovFor, lowerRatio, pixelRatioFor } from './view.js';

const FOV0 = 66;
const NEAR = 0.05;

const quiet = (f) => {
  try {
    f();
  } catch {
    /* closing goes on */
  }
};

/**
 * cfg: the place's description (exposure, far, background, envScene, envBlur, envIntensity).
 * o: { win, canvas, isTouch, soft, tier (softTier's record when soft) }.
 */
export function makeStage(cfg, { win, canvas, isTouch, soft, tier }) {
  const renderer = new THREE.WebGLRenderer({
    canvas,
    antialias: !soft,
    powerPreference: 'high-performance',
  });
  renderer.setPixelRatio(pixelRatioFor(win.devicePixelRatio, isTouch, soft));
  renderer.outputColorSpace = THREE.SRGBColorSpace;
  renderer.toneMapping = THREE.ACESFilmicToneMapping;
  renderer.toneMappingExposure = cfg.exposure ?? 1;
  renderer.shadowMap.enabled = true;
  renderer.shadowMap.type = soft ? THREE.BasicShadowMap : THREE.PCFSoftShadowMap;
  // In software the shadows are drawn once and again only when a picture lands: the things
  // that move (the figure, breathing) cast none there.
  renderer.shadowMap.autoUpdate = !soft;
  renderer.shadowMap.needsUpdate = true;
  const scene = new THREE.Scene();
  if (cfg.background !== undefined) scene.background = new THREE.Color(cfg.background);
  const camera = new THREE.PerspectiveCamera(FOV0, 1, NEAR, cfg.far ?? 60);
  camera.rotation.order = 'YXZ';

  const shadowSize = soft ? tier.shadowSize : isTouch ? 1024 : 2048;
  const sun = new THREE.DirectionalLight(0xffffff, 1);
  sun.castShadow = true;
  sun.shadow.mapSize.set(shadowSize, shadowSize);
  scene.add(sun, sun.target);

  let env = null;
  if (cfg.envScene && !soft) {
    const pmrem = new THREE.PMREMGenerator(renderer);
    const envScene = cfg.envScene(THREE);
    env = pmrem.fromScene(envScene, cfg.envBlur ?? 0.03);
    pmrem.dispose();
    releaseScene(envScene);
    scene.environment = env.texture;
    scene.environmentIntensity = cfg.envIntensity ?? 0.55;
  } else if (cfg.envScene) {
    // The reflections' light, as even light from everywhere.
    scene.add(new THREE.AmbientLight(tier.ambientColor, tier.ambient));
  }

  const stage = {
    renderer,
    scene,
    camera,
    sun,
    shadowSize,
    resize() {
      const w = win.innerWidth || 1;
      const h = win.innerHeight || 1;
      renderer.setSize(w, h, false);
      camera.aspect = w / h;
      camera.fov = fovFor(camera.aspect);
      camera.updateProjectionMatrix();
    },
    /** A coarser picture once the frames were found slow. */
    lower() {
      const ratio = lowerRatio(renderer.getPixelRatio(), soft);
      if (ratio === renderer.getPixelRatio()) return;
      renderer.setPixelRatio(ratio);
      stage.resize();
    },
    draw() {
      renderer.render(scene, camera);
    },
    /** Everything in the scene; first, while the renderer can still free what it uploaded. */
    releaseScene() {
      releaseScene(scene);
    },
    /** The reflections and the renderer, its context given up. */
    dispose() {
      quiet(() => env && env.dispose());
      // Programs three.js keeps for itself (its shadow maps' depth materials) it never deletes;
      // the place's own went with their materials, so what is left here is those.
      quiet(() => {
        for (const p of renderer.info.programs.splice(0)) p.destroy();
      });
      quiet(() => renderer.renderLists.dispose());
      quiet(() => renderer.dispose());
      quiet(() => renderer.forceContextLoss());
    },
  };
  stage.resize();
  return stage;
}
