// Which of a film's files a browser is given: the MP4 wherever it plays, the WebM only where the
// MP4 does not and the WebM does, and the MP4 when nothing is known to play (it may still).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { MP4_TYPE, WEBM_TYPE, pickFilm } from '../../client/shell/media.js';

test('a film is played from the file the browser can play', () => {
  const film = { mp4: 'f.mp4?v=1', webm: 'f.webm?v=1' };
  for (const [what, mp4, webm, want] of [
    ['both play (most browsers)', 'probably', 'probably', film.mp4],
    ['only MP4', 'maybe', '', film.mp4],
    ['only WebM (WebKitGTK without H.264)', '', 'probably', film.webm],
    ['WebM perhaps', '', 'maybe', film.webm],
    ['neither known', '', '', film.mp4],
  ]) {
    const can = (type) => (type === MP4_TYPE ? mp4 : type === WEBM_TYPE ? webm : 'probably');
    assert.equal(pickFilm(can, film), want, what);
  }
  assert.equal(
    pickFilm(() => '', { mp4: 'only.mp4' }),
    'only.mp4',
    'a film with no WebM',
  );
});
