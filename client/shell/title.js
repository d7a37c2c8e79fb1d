// The boot pulls the menus in through here: every scene outside the running level (loading,
// title, mode, select, map, cards, pause, settings, ...) lives in menus/.
import './menus/index.js';
