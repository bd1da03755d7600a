// The page on a phone, played by touch alone: taps on the keys drawn in the
// picture, or on the row of buttons under it, and the typed lines through the
// device's own keyboard; and the page by keyboard alone. Every step shows what
// the native game shows for the keys the taps stand for.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {runHeadless} from './headless.mjs';
import {openBrowser, openGame, servePage, settle} from './page.mjs';

const kPhone = {hasTouch: true, isMobile: true, deviceScaleFactor: 3};
// Every time of day the game reads is 10:00 on a given day: the journey below
// meets no police, the same on every run.
const kPinnedTime = new Date(2026, 0, 5, 10, 0, 0).getTime();

let server;
const profiles = [];
before(async () => {
  server = await servePage();
});
after(() => {
  server.stop();
  for (const profile of profiles) fs.rmSync(profile, {recursive: true, force: true});
});

async function withPhone(viewport, use) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'contraband-touch-'));
  profiles.push(profile);
  const browser = await openBrowser(profile, viewport, kPhone);
  try {
    await browser.addInitScript((at) => {
      Date.now = () => at;
    }, kPinnedTime);
    const page = await openGame(browser, server.url, {start: false});
    await page.locator('#start').waitFor({state: 'visible'});
    await page.tap('#start');
    await page.locator('#start').waitFor({state: 'hidden'});
    return await use(page);
  } finally {
    await browser.close();
  }
}

// The wait on once it takes `code`.
async function waitTaking(page, code) {
  const handle = await page.waitForFunction((key) => {
    const wait = Module.web.wait();
    return wait.keys.some((declared) => declared.key === key) && wait;
  }, code);
  return handle.jsonValue();
}

// Taps the box of `key` on the picture, or on a screen without boxes for the
// wait, anywhere (which sends the wait's first key).
async function tapPicture(page, key) {
  const code = key.charCodeAt(0);
  const wait = await waitTaking(page, code);
  const box = wait.boxes.find((b) => b.key === code);
  if (!box) {
    assert.equal(wait.boxes.length, 0, `no box for ${JSON.stringify(key)} on this screen`);
    assert.equal(wait.keys[0].key, code, 'a tap anywhere sends the wait\'s first key');
  }
  const [x, y] = box ? [(box.x1 + box.x2 + 1) / 2, (box.y1 + box.y2 + 1) / 2] : [160, 100];
  const rect = await page.locator('#screen').boundingBox();
  await page.touchscreen.tap(rect.x + (x * rect.width) / 320, rect.y + (y * rect.height) / 200);
}

// Taps the button of the row under the picture that says `label`.
async function tapButton(page, label) {
  await page.locator('#keys button', {hasText: label}).first().tap();
}

function isTyping(page) {
  return page.evaluate(() => document.activeElement.id === 'typing');
}

// Plays `steps` ([what to do, the keys it sends, what it brings up]) and
// checks each screen against the native game's on the page's readings.
async function play(page, steps) {
  let keys = '';
  for (const [act, sent, shows] of steps) {
    await act(page);
    keys += sent;
    const {count} = await settle(page, (readings) => runHeadless(keys, Buffer.alloc(0), readings));
    assert.equal(count, 0, `the page's pixels differ from the native game's on ${shows}`);
  }
  return keys;
}

// A typed line on the device's keyboard, opened by a tap on the picture; a
// slip mended with Backspace on the way.
function typeOnPicture(text) {
  return async (page) => {
    await page.waitForFunction(() => ['typed-text', 'typed-number'].includes(Module.web.wait().kind));
    await tapPicture(page, '\r');
    assert.ok(await isTyping(page), 'a tap at a typed line brings up the keyboard');
    await page.keyboard.insertText(`${text}x`);
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Enter');
  };
}

const tap = (key) => (page) => tapPicture(page, key);

test('a phone on its side: the picture fills the height, and a game is played by taps',
  async () => {
    await withPhone({width: 844, height: 390}, async (page) => {
      const rect = await page.locator('#screen').boundingBox();
      assert.equal(Math.round(rect.height), 390, `the picture is ${rect.width}x${rect.height}`);
      assert.ok(Math.abs(rect.width / rect.height - 4 / 3) < 0.01);
      assert.equal(await page.isVisible('#keys'), false, 'no row of buttons beside the picture');
      const keys = await play(page, [
        [tap('\r'), '\r', 'the second title art'],
        [tap('\r'), '\r', 'the main menu'],
        [tap('s'), 's', 'the dealer\'s name asked'],
        [typeOnPicture('RICO'), 'RICO\r', 'the new-dealer question'],
        [tap('y'), 'y', 'Miami'],
        [tap('d'), 'd', 'the drugs market'],
        [tap('b'), 'b', 'the items to buy'],
        [tap('p'), 'p', 'the quantity asked'],
        [typeOnPicture('3'), '3\r', 'the market after buying 3 oz of pot'],
        [tap('q'), 'q', 'Miami again'],
        [tap('t'), 't', 'the travel panel'],
        [tap('b'), 'b', 'Tokyo'],
        [tap('d'), 'd', 'the drugs market of Tokyo'],
        [tap('s'), 's', 'the items to sell'],
        [tap('p'), 'p', 'the quantity asked'],
        [typeOnPicture('3'), '3\r', 'the market after selling the pot'],
        [tap('q'), 'q', 'Tokyo again'],
        [tap('q'), 'q', 'the quit panel'],
        [tap('y'), 'y', 'the main menu'],
        [tap('q'), 'q', 'the closing picture'],
        [tap('\r'), '\r', 'the closing text'],
      ]);
      const end = runHeadless(keys, Buffer.alloc(0), await page.evaluate(() => Module.test.readingsTaken()));
      assert.equal(end.dump.exit, 'quit');
      assert.deepEqual(Buffer.from(await page.evaluate(() => Array.from(Module.web.dealerFile()))),
        end.dealers);
      assert.match(end.dealers.toString('latin1'), /^"RICO",/);
      assert.deepEqual(page.problems, []);
    });
  });

test('a phone upright: the picture on top, and a game is played by the row of buttons',
  async () => {
    await withPhone({width: 390, height: 844}, async (page) => {
      const picture = await page.locator('#screen').boundingBox();
      assert.equal(Math.round(picture.width), 390, `the picture is ${picture.width} wide`);
      await waitTaking(page, 13);
      const row = await page.locator('#keys').boundingBox();
      assert.ok(row.y >= picture.y + picture.height - 1, 'the buttons are under the picture');
      const typeOnKeyboard = (text) => async () => {
        await tapButton(page, 'Keyboard');
        assert.ok(await isTyping(page), 'the Keyboard button brings up the keyboard');
        await page.keyboard.insertText(text);
        await tapButton(page, 'Enter');
      };
      const button = (label) => () => tapButton(page, label);
      await play(page, [
        [button('Continue'), '\r', 'the second title art'],
        [button('Continue'), '\r', 'the main menu'],
        [button('Start a game'), 's', 'the dealer\'s name asked'],
        [typeOnKeyboard('RICO'), 'RICO\r', 'the new-dealer question'],
        [button('Yes'), 'y', 'Miami'],
        [button('Drugs'), 'd', 'the drugs market'],
        [button('Buy'), 'b', 'the items to buy'],
        [button('Pot'), 'p', 'the quantity asked'],
        [typeOnKeyboard('3'), '3\r', 'the market after buying 3 oz of pot'],
        [button('Leave'), 'q', 'Miami again'],
        [button('Travel'), 't', 'the travel panel'],
        [button('Tokyo'), 'b', 'Tokyo'],
      ]);
      // Every button is large enough for a thumb.
      const sizes = await page.locator('#keys button').evaluateAll((buttons) =>
        buttons.map((b) => [b.textContent, b.offsetWidth, b.offsetHeight]));
      assert.ok(sizes.length >= 8, JSON.stringify(sizes));
      for (const [label, width, height] of sizes) {
        assert.ok(width >= 44 && height >= 44, `${label}: ${width}x${height}`);
      }
      assert.deepEqual(page.problems, []);
    });
  });

test('by keyboard alone: Tab reaches every control, the browser keeps its keys', async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'contraband-keyboard-'));
  profiles.push(profile);
  const browser = await openBrowser(profile);
  try {
    const page = await openGame(browser, server.url);
    await page.keyboard.press('x');
    await page.keyboard.press('x');
    const atMenu = async (keys, shows) => {
      const {count, expected} = await settle(page, (readings) =>
        runHeadless(keys, Buffer.alloc(0), readings));
      assert.equal(count, 0, `the page's pixels differ from the native game's on ${shows}`);
      assert.equal(expected.dump.tones.length, 0);
      assert.deepEqual(await page.evaluate(() => Module.test.tonesStarted()), [],
        `no key reached the game's menu (a wrong key beeps) on ${shows}`);
    };
    await atMenu('xx', 'the main menu');

    // Round the page with Tab, and back with Shift+Tab: every control, each
    // with a name and a visible ring.
    const focused = () => page.evaluate(() => {
      const element = document.activeElement;
      return {id: element.id, ring: element.matches(':focus-visible') &&
        getComputedStyle(element).outlineStyle !== 'none',
      name: (element.getAttribute('aria-label') || element.textContent || '').trim() ||
        (element.labels && element.labels[0] ? element.labels[0].textContent.trim() : '')};
    });
    const reached = [];
    for (let i = 0; i < 10; ++i) {
      await page.keyboard.press('Tab');
      const now = await focused();
      if (now.id === 'screen' || now.id === '') break; // round to the game, or out to the browser
      reached.push(now);
    }
    const controls = await page.evaluate(() => [...document.querySelectorAll('button, select')]
      .filter((element) => element.checkVisibility() && !element.disabled).map((e) => e.id));
    assert.deepEqual(reached.map((r) => r.id), controls.filter((id) => reached.some((r) =>
      r.id === id)), 'in the order shown');
    for (const id of controls) assert.ok(reached.some((r) => r.id === id), `Tab reaches ${id}`);
    for (const {id, ring, name} of reached) {
      assert.ok(ring, `${id} shows a focus ring`);
      assert.ok(name, `${id} has a label`);
    }
    await page.keyboard.press('Shift+Tab');
    assert.equal((await focused()).id, reached.at(-1).id, 'Shift+Tab goes back');
    await page.keyboard.press('Escape');
    await atMenu('xx', 'Tab, Shift+Tab and Esc');

    // Alt+M mutes and unmutes wherever the focus is, and is no key of the game's.
    await page.keyboard.press('Alt+M');
    assert.equal(await page.getAttribute('#mute', 'aria-pressed'), 'true');
    await page.locator('#mute').focus();
    await page.keyboard.press('Alt+M');
    assert.equal(await page.getAttribute('#mute', 'aria-pressed'), 'false');

    // A click on the page's background gives the keys back to the game.
    await page.mouse.click(3, 3);
    assert.equal((await focused()).id, 'screen');
    await page.keyboard.press('s');
    await atMenu('xxs', 'the dealer\'s name asked');
    assert.deepEqual(page.problems, []);
  } finally {
    await browser.close();
  }
});
