// Songs script: publishes the tune table the audio script plays from.
import { SONGS } from '../audio/songs.js';

window.ZT_SONGS = SONGS;
