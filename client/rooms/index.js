// The secret rooms in the game script: each module registers what it owns with the world's
// registries and the scene frame. One line a room feature or scene.
import './walls.js';
import './bigcoin.js';
import './frame.js';
import './simcha.js';
import './toystore.js';
import './throne.js';
import './rondelle.js';
import './sedra.js';
import './gallery.js';
import './paint.js';
import './copyroom.js';
import './dips.js';
import './chomp.js';
import './film.js';
import './stage.js';
import './swings.js';
