// The native game run headless on the same keys and time-of-day readings as the
// page, as the reference for what the page must show, sound and store.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const kGame = path.join(root, 'build', 'contraband');
const kData = path.join(root, 'build', 'data');

// A key script as the command line takes it; "\r" stands for Enter.
function scriptOf(keys) {
  return keys.replace(/\\/g, '\\\\').replace(/\r/g, '\\r');
}

// A recording of nothing but time-of-day readings: replayed, it pins the draws.
function readingsRecording(readings) {
  return ['contraband-recording 1', ...readings.map((reading) => `time 0 ${reading}`), ''].join('\n');
}

// Runs `keys` in a fresh game folder holding `dealers` as its dealer file; the
// game's first readings of the time of day are `readings`.
export function runHeadless(keys, dealers = Buffer.alloc(0), readings = []) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'contraband-web-'));
  try {
    // The pictures and their words, as the page's folder holds them.
    for (const name of fs.readdirSync(kData)) {
      if (/\.(000|plt)$|^descriptions\.txt$/.test(name)) fs.copyFileSync(path.join(kData, name), path.join(folder, name));
    }
    fs.writeFileSync(path.join(folder, 'dealers.dat'), dealers);
    fs.writeFileSync(path.join(folder, 'keys'), scriptOf(keys));
    fs.writeFileSync(path.join(folder, 'readings'), readingsRecording(readings));
    execFileSync(kGame, ['--headless', '--replay', 'readings', '--keys', '@keys', '--clock', '36000',
      '--dump', 'dump'], {cwd: folder, stdio: ['ignore', 'ignore', 'inherit']});
    const read = (name) => fs.readFileSync(path.join(folder, name));
    const dump = JSON.parse(read('dump.json'));
    // What the player saw, 8-bit RGB: the 320x200 screen through its colour
    // table (with a typed line's cursor cell inverted), or the closing text screen.
    return {dump, screen: decodePng(read('dump.png')), dealers: read('dealers.dat')};
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

// The dump's picture as 8-bit RGB, through ImageMagick (which scripts/setup installs).
function decodePng(png) {
  const rgb = execFileSync('convert-im6.q16', ['png:-', '-depth', '8', 'rgb:-'], {input: png,
    maxBuffer: 1 << 24});
  const size = execFileSync('identify-im6.q16', ['-format', '%w %h', 'png:-'], {input: png});
  const [width, height] = size.toString().split(' ').map(Number);
  return {width, height, rgb};
}
