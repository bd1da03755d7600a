// The picture's size on screens of every shape, for each way of scaling it.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {pageModule} from './modules.mjs';

const {pictureSize} = await pageModule('scaling.js');
const game = {width: 320, height: 200};
const text = {width: 640, height: 200};

test('whole multiples: as large as fits, as near 4:3 as whole numbers go', () => {
  const cases = [
    // screen area, source, size, multiples
    [[1600, 1200], game, [1600, 1200], [5, 6]],
    [[1920, 1080], game, [1280, 1000], [4, 5]],
    [[1280, 632], game, [960, 600], [3, 3]],
    [[1024, 768], game, [960, 600], [3, 3]],
    [[960, 1200], game, [960, 800], [3, 4]],
    [[300, 150], game, [320, 200], [1, 1]],
    [[1920, 1080], text, [1280, 1000], [2, 5]],
  ];
  for (const [[width, height], source, size, [x, y]] of cases) {
    assert.deepEqual(pictureSize('integer', source, width, height),
      {width: size[0], height: size[1], stepX: x, stepY: y}, `${width}x${height}`);
  }
});

test('sharp and nearest fill the largest 4:3 box; sharp steps up by whole multiples first', () => {
  const cases = [
    [[1280, 632], game, [842, 632], [2, 3]],
    [[1920, 1080], game, [1440, 1080], [4, 5]],
    [[1600, 1200], game, [1600, 1200], [5, 6]],
    [[200, 100], game, [133, 100], [1, 1]],
    [[1920, 1080], text, [1440, 1080], [2, 5]],
  ];
  for (const [[width, height], source, [w, h], [x, y]] of cases) {
    assert.deepEqual(pictureSize('sharp', source, width, height),
      {width: w, height: h, stepX: x, stepY: y}, `sharp ${width}x${height}`);
    assert.deepEqual(pictureSize('nearest', source, width, height),
      {width: w, height: h, stepX: 1, stepY: 1}, `nearest ${width}x${height}`);
  }
});
