// The smoke's journey in Debian's Chromium, headless, through puppeteer-core.
import { smoke } from './smoke.mjs';

smoke('chromium');
