// The page heard through a screen reader: what the game says, read from the
// live region beside the picture as Chromium's accessibility tree gives it.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {openBrowser, openGame, press, servePage} from './page.mjs';

const kWaitMs = 20000;
const kCityKeys =
  't, Travel. h, Help. i, Inventory. q, Quit. d, Drugs. c, Cigs. o, Others. b, Beer.';
const kTravelKeys = 'a, Miami. b, Tokyo. c, New York. d, Montreal.';

let server;
let profile;
before(async () => {
  server = await servePage();
  profile = fs.mkdtempSync(path.join(os.tmpdir(), 'contraband-speech-'));
});
after(() => {
  server.stop();
  fs.rmSync(profile, {recursive: true, force: true});
});

// The accessibility tree's nodes, and the one with this role and name.
async function accessibilityTree(page) {
  const session = await page.context().newCDPSession(page);
  const {nodes} = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  return nodes;
}

function nodeNamed(nodes, role, name) {
  return nodes.find((node) => node.role?.value === role && node.name?.value === name);
}

// The lines the live region holds, as a screen reader gets them.
async function heard(page) {
  const nodes = await accessibilityTree(page);
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const region = nodeNamed(nodes, 'log', 'What the game says');
  assert.ok(region, 'no live region in the accessibility tree');
  const live = region.properties.find((property) => property.name === 'live');
  assert.equal(live?.value.value, 'polite');
  const lines = [];
  const walk = (node) => {
    if (node.role?.value === 'StaticText') lines.push(node.name.value);
    for (const id of node.childIds || []) walk(byId.get(id));
  };
  walk(region);
  return lines;
}

// Waits until the region holds just these lines.
async function hears(page, lines) {
  const deadline = Date.now() + kWaitMs;
  let last = [];
  while (Date.now() < deadline) {
    last = await heard(page);
    if (JSON.stringify(last) === JSON.stringify(lines)) return;
    await page.waitForTimeout(100);
  }
  assert.deepEqual(last, lines);
}

// One key at a time, as a player who listens to each screen before the next.
test('the live region says each screen, Speech and Alt+S switch it, F1 says it again',
  async () => {
    const browser = await openBrowser(profile);
    try {
      const page = await openGame(browser, server.url);
      const nodes = await accessibilityTree(page);
      assert.ok(nodeNamed(nodes, 'application',
        'The game\'s screen: tap or click its keys, or play with the keyboard'), 'the canvas has no label');
      await hears(page, ['Contraband.', 'Any key to continue.']);
      await press(page, 'x');
      await hears(page, ['Buy low, sell high!', 'Any key to continue.']);
      await press(page, 'x');
      await hears(page, ['Main menu: a dealer waits under a street lamp in front of the city ' +
        'at night.', 's, Start a game. a, About. b, Best dealer. q, Quit.']);
      await press(page, 's');
      await hears(page, ['Enter Your dealer\'s name ->', 'Type, then Enter.']);
      await press(page, 'smith\r');
      await hears(page, ['Dealer not Found...', 'Dou you want SMITH', 'to be a new dealer? (y/n)',
        'y, Yes. n, No.']);
      await press(page, 'y');
      await hears(page, ['Miami: a striped sun going down into the sea, pastel hotels on the ' +
        'shore, palm trees over the beach.', 'In Miami, with 100 dollars and 20 moves left.',
      kCityKeys]);

      const speechSwitch = page.locator('#speech-switch');
      await speechSwitch.click();
      assert.equal(await speechSwitch.getAttribute('aria-pressed'), 'false');
      await hears(page, ['Speech off.']);
      await press(page, 't');
      // The travel panel is up (its keys are the buttons'), and nothing was said.
      await page.waitForFunction(() => document.getElementById('keys').textContent
        .includes('Montreal'));
      await hears(page, ['Speech off.']);
      await page.keyboard.press('Alt+s');
      await hears(page, ['Speech on. F1 says the screen again.']);
      await page.keyboard.press('F1');
      await hears(page, ['Travel to another city, or any other key to stay.', 'You are in Miami.',
        kTravelKeys]);

      // Off again, and off after a reload: the choice is kept in this browser.
      await page.keyboard.press('Alt+s');
      await hears(page, ['Speech off.']);
      await openGame(browser, server.url, {page});
      assert.equal(await page.locator('#speech-switch').getAttribute('aria-pressed'), 'false');
      await press(page, 'xx');
      await page.waitForFunction(() => document.getElementById('keys').textContent
        .includes('Best dealer'));
      assert.deepEqual(await heard(page), [], 'said with speech off');
    } finally {
      await browser.close();
    }
  });

// The browser's own voice, recorded in place of speaking: each text handed to
// speechSynthesis.speak, and "(cancel)" where what it was saying is cut short.
function recordVoice() {
  const heardAloud = [];
  window.heardAloud = heardAloud;
  Object.defineProperty(window, 'speechSynthesis', {configurable: true, value: {
    speak: (utterance) => heardAloud.push(utterance.text),
    cancel: () => heardAloud.push('(cancel)'),
  }});
}

// Waits until the voice has said just these, since the page was loaded.
async function saysAloud(page, lines) {
  const deadline = Date.now() + kWaitMs;
  let last = [];
  while (Date.now() < deadline) {
    last = await page.evaluate(() => window.heardAloud);
    if (JSON.stringify(last) === JSON.stringify(lines)) return;
    await page.waitForTimeout(100);
  }
  assert.deepEqual(last, lines);
}

test('Read aloud hands each line to the browser\'s voice, off until chosen, kept, Alt+V',
  async () => {
    const voiceProfile = fs.mkdtempSync(path.join(os.tmpdir(), 'contraband-voice-'));
    const browser = await openBrowser(voiceProfile);
    try {
      await browser.addInitScript(recordVoice);
      const page = await openGame(browser, server.url);
      const readAloud = page.locator('#read-aloud');
      await hears(page, ['Contraband.', 'Any key to continue.']);
      assert.equal(await readAloud.getAttribute('aria-pressed'), 'false');
      await saysAloud(page, []);

      await page.keyboard.press('Alt+v');
      const turnedOn = ['(cancel)', 'Read aloud on. F1 says the screen again.'];
      await saysAloud(page, turnedOn);
      assert.equal(await readAloud.getAttribute('aria-pressed'), 'true');
      // A new screen cuts short what is still being said.
      await press(page, 'x');
      await saysAloud(page, [...turnedOn, '(cancel)', 'Buy low, sell high!',
        'Any key to continue.']);

      // Kept in this browser: on after a reload, from the first screen.
      await openGame(browser, server.url, {page});
      await saysAloud(page, ['(cancel)', 'Contraband.', 'Any key to continue.']);
      await readAloud.click();
      assert.equal(await readAloud.getAttribute('aria-pressed'), 'false');
      const turnedOff = ['(cancel)', 'Contraband.', 'Any key to continue.', '(cancel)',
        'Read aloud off.'];
      await saysAloud(page, turnedOff);
      await press(page, 'x');
      await hears(page, ['Buy low, sell high!', 'Any key to continue.']);
      await saysAloud(page, turnedOff);
    } finally {
      await browser.close();
      fs.rmSync(voiceProfile, {recursive: true, force: true});
    }
  });
