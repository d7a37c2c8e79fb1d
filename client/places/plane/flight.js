// The flight: the clock from the gate through the take-off roll and the climb to the cruise, the
// figures the seat's screen shows, and the great circle from New York to Brussels.
import { EARTH_KM, KM_TO_MI, ROUTE } from './data.js';

export const FLIGHT = {
  maxDt: 0.05,
  rollTop: 290, // km/h reached on the roll
  rollGain: 30, // km/h per second
  rollFor: 11.5,
  climbFor: 70,
  cruiseAlt: 37000, // ft
  climbShape: 1.6,
  climbSpd: 615, // km/h gained over the first minute of the climb
  climbSpdFor: 60,
  climbProg: 0.0008, // of the route per second
  cruiseProg: 0.0012,
  progTop: 0.97, // the flight never lands
  gateMinutes: 445,
  cruiseKmh: 905,
  padMinutes: 18,
};

/** A flight at the gate. */
export function newFlight() {
  return { phase: 'gate', t: 0, alt: 0, spd: 0, prog: 0 };
}

/** The take-off: the roll starts, only from the gate. Returns whether it did. */
export function takeOff(f) {
  if (f.phase !== 'gate') return false;
  f.phase = 'roll';
  f.t = 0;
  return true;
}

/**
 * One frame of the flight (dt capped). Returns the phase entered in this frame ('climb' or
 * 'cruise'), else null.
 */
export function stepFlight(f, dt) {
  const d = Math.min(FLIGHT.maxDt, Math.max(0, dt));
  f.t += d;
  if (f.phase === 'roll') {
    f.spd = Math.min(FLIGHT.rollTop, FLIGHT.rollGain * f.t);
    if (f.t >= FLIGHT.rollFor) {
      f.phase = 'climb';
      f.t = 0;
      return 'climb';
    }
  } else if (f.phase === 'climb') {
    const k = Math.min(1, f.t / FLIGHT.climbFor);
    f.alt = FLIGHT.cruiseAlt * (1 - Math.pow(1 - k, FLIGHT.climbShape));
    f.spd = FLIGHT.rollTop + FLIGHT.climbSpd * Math.min(1, f.t / FLIGHT.climbSpdFor);
    f.prog += FLIGHT.climbProg * d;
    if (k >= 1) {
      f.phase = 'cruise';
      f.t = 0;
      return 'cruise';
    }
  } else if (f.phase === 'cruise') {
    f.prog = Math.min(FLIGHT.progTop, f.prog + FLIGHT.cruiseProg * d);
  }
  return null;
}

const RAD = Math.PI / 180;

/** The central angle between two points (haversine), radians. */
export function centralAngle(a, b) {
  const dLat = (b.lat - a.lat) * RAD;
  const dLon = (b.lon - a.lon) * RAD;
  const h =
    Math.sin(dLat / 2) ** 2 +
    Math.cos(a.lat * RAD) * Math.cos(b.lat * RAD) * Math.sin(dLon / 2) ** 2;
  return 2 * Math.asin(Math.min(1, Math.sqrt(h)));
}

/** The route's whole length in km. */
export const ROUTE_KM = EARTH_KM * centralAngle(ROUTE.from, ROUTE.to);

const unit = (p) => [
  Math.cos(p.lat * RAD) * Math.cos(p.lon * RAD),
  Math.cos(p.lat * RAD) * Math.sin(p.lon * RAD),
  Math.sin(p.lat * RAD),
];

/** The point at fraction f (0 … 1) of the great circle from a to b: { lat, lon } in degrees. */
export function greatCircle(f, a = ROUTE.from, b = ROUTE.to) {
  const d = centralAngle(a, b);
  const ua = unit(a);
  const ub = unit(b);
  const s = Math.sin(d);
  const wa = s ? Math.sin((1 - f) * d) / s : 1 - f;
  const wb = s ? Math.sin(f * d) / s : f;
  const [x, y, z] = [0, 1, 2].map((i) => wa * ua[i] + wb * ub[i]);
  return { lat: Math.atan2(z, Math.hypot(x, y)) / RAD, lon: Math.atan2(y, x) / RAD };
}

/** n + 1 points along the route. */
export function routePoints(n = 60) {
  return Array.from({ length: n + 1 }, (_, i) => greatCircle(i / n));
}

/** Minutes as "7h 25m". */
export function hm(minutes) {
  const m = Math.max(0, Math.round(minutes));
  return `${Math.floor(m / 60)}h ${String(m % 60).padStart(2, '0')}m`;
}

/** The local time in Brussels, hh:mm on the 24-hour clock, or "--:--". */
export function brusselsTime(date = new Date()) {
  try {
    const s = new Intl.DateTimeFormat('en-GB', {
      timeZone: 'Europe/Brussels',
      hour: '2-digit',
      minute: '2-digit',
      hourCycle: 'h23',
    }).format(date);
    return /^\d\d:\d\d$/.test(s) ? s : '--:--';
  } catch {
    return '--:--';
  }
}

/** The figures of the screens for the flight as it is now. */
export function flightData(f, date) {
  const km = ROUTE_KM * (1 - f.prog);
  const early = f.phase === 'gate' || f.phase === 'roll';
  const alt = Math.round(f.alt / 10) * 10;
  return {
    alt,
    kmh: Math.round(f.spd),
    mph: Math.round(f.spd * KM_TO_MI),
    km: Math.round(km),
    mi: Math.round(km * KM_TO_MI),
    toGo: hm(early ? FLIGHT.gateMinutes : (km / FLIGHT.cruiseKmh) * 60 + FLIGHT.padMinutes),
    temp: alt < 100 ? 9 : Math.round(15 - 0.00198 * alt),
    local: brusselsTime(date),
  };
}

/** How hard the engines run (0 … 1) for the sound. */
export function engineLevel(f) {
  if (f.phase === 'roll') return 0.25 + 0.75 * Math.min(1, f.t / 6);
  if (f.phase === 'climb') return 1 - 0.45 * Math.min(1, f.t / 50);
  if (f.phase === 'cruise') return 0.5;
  return 0.25;
}

/** How far the seated picture shakes, in pixels. */
export function shakeAmount(f) {
  if (f.phase === 'roll') return Math.min(1, f.spd / 200) * 4;
  if (f.phase === 'climb') return 1.5 * (1 - Math.min(1, f.t / 30));
  return 0;
}
