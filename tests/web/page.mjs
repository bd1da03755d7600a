// The web page served on 127.0.0.1 and opened in Debian's Chromium, driven the
// way a player drives it: keys to the focused canvas, clicks on the buttons.
import {spawn} from 'node:child_process';
import path from 'node:path';
import {chromium} from 'playwright-core';

import {root} from './headless.mjs';

const kChromium = '/usr/bin/chromium';
// The title's fade alone takes a few seconds of real time, many more on a
// loaded machine: a page that is only slow is never failed.
const kSettleMs = 60000;

// Serves the test's page, build-web-test/ (or `folder`), as any static web host
// would; resolves to its address.
export function servePage(folder = path.join(root, 'build-web-test')) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
    '--directory', folder], {stdio: ['ignore', 'pipe', 'ignore']});
  return new Promise((resolve, reject) => {
    let said = '';
    server.on('exit', (code) => reject(new Error(`the web server stopped (${code})`)));
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const port = /port (\d+)/.exec(said);
      if (port) resolve({url: `http://127.0.0.1:${port[1]}/`, stop: () => server.kill()});
    });
  });
}

// A browser with its own profile folder: the same folder again is the same
// browser started again, with what it stored. `device` adds to the screen, as
// a phone's touch screen and pixel density.
export async function openBrowser(profile, viewport = {width: 1024, height: 800}, device = {}) {
  return chromium.launchPersistentContext(profile, {
    executablePath: kChromium,
    headless: true,
    viewport,
    ...device,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
}

// Opens the game in the browser's first tab (or a new one, or the one given), and with `start`
// presses the first key, which only takes the invitation away: then it is
// ready for the game's keys.
export async function openGame(browser, url, {start = true, newTab = false, page: given} = {}) {
  const page = given || (!newTab && browser.pages()[0]) || await browser.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  await page.goto(`${url}index.html`);
  await page.waitForFunction(() => window.Module && Module.calledRun);
  page.problems = problems;
  if (start) await startGame(page);
  return page;
}

export async function startGame(page) {
  await page.locator('#start').waitFor({state: 'visible'});
  await page.keyboard.press('Space');
  await page.locator('#start').waitFor({state: 'hidden'});
}

// Waits for the note under the picture to say `text`.
export function noteSays(page, text) {
  return page.waitForFunction((said) => document.getElementById('note').textContent.includes(said),
    text);
}

// Presses keys as a player types them; "\r" is Enter.
export async function press(page, keys) {
  for (const key of keys) {
    if (key === '\r') await page.keyboard.press('Enter');
    else await page.keyboard.type(key);
  }
}

// The canvas as 8-bit RGB, read from the page.
async function canvasScreen(page) {
  const {width, height, rgba} = await page.evaluate(() => {
    const canvas = Module.canvas;
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) {
      text += String.fromCharCode(...data.subarray(i, i + 0x8000));
    }
    return {width: canvas.width, height: canvas.height, rgba: btoa(text)};
  });
  const bytes = Buffer.from(rgba, 'base64');
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0; i < width * height; ++i) bytes.copy(rgb, 3 * i, 4 * i, 4 * i + 3);
  return {width, height, rgb};
}

function differingPixels(shown, expected) {
  if (shown.width !== expected.width || shown.height !== expected.height) return Infinity;
  let count = 0;
  for (let i = 0; i < shown.rgb.length; i += 3) {
    if (shown.rgb.compare(expected.rgb, i, i + 3, i, i + 3) !== 0) ++count;
  }
  return count;
}

// The time-of-day readings the game on the page has taken so far.
export function readingsTaken(page) {
  return page.evaluate(() => Module.test.readingsTaken());
}

// Waits until the canvas shows what `expectedFor` gives for the readings the
// page has taken by then (see runHeadless). Gives the pixels that still differ
// when it gives up (0 once it matched) and the expectation it last compared with.
export async function settle(page, expectedFor) {
  const deadline = Date.now() + kSettleMs;
  let readings = null;
  let expected = null;
  for (;;) {
    // The page reads the clock as it goes: expect what its readings draw.
    const taken = await readingsTaken(page);
    if (!readings || taken.length !== readings.length) {
      readings = taken;
      expected = expectedFor(readings);
    }
    const shown = await canvasScreen(page);
    const count = differingPixels(shown, expected.screen);
    if (count === 0 || Date.now() > deadline) return {count, expected};
    await page.waitForTimeout(100);
  }
}
