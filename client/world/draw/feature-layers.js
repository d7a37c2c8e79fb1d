// The world's own features' layers, each registering itself (the rooms register theirs from
// above). One line a feature.
import './boss-layers.js';
import './street-door.js';
import './street-flip.js';
import './street-ladder.js';
import './street-drone.js';
import './street-sky.js';
