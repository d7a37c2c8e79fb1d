// Rooms script: the room tables (filled in with the rooms themselves) and the room tunes,
// added to the song table of the songs script.
import { addRoomSongs } from '../rooms/songs.js';

window.ZT_ROOM_THEMES = {};
window.ZT_ROOMS = {};
window.ZT_SONGS = addRoomSongs(window.ZT_SONGS || {});
