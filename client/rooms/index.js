// The secret rooms in the game script: each module registers what it owns with the world's
// registries. One line a room feature or scene.
import './walls.js';
import './bigcoin.js';
