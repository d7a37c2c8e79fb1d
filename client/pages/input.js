// The input script: publishes ZTInput.
import { createInput } from '../input/index.js';

window.ZTInput = createInput({
  getPads: () => (navigator.getGamepads ? navigator.getGamepads() : []),
  win: window,
  doc: document,
});
