// The two pages of the seat's screen, drawn into 640 x 360 canvases: the moving map over the
// North Atlantic and the flight's figures. They take a 2D context and the flight; no page needed.
import { AIRLINE, PAGE_H, PAGE_W, ROUTE } from './data.js';
import { greatCircle, routePoints } from './flight.js';

const HEAD = 40;
const BAR = 44;
const MAP = { lon0: -82, lon1: 14, lat0: 34, lat1: 64 };
const RAD = Math.PI / 180;
const merc = (lat) => Math.log(Math.tan(Math.PI / 4 + (lat * RAD) / 2));

/** A longitude and latitude on the map page, in canvas pixels (Mercator below the header). */
export function mapXY(lon, lat) {
  const x = ((lon - MAP.lon0) / (MAP.lon1 - MAP.lon0)) * PAGE_W;
  const k = (merc(MAP.lat1) - merc(lat)) / (merc(MAP.lat1) - merc(MAP.lat0));
  return [x, HEAD + k * (PAGE_H - HEAD)];
}

// Coarse coasts, longitude-latitude points, each a filled outline.
// prettier-ignore
const LAND = [
  // Eastern North America, from the Gulf round the coast to Hudson Strait.
  [
    [-90, 25], [-85, 25], [-81, 25.2], [-80, 27], [-81, 31], [-79, 33.5], [-76, 35], [-76, 37],
    [-75, 39], [-74, 40.5], [-72, 41], [-70, 41.7], [-70.5, 43.5], [-67, 44.8], [-66, 44],
    [-64, 45.5], [-61, 45.3], [-60, 46], [-64.5, 48.5], [-66, 49.2], [-60, 50], [-57, 51.5],
    [-56, 52.5], [-57.5, 54.5], [-61, 56], [-63, 58.5], [-64.5, 60.3], [-70, 61], [-78, 62.5],
    [-85, 66], [-90, 66],
  ],
  // Nova Scotia's tip joins above; Newfoundland apart.
  [
    [-59.4, 47.6], [-56, 47.6], [-53, 46.7], [-52.7, 47.6], [-53.5, 49.3], [-55.5, 49.9],
    [-55.5, 51.6], [-57.5, 50.7], [-59, 48.5],
  ],
  // Greenland.
  [
    [-73, 78], [-60, 76], [-56, 75], [-52, 70], [-53.5, 66], [-50, 64], [-48, 61.5], [-44, 60],
    [-42, 61.5], [-40, 65], [-36, 65.5], [-32, 68], [-24, 70], [-20, 75], [-18, 80], [-40, 83],
  ],
  // Iceland.
  [
    [-24, 65.5], [-22, 66.4], [-18, 66.2], [-15, 66.3], [-13.5, 65.2], [-15, 64.3], [-18, 63.4],
    [-21, 63.8], [-22.7, 64],
  ],
  // Ireland.
  [
    [-10, 51.6], [-8, 51.6], [-6, 52.2], [-6, 53.5], [-5.8, 54.6], [-7.5, 55.3], [-8.5, 54.5],
    [-10, 54.2], [-10, 53.3], [-9.5, 52.5],
  ],
  // Great Britain.
  [
    [-5.7, 50.1], [-3, 50.6], [1.4, 51.2], [1.7, 52.7], [0.2, 53.5], [-0.2, 54.3], [-1.5, 55.6],
    [-2, 56], [-1.8, 57.6], [-3.5, 57.7], [-3, 58.6], [-5, 58.6], [-5.7, 57.5], [-5.6, 56.3],
    [-4.8, 55.4], [-5, 54.7], [-3.3, 54.9], [-3, 53.9], [-3.1, 53.3], [-4.6, 53.3], [-4.1, 52.7],
    [-5.2, 51.8], [-3.2, 51.4], [-4.2, 51.2],
  ],
  // Western Europe, Iberia to Denmark.
  [
    [-9, 37], [-8.9, 42.5], [-9.3, 43.1], [-7.7, 43.8], [-1.8, 43.4], [-1.2, 46], [-2.2, 47.2],
    [-4.8, 48], [-4.6, 48.6], [-1.6, 48.7], [-1.4, 49.7], [0.2, 49.5], [1.6, 50.2], [2.5, 51.1],
    [3.6, 51.4], [4.2, 52], [4.8, 53], [6.8, 53.4], [8.7, 53.9], [8.6, 55.5], [8.2, 56.9],
    [10.5, 57.7], [10.6, 56.2], [12.3, 56], [14, 55.4], [20, 54], [20, 36], [-5.6, 36],
    [-6.3, 36.8],
  ],
  // Norway and Sweden.
  [
    [5, 59.3], [5.2, 61.5], [8, 63.5], [11, 64.9], [16, 66], [20, 66], [20, 58], [11.5, 58.9],
    [8, 58.1], [6.5, 58],
  ],
];

/** The nine dots of the airline's mark: radius as a fraction of the mark, red or blue. */
export const MARK = [0.15, 0.19, 0.11, 0.17, 0.13, 0.16, 0.12, 0.18, 0.09].map((r, i) => ({
  r,
  col: i === 1 || i === 5 ? '#6ea0e8' : '#e0263f',
}));

const FONT = 'Rubik, "Segoe UI", sans-serif';
const num = (n) => n.toLocaleString('en-US');

function mark(c, x, y, size) {
  const cell = size / 3;
  MARK.forEach((d, i) => {
    c.fillStyle = d.col;
    c.beginPath();
    c.arc(
      x + cell * ((i % 3) + 0.5),
      y + cell * (Math.floor(i / 3) + 0.5),
      d.r * size,
      0,
      2 * Math.PI,
    );
    c.fill();
  });
}

function header(c, local) {
  c.fillStyle = 'rgba(8,22,52,0.92)';
  c.fillRect(0, 0, PAGE_W, HEAD);
  mark(c, 10, 6, 28);
  c.fillStyle = '#fff';
  c.textBaseline = 'middle';
  c.textAlign = 'left';
  c.font = `bold 18px ${FONT}`;
  c.fillText(AIRLINE, 46, HEAD / 2 + 1);
  c.textAlign = 'right';
  c.font = `16px ${FONT}`;
  c.fillText(`JFK → BRU · Brussels  ${local}`, PAGE_W - 12, HEAD / 2 + 1);
}

function shadowText(c, s, x, y, align) {
  c.font = `bold 17px ${FONT}`;
  c.textAlign = align;
  c.textBaseline = 'middle';
  c.fillStyle = 'rgba(0,0,0,0.6)';
  c.fillText(s, x + 1.5, y + 1.5);
  c.fillStyle = '#fff';
  c.fillText(s, x, y);
}

function plane(c, x, y, ang) {
  c.save();
  c.translate(x, y);
  c.rotate(ang);
  c.beginPath();
  // Nose to +x: body, wings swept back, tail.
  c.moveTo(11, 0);
  c.lineTo(6, -1.6);
  c.lineTo(1, -1.8);
  c.lineTo(-3, -9);
  c.lineTo(-5.5, -9);
  c.lineTo(-3, -1.8);
  c.lineTo(-8, -1.6);
  c.lineTo(-10, -4.5);
  c.lineTo(-11.5, -4.5);
  c.lineTo(-10.5, 0);
  c.lineTo(-11.5, 4.5);
  c.lineTo(-10, 4.5);
  c.lineTo(-8, 1.6);
  c.lineTo(-3, 1.8);
  c.lineTo(-5.5, 9);
  c.lineTo(-3, 9);
  c.lineTo(1, 1.8);
  c.lineTo(6, 1.6);
  c.closePath();
  c.fillStyle = '#fff';
  c.strokeStyle = 'rgba(0,0,0,0.55)';
  c.lineWidth = 1.2;
  c.fill();
  c.stroke();
  c.restore();
}

const ROUTE_PTS = routePoints(60).map((p) => mapXY(p.lon, p.lat));

/** Page 0: the moving map with the route flown so far and the plane on it. */
export function drawMapPage(c, flight, data) {
  const sea = c.createLinearGradient(0, HEAD, 0, PAGE_H);
  sea.addColorStop(0, '#0b2c5c');
  sea.addColorStop(1, '#0e3d7a');
  c.fillStyle = sea;
  c.fillRect(0, 0, PAGE_W, PAGE_H);
  c.strokeStyle = 'rgba(255,255,255,0.09)';
  c.lineWidth = 1;
  c.beginPath();
  for (let lon = -80; lon <= 10; lon += 10) {
    const [x] = mapXY(lon, 40);
    c.moveTo(x, HEAD);
    c.lineTo(x, PAGE_H);
  }
  for (let lat = 35; lat <= 60; lat += 5) {
    const [, y] = mapXY(0, lat);
    c.moveTo(0, y);
    c.lineTo(PAGE_W, y);
  }
  c.stroke();
  c.fillStyle = '#5f7f4e';
  c.strokeStyle = '#8fae74';
  c.lineWidth = 1.5;
  c.lineJoin = 'round';
  for (const shape of LAND) {
    c.beginPath();
    shape.forEach(([lon, lat], i) => {
      const [x, y] = mapXY(lon, lat);
      if (i) c.lineTo(x, y);
      else c.moveTo(x, y);
    });
    c.closePath();
    c.fill();
    c.stroke();
  }
  // The route: flown in gold, the rest dashed.
  const flown = Math.round(60 * flight.prog);
  c.lineCap = 'round';
  c.beginPath();
  ROUTE_PTS.slice(flown).forEach(([x, y], i) => (i ? c.lineTo(x, y) : c.moveTo(x, y)));
  c.setLineDash([6, 6]);
  c.strokeStyle = 'rgba(255,255,255,0.85)';
  c.lineWidth = 2;
  c.stroke();
  c.setLineDash([]);
  if (flown > 0) {
    c.beginPath();
    ROUTE_PTS.slice(0, flown + 1).forEach(([x, y], i) => (i ? c.lineTo(x, y) : c.moveTo(x, y)));
    c.strokeStyle = '#ffd34d';
    c.lineWidth = 3;
    c.stroke();
  }
  for (const [x, y] of [ROUTE_PTS[0], ROUTE_PTS[60]]) {
    c.fillStyle = '#fff';
    c.beginPath();
    c.arc(x, y, 5, 0, 2 * Math.PI);
    c.fill();
  }
  const [ax, ay] = ROUTE_PTS[0];
  const [bx, by] = ROUTE_PTS[60];
  shadowText(c, ROUTE.from.en, ax + 10, ay, 'left');
  c.direction = 'ltr';
  shadowText(c, `${ROUTE.to.en} · ${ROUTE.to.yi}`, bx - 10, by, 'right');
  const here = greatCircle(flight.prog);
  const ahead = greatCircle(Math.min(1, flight.prog + 0.01));
  const [px, py] = mapXY(here.lon, here.lat);
  const [qx, qy] = mapXY(ahead.lon, ahead.lat);
  plane(c, px, py, Math.atan2(qy - py, qx - px));
  // The bottom bar.
  c.fillStyle = 'rgba(8,22,52,0.85)';
  c.fillRect(0, PAGE_H - BAR, PAGE_W, BAR);
  c.fillStyle = '#fff';
  c.font = `bold 18px ${FONT}`;
  c.textBaseline = 'middle';
  const y = PAGE_H - BAR / 2;
  c.textAlign = 'left';
  c.fillText(`${num(data.alt)} ft`, 14, y);
  c.fillText(`${num(data.mph)} mph`, 0.42 * PAGE_W, y);
  c.textAlign = 'right';
  c.fillText(`To Brussels ${data.toGo}`, PAGE_W - 14, y);
  header(c, data.local);
}

const STATUS = {
  gate: 'Boarding · New York JFK',
  roll: 'Taking off · New York JFK',
  climb: 'Climbing',
  cruise: 'Cruising',
};

/** Page 1: the flight's figures. */
export function drawInfoPage(c, flight, data) {
  const bg = c.createLinearGradient(0, 0, 0, PAGE_H);
  bg.addColorStop(0, '#0a2550');
  bg.addColorStop(1, '#061630');
  c.fillStyle = bg;
  c.fillRect(0, 0, PAGE_W, PAGE_H);
  c.textBaseline = 'alphabetic';
  c.textAlign = 'center';
  c.fillStyle = '#9cc0f5';
  c.font = `18px ${FONT}`;
  c.fillText('Destination', PAGE_W / 2, 74);
  c.fillStyle = '#fff';
  c.font = `bold 44px ${FONT}`;
  c.fillText(`${ROUTE.to.en}  ·  ${ROUTE.to.yi}`, PAGE_W / 2, 120);
  c.fillStyle = '#ffd34d';
  c.font = `bold 17px ${FONT}`;
  c.fillText(STATUS[flight.phase] || '', PAGE_W / 2, 146);
  const rows = [
    ['Altitude', `${num(data.alt)} ft`],
    ['Ground speed', `${num(data.mph)} mph · ${num(data.kmh)} km/h`],
    ['Distance to Brussels', `${num(data.mi)} mi`],
    ['Time to Brussels', data.toGo],
    ['Local time in Brussels', data.local],
    ['Outside temperature', `${data.temp} °C`],
  ];
  rows.forEach(([label, value], i) => {
    const y = 186 + 28 * i;
    if (i % 2 === 0) {
      c.fillStyle = 'rgba(255,255,255,0.06)';
      c.fillRect(60, y - 19, 520, 26);
    }
    c.font = `16px ${FONT}`;
    c.fillStyle = '#cfe0ff';
    c.textAlign = 'left';
    c.fillText(label, 76, y);
    c.font = `bold 16px ${FONT}`;
    c.fillStyle = '#fff';
    c.textAlign = 'right';
    c.fillText(value, 564, y);
  });
  header(c, data.local);
}

export const PAGES = [drawMapPage, drawInfoPage];
