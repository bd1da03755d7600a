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

// 6-bit colour components to 8, as every backend shows them.
function eightBits(v) {
  return (v << 2) | (v >> 4);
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
    for (const name of fs.readdirSync(kData)) {
      if (/\.(000|plt)$/.test(name)) fs.copyFileSync(path.join(kData, name), path.join(folder, name));
    }
    fs.writeFileSync(path.join(folder, 'dealers.dat'), dealers);
    fs.writeFileSync(path.join(folder, 'keys'), scriptOf(keys));
    fs.writeFileSync(path.join(folder, 'readings'), readingsRecording(readings));
    execFileSync(kGame, ['--headless', '--replay', 'readings', '--keys', '@keys', '--clock', '36000',
      '--dump', 'dump'], {cwd: folder, stdio: ['ignore', 'ignore', 'inherit']});
    const read = (name) => fs.readFileSync(path.join(folder, name));
    const dump = JSON.parse(read('dump.json'));
    return {dump, screens: screensOf(dump, read), dealers: read('dealers.dat')};
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

// What the player may see, 8-bit RGB: the 320x200 screen through its colour
// table, or the text screen of the program's end as the dump's picture shows it.
// A game waiting for a typed line shows the cell at the cursor inverted, which
// the run's end put back before the dump: both forms are given.
function screensOf(dump, read) {
  if (dump.mode === 'text') return [decodePng(read('dump.png'))];
  const pixels = read('dump.pixels');
  const palette = read('dump.palette');
  const rgbOf = (indices) => {
    const rgb = Buffer.alloc(indices.length * 3);
    indices.forEach((index, i) => {
      for (let c = 0; c < 3; ++c) rgb[3 * i + c] = eightBits(palette[3 * index + c]);
    });
    return {width: 320, height: 200, rgb};
  };
  const [row, column] = dump.cursor;
  if (row > 25 || column > 40) return [rgbOf(pixels)];
  const typing = Buffer.from(pixels);
  for (let y = 8 * (row - 1); y < 8 * row; ++y) {
    for (let x = 8 * (column - 1); x < 8 * column; ++x) typing[320 * y + x] ^= dump.textColour;
  }
  return [rgbOf(pixels), rgbOf(typing)];
}

// The dump's picture as 8-bit RGB, through ImageMagick (which scripts/setup installs).
function decodePng(png) {
  const rgb = execFileSync('convert-im6.q16', ['png:-', '-depth', '8', 'rgb:-'], {input: png,
    maxBuffer: 1 << 24});
  const size = execFileSync('identify-im6.q16', ['-format', '%w %h', 'png:-'], {input: png});
  const [width, height] = size.toString().split(' ').map(Number);
  return {width, height, rgb};
}
