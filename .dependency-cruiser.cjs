// The client's layers, lowest first: a module imports only from its own layer and those below,
// and nothing imports in a circle. `make lint` runs this check.
const W = (names) => `^client/world/(${names.join('|')})\\.js$`;
const LAYERS = [
  ['platform', ['^client/(shell|input|audio)/']],
  [
    'world-low',
    [
      W(['state', 'grid', 'tiles', 'physics', 'effects', 'score', 'camera', 'events']),
      W(['features', 'builder', 'build', 'lifts', 'spawn', 'placelink']),
      '^client/world/levels/',
    ],
  ],
  [
    'bodies',
    [
      W(['player', 'player-forms', 'player-move', 'player-pound', 'player-life']),
      W([
        'enemies',
        'enemy-walk',
        'enemy-shield',
        'enemy-fire',
        'items',
        'coins',
        'mega',
        'blocks',
      ]),
    ],
  ],
  [
    'steps-and-features',
    [
      W([
        'player-step',
        'entities',
        'pipes',
        'boss',
        'boss-fire',
        'boss-lava',
        'boss-outro',
        'flag',
      ]),
      '^client/world/street/',
    ],
  ],
  [
    'level',
    [
      W(['feature-list', 'step', 'loader', 'render', 'art', 'index', 'player-keys']),
      '^client/world/draw/',
    ],
  ],
  ['meta', ['^client/meta/']],
  ['rooms-and-places', ['^client/(rooms|places|finale)/']],
  ['menus', ['^client/menus/']],
  ['pages', ['^client/pages/']],
];

const rules = LAYERS.slice(0, -1).map(([name, paths], i) => ({
  name: `layer-${name}`,
  comment: `${name} imports only from itself and the layers below it`,
  severity: 'error',
  from: { path: paths },
  to: { path: LAYERS.slice(i + 1).flatMap(([, p]) => p) },
}));

module.exports = {
  forbidden: [
    { name: 'no-cycle', severity: 'error', from: {}, to: { circular: true } },
    {
      name: 'every-module-in-a-layer',
      comment: 'a client module outside every layer would escape the check',
      severity: 'error',
      from: { path: '^client/', pathNot: LAYERS.flatMap(([, p]) => p) },
      to: {},
    },
    {
      name: 'simulation-draws-nothing',
      comment: 'the simulation never imports drawing: the frame reads the simulation',
      severity: 'error',
      from: {
        path: '^client/world/',
        pathNot: ['^client/world/draw/', W(['render', 'art', 'index'])],
      },
      to: { path: '^client/world/draw/' },
    },
    ...rules,
  ],
  options: {
    doNotFollow: { path: 'node_modules' },
    exclude: { path: 'node_modules' },
  },
};
