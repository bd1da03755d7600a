// A tab's save joined with the dealer file kept in the browser, which other
// tabs may have saved on meanwhile: no tab's dealer is lost, no byte of the
// kept file is changed.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {runtimePart} from './modules.mjs';

const {dealerMerge} = runtimePart('dealer_merge.js');

const bytes = (text) => new Uint8Array(Buffer.from(text, 'latin1'));
const text = (file) => Buffer.from(file).toString('latin1');

test('a save keeps what other tabs kept meanwhile', () => {
  const old = '"A","#",1\r\n"B","#",2\r\n';
  // [what, kept when the tab last synchronized, the tab's file now, kept now, wanted]
  const cases = [
    ['a save with nothing kept meanwhile', old, `"NEW"\r\n${old}`, old, `"NEW"\r\n${old}`],
    ['another tab saved meanwhile', old, `"NEW"\r\n${old}`, `"OTHER"\r\n${old}`,
      `"NEW"\r\n"OTHER"\r\n${old}`],
    ['two saves of this tab', old, `"TWO"\r\n"ONE"\r\n${old}`, `"OTHER"\r\n${old}`,
      `"TWO"\r\n"ONE"\r\n"OTHER"\r\n${old}`],
    ['the first save of all', '', '"NEW"\r\n', '"OTHER"\r\n', '"NEW"\r\n"OTHER"\r\n'],
    // The game ends the old last line before putting its record on top; the
    // kept file keeps its own bytes.
    ['an old last line without a line end', '"A"\r\n"B"', '"NEW"\r\n"A"\r\n"B"\r\n',
      '"OTHER"\r\n"A"\r\n"B"', '"NEW"\r\n"OTHER"\r\n"A"\r\n"B"'],
    ['an old last line ending in a line feed alone', '"A"\n"B"\n', '"NEW"\r\n"A"\n"B"\n',
      '"OTHER"\r\n"A"\n"B"\n', '"NEW"\r\n"OTHER"\r\n"A"\n"B"\n'],
    // No longer the kept file with records on top: the tab's file is kept whole.
    ['a file changed below the records on top', old, `"NEW"\r\n"A","#",1\r\n`, `"OTHER"\r\n${old}`,
      `"NEW"\r\n"A","#",1\r\n`],
  ];
  for (const [what, kept, page, stored, wanted] of cases) {
    const merged = dealerMerge.merged({page: bytes(page), kept: bytes(kept), stored: bytes(stored),
      replaced: false});
    assert.equal(text(merged), wanted, what);
  }
});

test('a file loaded in place of the kept one is kept whole', () => {
  const merged = dealerMerge.merged({page: bytes('"NEW"\r\n"A"\r\n'), kept: bytes('"A"\r\n'),
    stored: bytes('"OTHER"\r\n"A"\r\n'), replaced: true});
  assert.equal(text(merged), '"NEW"\r\n"A"\r\n');
});
