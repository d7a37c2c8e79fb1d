// The smoke's journey in Firefox ESR on an Xvfb screen, over WebDriver BiDi (puppeteer-core).
import { smoke } from './smoke.mjs';

smoke('firefox');
