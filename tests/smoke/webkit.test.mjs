// The smoke's journey in WebKitGTK's MiniBrowser on an Xvfb screen, through WebKitWebDriver (selenium-webdriver).
import { smoke } from './smoke.mjs';

smoke('webkit');
