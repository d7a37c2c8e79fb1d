// Audio script: publishes ZTAudio, playing songs from ZT_SONGS (which the rooms script extends
// after this script has loaded, so the table is read when a song starts).
import { createAudio } from '../audio/index.js';
import { browserEnv } from '../audio/env.js';

window.ZTAudio = createAudio(browserEnv(), () => window.ZT_SONGS || {});
