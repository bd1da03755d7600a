// The hooks the browser test reads the game by are in the test's page alone,
// never in what players load, and the lists they keep stop growing.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {test} from 'node:test';
import vm from 'node:vm';
import zlib from 'node:zlib';

import {root} from './headless.mjs';

const kHooks = ['Module.test', 'audioState', 'audioStates', 'tonesStarted', 'tonesPlayed',
  'readingsTaken'];

// Every text file a page serves, unpacked.
function pageText(folder) {
  return fs.readdirSync(folder)
    .filter((name) => /\.(js|html|webmanifest)(\.gz)?$/.test(name))
    .map((name) => {
      const bytes = fs.readFileSync(path.join(folder, name));
      return name.endsWith('.gz') ? zlib.gunzipSync(bytes).toString() : bytes.toString();
    })
    .join('\n');
}

test('the player page holds none of the test hooks, the test page all of them', () => {
  const player = pageText(path.join(root, 'build-web'));
  const tested = pageText(path.join(root, 'build-web-test'));
  for (const hook of kHooks) {
    assert.ok(!player.includes(hook), `build-web holds ${hook}`);
    assert.ok(tested.includes(hook), `build-web-test lacks ${hook}`);
  }
});

test('in a long game the hooks keep the first readings and the last tones', () => {
  const calls = {readings: 0, tones: 0};
  const page = {
    Module: {web: {tookReading: () => ++calls.readings, startTone: () => ++calls.tones}},
    AudioContext: class {
      constructor() {
        this.state = 'running';
      }
      addEventListener() {}
    },
    OscillatorNode: class {
      context = {lastReading: 0.5};
      start() {}
      stop() {}
    },
  };
  vm.runInNewContext(fs.readFileSync(path.join(root, 'src/web/test_hooks.js'), 'utf8'), page);
  const {Module} = page;
  assert.equal(Module.test.audioState(), 'none');
  new page.AudioContext();
  assert.equal(Module.test.audioState(), 'running');
  const kMany = 25000;
  for (let i = 0; i < kMany; ++i) {
    Module.web.tookReading(i);
    Module.web.startTone(i, 0.001);
    const oscillator = new page.OscillatorNode();
    oscillator.start(i);
    oscillator.stop(i + 1);
  }
  assert.deepEqual(calls, {readings: kMany, tones: kMany}, 'the game is still told everything');
  // Lists of the page's realm, compared as plain values.
  const [readings, started, played] = JSON.parse(JSON.stringify(
    [Module.test.readingsTaken(), Module.test.tonesStarted(), Module.test.tonesPlayed()]));
  assert.ok(readings.length < kMany && started.length < kMany && played.length < kMany);
  assert.deepEqual(readings.slice(0, 2), [0, 1]);
  assert.deepEqual(started.at(-1), [kMany - 1, 1]);
  assert.deepEqual(played.at(-1), [kMany - 1, kMany, 0.5]);
});
