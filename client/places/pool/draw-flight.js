// The flight drawn: the aerial photograph under the moving view, a light haze, the drone's
// shadow closing in, the player hanging below and the drone itself.
import { FLIGHT, FLIGHT_SKY } from './data.js';
import { droneOnScreen, droneShadow, flightAt, flightView } from './flight.js';
import { drawDrone, drawHanging, drawShadow, ready } from './figures.js';

/** The flight at time t on a screen W × H scene units. */
export function drawFlight(g, W, H, t, pics) {
  const k = Math.min(1, t / FLIGHT.dur);
  const key = flightAt(k);
  const aerial = pics.aerial;
  let pos;
  if (ready(aerial)) {
    const pw = aerial.naturalWidth;
    const ph = aerial.naturalHeight;
    const view = flightView(key, pw, ph, W, H);
    g.drawImage(aerial, view.left, view.top, W / view.scale, H / view.scale, 0, 0, W, H);
    pos = droneOnScreen(key, view, pw, ph);
  } else {
    g.fillStyle = FLIGHT_SKY;
    g.fillRect(0, 0, W, H);
    pos = { x: W / 2, y: H / 2 };
  }
  g.fillStyle = `rgba(255,255,255,${0.06 + 0.05 * Math.sin(0.7 * t)})`;
  g.fillRect(0, 0, W, H);
  const ds = key.ds * (H / 360);
  const x = pos.x;
  const y = pos.y + 3 * Math.sin(2.4 * t);
  const sh = droneShadow(k);
  drawShadow(g, x + sh.dx, y + sh.dy, 26 * ds, 7 * ds, sh.alpha);
  drawHanging(g, pics.jump, x, y, 62 * ds, 0.06 * Math.sin(2 * t));
  drawDrone(g, pics.drone, x, y, ds, t);
}
