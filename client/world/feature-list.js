// The world's own features, each registering itself (the rooms and places register theirs from
// above). One line a feature.
import './pipes.js';
import './street/flip.js';
import './street/door.js';
import './street/ladder.js';
import './street/drone.js';
import './street/sky.js';
import './flag.js';
import './boss.js';
import './boss-lava.js';
import './boss-outro.js';
