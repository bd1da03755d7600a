// The bytes the page hands the game for each key, as the window gives them.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {pageModule} from './modules.mjs';

const {keyBytes} = await pageModule('keys.js');

function keydown(key, modifiers = {}) {
  return {key, isComposing: false, ctrlKey: false, metaKey: false, altKey: false,
    getModifierState: (name) => name === 'AltGraph' && Boolean(modifiers.altGraph), ...modifiers};
}

test('keys give the character codes and scan codes the game reads', () => {
  const cases = [
    [keydown('s'), [115]],
    [keydown('R'), [82]],
    [keydown(' '), [32]],
    [keydown('~'), [126]],
    [keydown('Enter'), [13]],
    [keydown('Backspace'), [8]],
    [keydown('ArrowUp'), [0, 0x48]],
    [keydown('ArrowLeft'), [0, 0x4b]],
    [keydown('Home'), [0, 0x47]],
    [keydown('PageDown'), [0, 0x51]],
    [keydown('Delete'), [0, 0x53]],
    [keydown('F1'), [0, 0x3b]],
    [keydown('F10'), [0, 0x44]],
    // AltGr reaches some characters through Ctrl and Alt together.
    [keydown('@', {ctrlKey: true, altKey: true, altGraph: true}), [64]],
  ];
  for (const [event, bytes] of cases) assert.deepEqual(keyBytes(event), bytes, event.key);
});

test('keys the game does not take stay the browser\'s', () => {
  const cases = [
    // The browser's own: moving between controls, full screen, reload, tools.
    keydown('Tab'),
    keydown('Tab', {shiftKey: true}),
    keydown('Escape'),
    keydown('F5'),
    keydown('F11'),
    keydown('F12'),
    keydown('Shift'),
    keydown('Dead'),
    keydown('é'),
    keydown('r', {ctrlKey: true}),
    keydown('c', {metaKey: true}),
    keydown('a', {isComposing: true}),
  ];
  for (const event of cases) assert.equal(keyBytes(event), null, event.key);
});
