// Rooms script: the room tables, read by the game script at start, and the room tunes, added to
// the song table of the songs script.
import { ROOMS, ROOM_THEMES } from '../rooms/data.js';
import { addRoomSongs } from '../rooms/songs.js';

window.ZT_ROOM_THEMES = ROOM_THEMES;
window.ZT_ROOMS = ROOMS;
window.ZT_SONGS = addRoomSongs(window.ZT_SONGS || {});
