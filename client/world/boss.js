// The boss level's own steps. Not written yet: these slots do nothing.

/** Slot: the boss outro (`game.yh`), after the boss's defeat. */
export function outroStep() {}

/** Slot: the boss level's lava. */
export function lavaStep() {}
