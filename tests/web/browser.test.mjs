// The web page in a real browser plays as the native game does: the same
// screens pixel for pixel and the same tones for the same keys, dealers that
// survive a browser restart, the closing text, and the page's own controls.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {root, runHeadless} from './headless.mjs';
import {noteSays, openBrowser, openGame, press, readingsTaken, servePage, settle, startGame}
  from './page.mjs';

// The test's page, with the hooks read below.
const kPage = path.join(root, 'build-web-test');
// Keys pressed and what they bring up; "\r" is Enter.
const kFirstVisit = [
  ['', 'the first title art'],
  ['x', 'the second title art'],
  ['x', 'the main menu'],
  ['s', 'the login'],
  ['RICO\r', 'the new-dealer question'],
  ['y', 'Miami with its prices'],
  ['d', 'the drugs market'],
  ['bp', 'the quantity of pot asked'],
  ['3\r', 'the market after buying 3 oz of pot'],
];
const kReturn = [
  ['xxsRICO\r', 'the welcome back'],
  ['x', 'Miami'],
  ['qy', 'the main menu after the quit panel'],
  ['q', 'the closing picture'],
  ['x', 'the closing text screen'],
];

// The shortest gap the ear hears between two tones is a few milliseconds.
const kUnheardGapSeconds = 0.002;
// A tone handed over this much later than the one before still follows it.
const kLateToneSeconds = 0.02;

let server;
const profiles = [];
before(async () => {
  server = await servePage();
});
after(() => {
  server.stop();
  for (const profile of profiles) fs.rmSync(profile, {recursive: true, force: true});
});

// A browser profile of its own, as a browser never opened on the page has.
function newProfile() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'contraband-browser-'));
  profiles.push(profile);
  return profile;
}

// A browser profile whose page has kept `dealers`, as after a visit that saved them.
async function profileHolding(dealers) {
  const profile = newProfile();
  const browser = await openBrowser(profile);
  try {
    const page = await openGame(browser, server.url, {start: false});
    await page.evaluate((bytes) => Module.web.replaceDealerFile(new Uint8Array(bytes)),
      Array.from(dealers));
  } finally {
    await browser.close();
  }
  return profile;
}

// A tone handed over while the one before it was still to sound follows it
// with no gap the ear hears, and does not cut into it. [start, stop, handed]
// on the audio clock; a tone handed over later can only start late, on a
// busy machine as anywhere, and is not judged.
function assertTonesFollow(played) {
  for (let i = 1; i < played.length; ++i) {
    const [start, , handed] = played[i];
    const stop = played[i - 1][1];
    if (handed < stop) {
      assert.ok(Math.abs(start - stop) <= kUnheardGapSeconds, `tone ${i}: ${JSON.stringify(played)}`);
    }
  }
}

// Presses each step's keys and waits for the page to show what the headless
// run of all keys so far shows, on the readings of the clock the page took;
// gives that last run.
async function play(page, steps, dealers, keys = '') {
  let last;
  for (const [pressed, shows] of steps) {
    await press(page, pressed);
    keys += pressed;
    const {count, expected} = await settle(page, (readings) => runHeadless(keys, dealers, readings));
    assert.equal(count, 0, `the page's pixels differ from the native game's on ${shows}`);
    last = expected;
  }
  return last;
}

async function clickAndDownload(page, selector) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
  return fs.readFileSync(await download.path());
}

test('the page plays a game as the native game does and keeps its dealers', async (t) => {
  // A dealer kept by an earlier visit.
  const stored = runHeadless('xxsRICO\ry').dealers;

  await t.test('a first visit: screens, tones and the dealer file', async () => {
    const browser = await openBrowser(newProfile());
    try {
      const page = await openGame(browser, server.url, {start: false});
      // The bytes loaded were counted against the compressed files' sizes.
      const compressed = ['js', 'wasm', 'data']
        .map((kind) => fs.statSync(path.join(kPage, `contraband.${kind}.gz`)).size)
        .reduce((a, b) => a + b);
      assert.equal(await page.evaluate(() => document.getElementById('progress').max), compressed);
      assert.match(await page.textContent('#loading-text'), /^Loading… \d+ KB of \d+ KB$/);
      assert.equal(await page.isVisible('#loading'), false);
      assert.match(await page.textContent('#start'), /Press a key or tap to play\s+Buy cheap/);
      assert.equal(await page.evaluate(() => Module.test.audioState()), 'none',
        'audio starts only with a key');
      await startGame(page);
      // The audio starts with the first key, and rests while no tone comes.
      await page.waitForFunction(() => Module.test.audioStates().includes('running') &&
        Module.test.audioStates().at(-1) === 'suspended');
      assert.deepEqual(await page.evaluate(() => Module.test.tonesPlayed()), []);
      const title = await play(page, kFirstVisit.slice(0, 3), Buffer.alloc(0));

      // Alt+Enter is the page's: full screen on and off, and no key for the game
      // (an Enter at the main menu would beep, and the tones below would differ).
      await page.keyboard.press('Alt+Enter');
      await page.waitForFunction(() => document.fullscreenElement?.id === 'stage');
      await page.keyboard.press('Alt+Enter');
      await page.waitForFunction(() => document.fullscreenElement === null);

      const keys = kFirstVisit.slice(0, 3).map(([pressed]) => pressed).join('');
      const bought = await play(page, kFirstVisit.slice(3), Buffer.alloc(0), keys);
      // A rank code of 50 draws and a price list: the screens above matched on them.
      assert.ok((await readingsTaken(page)).length > 50);
      assert.equal(title.dump.tones.length, 0);
      assert.ok(bought.dump.tones.length > 0, 'the purchase beeps');
      const tones = await page.evaluate(() => Module.test.tonesStarted());
      assert.equal(tones.length, bought.dump.tones.length, JSON.stringify(tones));
      tones.forEach(([hertz, ms], i) => {
        assert.equal(hertz, bought.dump.tones[i][0]);
        assert.ok(Math.abs(ms - bought.dump.tones[i][1]) < 1e-3, `tone ${i} lasts ${ms} ms`);
      });
      // The market's beep is two tones, the second queued while the first sounds:
      // on the speakers it follows without a gap.
      const played = await page.evaluate(() => Module.test.tonesPlayed());
      assert.equal(played.length, tones.length);
      assertTonesFollow(played);

      const saved = await clickAndDownload(page, '#download');
      assert.ok(saved.includes('"RICO"'), saved.toString('latin1'));
      assert.deepEqual(saved, bought.dealers, 'the page saved what the native game saves');

      // A second with no tone puts the audio to rest; the next tone wakes it.
      await page.waitForFunction(() => Module.test.audioState() === 'suspended');
      await press(page, 'x'); // no key of the market's: it beeps
      await page.waitForFunction((count) => Module.test.tonesPlayed().length > count, played.length);
      await page.waitForFunction(() => Module.test.audioState() === 'running');
      assert.deepEqual(page.problems, []);
    } finally {
      await browser.close();
    }
  });

  await t.test('a page that hands its tones over late, as on a busy machine, beeps as one',
    async (t) => {
    const browser = await openBrowser(newProfile());
    try {
      const page = await openGame(browser, server.url);
      await play(page, [['xxsRICO\ryd', 'the drugs market']], Buffer.alloc(0));
      await page.evaluate((seconds) => {
        const {startTone} = Module.web;
        Module.web.startTone = (hertz, length) => {
          for (const until = performance.now() + seconds * 1000; performance.now() < until;);
          startTone(hertz, length);
        };
      }, kLateToneSeconds / 2);
      const before = await page.evaluate(() => Module.test.tonesPlayed().length);
      await press(page, 'x'); // no key of the market's: it beeps
      await page.waitForFunction((count) => Module.test.tonesPlayed().length >= count + 2, before);
      const played = (await page.evaluate(() => Module.test.tonesPlayed())).slice(-2);
      const [first, second] = played;
      // A machine busier still may hand the second tone over later than this.
      if (second[2] - first[2] > kLateToneSeconds) {
        t.diagnostic(`too busy to judge: ${JSON.stringify(played)}`);
        return;
      }
      assert.ok(Math.abs(second[0] - first[1]) <= kUnheardGapSeconds, JSON.stringify(played));
    } finally {
      await browser.close();
    }
  });

  await t.test('the browser started again: the dealer comes back, the game ends in full screen',
    async () => {
    const browser = await openBrowser(await profileHolding(stored));
    try {
      const page = await openGame(browser, server.url);
      const welcome = runHeadless(kReturn[0][0], stored);
      assert.notDeepEqual(welcome.screen, runHeadless(kReturn[0][0]).screen,
        'a dealer who comes back is greeted unlike a new one');
      await play(page, kReturn.slice(0, -1), stored);
      await page.keyboard.press('Alt+Enter');
      await page.waitForFunction(() => document.fullscreenElement?.id === 'stage');
      const keys = kReturn.slice(0, -1).map(([pressed]) => pressed).join('');
      const closing = await play(page, kReturn.slice(-1), stored, keys);
      assert.equal(closing.dump.exit, 'quit');
      assert.equal(closing.dump.mode, 'text');

      // The closing text and the way to start again show in full screen, at hand.
      const end = page.locator('#end');
      await end.waitFor({state: 'visible'});
      assert.equal(await page.textContent('#end-text'), 'The game has ended.');
      assert.ok(await page.evaluate(() =>
        document.fullscreenElement.contains(document.getElementById('end'))));
      assert.equal(await page.evaluate(() => document.activeElement.id), 'restart');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => window.Module && Module.calledRun);
      await startGame(page);
      assert.equal((await settle(page, () => runHeadless(''))).count, 0,
        'start again shows the title');
      assert.equal(await end.isVisible(), false);
      assert.deepEqual(page.problems, []);
    } finally {
      await browser.close();
    }
  });

  await t.test('only a dealer file replaces the dealers kept, for one undo; an error stop is told',
    async () => {
    const lucky = runHeadless('xxsLUCKY\ry').dealers;
    const browser = await openBrowser(await profileHolding(stored));
    try {
      const page = await openGame(browser, server.url);
      const load = (name, buffer) => page.setInputFiles('#upload-file', {name, buffer,
        mimeType: 'application/octet-stream'});
      const picture = fs.readFileSync(path.join(kPage, 'icon-32.png'));
      await load('picture.png', picture);
      await noteSays(page, 'picture.png is not a dealer file (line 1 is not a dealer');
      await load('two.dat', Buffer.concat([lucky, Buffer.from('"X","short",1\r\n')]));
      await noteSays(page, 'two.dat is not a dealer file (line 2 is not a dealer: its rank code');
      assert.deepEqual(await clickAndDownload(page, '#download'), stored, 'nothing changed');
      assert.equal(await page.isVisible('#undo'), false);

      await load('dealers.dat', lucky);
      await noteSays(page, 'Dealers loaded from dealers.dat.');
      assert.deepEqual(await clickAndDownload(page, '#download'), lucky);
      await page.click('#undo');
      await noteSays(page, 'The dealers from before the load are back.');
      assert.deepEqual(await clickAndDownload(page, '#download'), stored);
      assert.equal(await page.isVisible('#undo'), false, 'one undo');
      await load('dealers.dat', lucky);
      await noteSays(page, 'Dealers loaded from dealers.dat.');
      await page.waitForFunction(() => document.getElementById('note').textContent === '',
        null, {timeout: 10000});
      await play(page, [['xxsLUCKY\r', 'the welcome back of the loaded dealer'],
        ['x', 'Miami']], lucky);

      // A picture gone from the game folder: the error stop, told on the page.
      // The stop drops keys pressed before its report was up: press until it ends.
      await page.evaluate(() => FS.unlink('/game/drugs.000'));
      await press(page, 'd');
      const end = page.locator('#end');
      for (let tries = 0; tries < 50 && !(await end.isVisible()); ++tries) {
        await press(page, 'x');
        await page.waitForTimeout(200);
      }
      assert.match(await page.textContent('#end-text'), /^The game stopped: .*drugs\.000/);
      assert.equal(await page.textContent('#note'), '', 'the error is told once, in the end box');
    } finally {
      await browser.close();
    }
  });

  await t.test('a browser that keeps nothing: the page says so and plays on', async () => {
    const bare = fs.mkdtempSync(path.join(os.tmpdir(), 'contraband-bare-'));
    const browser = await openBrowser(bare);
    try {
      await browser.addInitScript(() => {
        indexedDB.open = () => {
          throw new DOMException('storage is switched off', 'SecurityError');
        };
      });
      const page = await openGame(browser, server.url);
      await noteSays(page, 'dealers.dat lasts only as long as this page');
      // Nothing to download yet: the page says so instead of giving an empty file.
      await page.click('#download');
      await noteSays(page, 'There are no dealers yet');
      await play(page, kFirstVisit.slice(0, 6), Buffer.alloc(0));
    } finally {
      await browser.close();
      fs.rmSync(bare, {recursive: true, force: true});
    }
  });
});
