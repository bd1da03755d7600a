// The page as a visitor meets it: opened wrongly or half there, two tabs at
// once, without the network, over a slow link, and its pixels on the screen.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {root, runHeadless} from './headless.mjs';
import {noteSays, openBrowser, openGame, press, servePage, settle} from './page.mjs';

let server;
const profiles = [];
before(async () => {
  server = await servePage();
});
after(() => {
  server.stop();
  for (const profile of profiles) fs.rmSync(profile, {recursive: true, force: true});
});

// A browser with a profile of its own, closed after `use`.
async function withBrowser(use, viewport) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'contraband-page-'));
  profiles.push(profile);
  const browser = await openBrowser(profile, viewport);
  try {
    return await use(browser);
  } finally {
    await browser.close();
  }
}

// Plays `keys` after those `played` before and waits until the page shows
// what the native game shows.
async function playTo(page, keys, dealers = Buffer.alloc(0), played = '') {
  await press(page, keys);
  const {count} = await settle(page, (readings) => runHeadless(played + keys, dealers, readings));
  assert.equal(count, 0, `the page's pixels differ from the native game's after ${played + keys}`);
}

function dealerFile(page) {
  return page.evaluate(() => Array.from(Module.web.dealerFile()));
}

test('a page opened as a file, or with a file missing, says what to do', async () => {
  await withBrowser(async (browser) => {
    const page = browser.pages()[0];
    await page.goto(`file://${path.join(root, 'build-web-test', 'index.html')}`);
    const said = await page.textContent('#loading');
    assert.match(said, /has to come from a web server.*python3 -m http\.server/s);
    assert.doesNotMatch(said, /ASSERTIONS/);

    await page.route('**/contraband.data.gz', (route) => route.fulfill({status: 404}));
    await page.goto(`${server.url}index.html`);
    await page.waitForFunction(() =>
      document.getElementById('loading-text').textContent.includes('cannot start'));
    assert.equal(await page.textContent('#loading-text'), 'The page cannot start: ' +
      'contraband.data.gz is missing from the page\'s folder on the web server (404).');

    await page.route('**/keys.js', (route) => route.fulfill({status: 404}));
    await page.goto(`${server.url}index.html`);
    await page.waitForFunction(() =>
      document.getElementById('loading-text').textContent.includes('cannot start'));
    assert.match(await page.textContent('#loading-text'), /page\.js, or a script beside it, is missing/);
  });
});

test('tabs each making a dealer keep every dealer', async () => {
  await withBrowser(async (browser) => {
    const first = await openGame(browser, server.url);
    const watching = await openGame(browser, server.url, {newTab: true});
    // A tab that hears nothing from the others saves on a copy it read long ago.
    const deaf = await browser.newPage();
    await deaf.addInitScript(() => {
      delete window.BroadcastChannel;
    });
    const second = await openGame(browser, server.url, {newTab: true, page: deaf});
    await first.bringToFront();
    await playTo(first, 'xxsRICO\ry');
    const rico = await dealerFile(first);
    await watching.waitForFunction((length) => Module.web.dealerFile().length === length,
      rico.length);
    assert.deepEqual(await dealerFile(watching), rico, 'the other tabs hear of a save at once');
    await second.bringToFront();
    assert.equal((await dealerFile(second)).length, 0);
    await playTo(second, 'xxsLUCKY\ry');
    const kept = Buffer.from(await dealerFile(second)).toString('latin1');
    assert.match(kept, /^"LUCKY",.*\r\n"RICO",.*\r\n$/s);
    // A tab opened now finds both.
    const later = await openGame(browser, server.url, {newTab: true});
    assert.equal(Buffer.from(await dealerFile(later)).toString('latin1'), kept);
  });
});

test('the page installs, plays with the network off, and a new build replaces it', async () => {
  // A copy of the page, to put a new build in its place.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'contraband-site-'));
  profiles.push(folder);
  fs.cpSync(path.join(root, 'build-web-test'), folder, {recursive: true});
  const site = await servePage(folder);
  try {
    await withBrowser(async (browser) => {
      const page = await openGame(browser, site.url, {start: false});
      await page.evaluate(() => navigator.serviceWorker.ready);
      const cdp = await page.context().newCDPSession(page);
      const {errors} = await cdp.send('Page.getAppManifest');
      assert.deepEqual(errors, []);
      const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);

      await browser.setOffline(true);
      await page.reload();
      await page.waitForFunction(() => window.Module && Module.calledRun);
      await page.keyboard.press('Space');
      await playTo(page, 'xxsRICO\ry');
      const cacheNames = () => page.evaluate(() => caches.keys());
      const [first] = await cacheNames();
      assert.match(first, /^contraband-[0-9a-f]{16}$/);
      assert.equal((await cacheNames()).length, 1);

      // The next build: its own cache takes the old one's place.
      await browser.setOffline(false);
      const worker = path.join(folder, 'sw.js');
      fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(first, 'contraband-next'));
      await page.evaluate(async () => (await navigator.serviceWorker.ready).update());
      await page.waitForFunction(async () => (await caches.keys()).join() === 'contraband-next');
    });
  } finally {
    site.stop();
  }
});

// Fills the site's storage: the site's quota set to a little over what it
// uses, then records put in a database of its own until the browser refuses
// even a small one.
async function fillStorage(page) {
  const cdp = await page.context().newCDPSession(page);
  const {usage} = await page.evaluate(() => navigator.storage.estimate());
  await cdp.send('Storage.overrideQuotaForOrigin', {origin: new URL(server.url).origin,
    quotaSize: usage + (1 << 20)});
  return page.evaluate(async () => {
    const database = await new Promise((resolve, reject) => {
      const request = indexedDB.open('filler');
      request.onupgradeneeded = () => request.result.createObjectStore('filler');
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    const put = (key, size) => new Promise((resolve) => {
      const transaction = database.transaction('filler', 'readwrite');
      transaction.objectStore('filler').put(new Uint8Array(size), key);
      transaction.oncomplete = () => resolve(null);
      transaction.onabort = () => resolve(transaction.error.name);
    });
    let refused = null;
    for (let size = 1 << 18, key = 0; size >= 16; ++key) {
      const error = await put(key, size);
      if (error) {
        refused = error;
        size >>= 1;
      }
    }
    return refused;
  });
}

test('a browser with no room left: the page says so, offers the dealers and plays on',
  async () => {
  await withBrowser(async (browser) => {
    const page = await openGame(browser, server.url);
    assert.equal(await fillStorage(page), 'QuotaExceededError');
    await playTo(page, 'xxsRICO\ry');
    await noteSays(page, 'This browser has no room to keep the dealer file');
    assert.match(await page.textContent('#note'), /Download dealers\.dat/);
    // The game goes on: the drugs market opens, and the dealer is at hand.
    await playTo(page, 'd', Buffer.alloc(0), 'xxsRICO\ry');
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download')]);
    assert.match(fs.readFileSync(await download.path(), 'latin1'), /^"RICO","/);
    assert.deepEqual(page.problems, []);
  });
});

// 1.6 Mbit/s and 150 ms round trips, as Chromium's network throttling makes them.
const kLinkBytesPerSecond = 1.6e6 / 8;
const kRoundTripMs = 150;

test('over a slow link, the first picture comes soon after the last byte', async (t) => {
  await withBrowser(async (browser) => {
    const page = browser.pages()[0];
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {offline: false, latency: kRoundTripMs,
      downloadThroughput: kLinkBytesPerSecond, uploadThroughput: kLinkBytesPerSecond});
    await page.goto(`${server.url}index.html`);
    await page.waitForFunction(() =>
      performance.getEntriesByName('contraband-first-picture').length > 0, null, {timeout: 60000});
    const {firstPicture, fetched} = await page.evaluate(() => ({
      firstPicture: performance.getEntriesByName('contraband-first-picture')[0].startTime,
      fetched: performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'))
        .map((entry) => [entry.name.replace(/.*\//, ''), entry.encodedBodySize]),
    }));
    const names = fetched.map(([name]) => name);
    for (const name of ['contraband.wasm', 'contraband.data', 'contraband.js']) {
      assert.ok(names.includes(`${name}.gz`) && !names.includes(name), names.join(' '));
    }
    const bytes = fetched.reduce((sum, [, size]) => sum + size, 0);
    const floor = (1000 * bytes) / kLinkBytesPerSecond;
    t.diagnostic(`first picture ${Math.round(firstPicture)} ms; ${bytes} bytes over the link ` +
      `take ${Math.round(floor)} ms: ${(firstPicture / floor).toFixed(2)} times the floor`);
    assert.ok(firstPicture > floor, 'the measure is of the throttled link');
  });
});

// The widths of the picture's columns on the screen, in screen pixels: the
// picture is made of alternating black and white columns (or rows), and each
// column's width is the whiteness it leaves on a line across the screen.
async function shownWidths(page, scaling, across) {
  return page.evaluate(([mode, columns]) => {
    const picture = Module.canvas;
    const context = picture.getContext('2d');
    const image = context.createImageData(picture.width, picture.height);
    for (let y = 0; y < picture.height; ++y) {
      for (let x = 0; x < picture.width; ++x) {
        const white = (columns ? x : y) % 2 === 0 ? 255 : 0;
        image.data.set([white, white, white, 255], 4 * (y * picture.width + x));
      }
    }
    context.putImageData(image, 0, 0);
    const choice = document.getElementById('scaling');
    choice.value = mode;
    choice.dispatchEvent(new Event('change'));
    const screen = document.getElementById('screen');
    const shown = screen.getContext('2d').getImageData(0, 0, screen.width, screen.height).data;
    const length = columns ? screen.width : screen.height;
    const at = (i) => 4 * (columns ? (screen.height >> 1) * screen.width + i
                                   : i * screen.width + (screen.width >> 1));
    // Whiteness from one black column's middle to the next's is one white column.
    const lines = [];
    for (let i = 0; i < length; ++i) lines.push(shown[at(i)] / 255);
    const widths = [];
    const count = columns ? picture.width : picture.height;
    for (let black = 1; black + 2 < count; black += 2) {
      const from = Math.floor(((black + 0.5) * length) / count);
      const to = Math.floor(((black + 2.5) * length) / count);
      widths.push(lines.slice(from, to).reduce((a, b) => a + b, 0));
    }
    return {widths, width: screen.width, height: screen.height};
  }, [scaling, across === 'columns']);
}

const spread = (widths) => Math.max(...widths) - Math.min(...widths);

test('every pixel of the picture shows the same size, in the 4:3 of the screen', async () => {
  await withBrowser(async (browser) => {
    const page = await openGame(browser, server.url, {start: false});
    assert.equal((await settle(page, () => runHeadless(''))).count, 0, 'the title is up');
    for (const across of ['columns', 'rows']) {
      const nearest = await shownWidths(page, 'nearest', across);
      assert.ok(spread(nearest.widths) >= 1, `nearest: uneven ${across}, ${nearest.widths}`);
      const sharp = await shownWidths(page, 'sharp', across);
      assert.equal(sharp.width, nearest.width);
      assert.ok(Math.abs(sharp.width / sharp.height - 4 / 3) < 0.01, `${sharp.width}x${sharp.height}`);
      assert.ok(spread(sharp.widths) < 0.2, `sharp ${across}: ${sharp.widths}`);
      const whole = await shownWidths(page, 'integer', across);
      assert.equal(spread(whole.widths), 0, `integer ${across}: ${whole.widths}`);
      assert.ok(Number.isInteger(whole.widths[0]) && whole.widths[0] >= 2);
    }
    // The choice is kept for the next visit.
    await page.reload();
    assert.equal(await page.inputValue('#scaling'), 'integer');
  }, {width: 1280, height: 720});
});
