// A screenshot of the web page for the README: the page in Chromium, a dealer
// in Miami with the travel panel open. Usage: node screenshot.mjs OUT.png
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {runHeadless} from './headless.mjs';
import {openBrowser, openGame, press, servePage, settle} from './page.mjs';

const kKeys = 'xxsRICO\ryt';

const out = process.argv[2];
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'contraband-shot-'));
const server = await servePage();
const browser = await openBrowser(profile, {width: 800, height: 660});
try {
  const page = await openGame(browser, server.url);
  await press(page, kKeys);
  const shown = await settle(page, (readings) => runHeadless(kKeys, undefined, readings));
  if (shown.count !== 0) {
    throw new Error('the page never showed the market');
  }
  await page.screenshot({path: out});
} finally {
  await browser.close();
  server.stop();
  fs.rmSync(profile, {recursive: true, force: true});
}
