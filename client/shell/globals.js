// The page scripts meet through globals that each one publishes (ZTAudio, ZTInput, ...). Modules
// reach them through these getters, read at call time, so a script that failed to load or a test
// without a page leaves the game silent or idle instead of broken.

const SILENT_AUDIO = new Proxy({}, { get: () => () => undefined });

/** ZTAudio, or a stand-in whose every member is a no-op. */
export function getAudio() {
  return globalThis.ZTAudio || SILENT_AUDIO;
}

/** ZTInput (may be undefined in tests, which pass their own button records). */
export function getInput() {
  return globalThis.ZTInput;
}

export function getLevels() {
  return { builder: globalThis.ZT_BUILDER, levels: globalThis.ZT_LEVELS || [] };
}

export function getRooms() {
  return { themes: globalThis.ZT_ROOM_THEMES || {}, rooms: globalThis.ZT_ROOMS || {} };
}
