// Which of a film's files this browser plays. Films come as H.264 with AAC in MP4, which nearly
// every browser plays, and some also as VP9 with Opus in WebM, for those that play no H.264
// (WebKitGTK without its codec packages, for one).

export const MP4_TYPE = 'video/mp4; codecs="avc1.4D401E, mp4a.40.2"';
export const WEBM_TYPE = 'video/webm; codecs="vp9, opus"';

/**
 * The address to play of a film { mp4, webm? }: the MP4 unless the browser cannot play it and
 * can play the WebM. canPlay: the video element's canPlayType ('' when it cannot).
 */
export function pickFilm(canPlay, { mp4, webm }) {
  if (!webm) return mp4;
  return !canPlay(MP4_TYPE) && canPlay(WEBM_TYPE) ? webm : mp4;
}
