// Every scene outside the running level registers itself on import.
import './title.js';
import './mode.js';
import './select.js';
import './map.js';
import './intro.js';
import './pause.js';
import './waiting.js';
import './famnext.js';
import './famtotals.js';
import './gameover.js';
import './ending.js';
import './settings.js';
import './remap.js';
