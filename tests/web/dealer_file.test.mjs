// Which files the page takes as dealer files, and the first line it names
// when it refuses one.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {runHeadless} from './headless.mjs';
import {pageModule} from './modules.mjs';

const {dealerFileProblem, describeProblem, kLargestDealerFile, sizeProblem} =
  await pageModule('dealer_file.js');

const bytes = (text) => new Uint8Array(Buffer.from(text, 'latin1'));
// A rank code as the game writes it: filler around the letter at 17.
const code = (letter = 'a', filler = '#') => `${filler.repeat(16)}${letter}${filler.repeat(34)}`;
const record = (name, money = '100', rank = code()) => `"${name}","${rank}",${money}`;

test('dealer files the game wrote, and hand-kept ones, are taken', () => {
  const made = runHeadless('xxsRICO\ry').dealers;
  const twice = runHeadless('xxsLUCKY\ry', made).dealers;
  const cases = [
    ['the game\'s own file', twice],
    ['an empty file', Buffer.alloc(0)],
    ['lines ending in a line feed alone', bytes(`${record('A')}\n${record('B', '-5')}\n`)],
    ['a last line without a line end', bytes(`${record('A')}\r\n${record('B', '0')}`)],
    ['filler bytes at both ends of the range', bytes(record('X', '7', code('e', '\xfe') + ''))],
    ['a name with blanks, a comma and an apostrophe', bytes(record('O\'NEIL, JR', '2147483647'))],
    ['the least money', bytes(record('', '-2147483648'))],
    // What the page itself keeps after many saves, in the game's own records.
    ['100,000 dealers', Buffer.concat(Array(100000).fill(made))],
  ];
  for (const [what, file] of cases) assert.equal(dealerFileProblem(new Uint8Array(file)), null, what);
});

test('anything else is refused, naming the first line that is no dealer', () => {
  const good = `${record('A')}\r\n`;
  const png = new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13]);
  const cases = [
    ['a picture', png, 1, 'name in double quotes'],
    ['an empty line between records', bytes(`${good}\r\n${good}`), 2, 'name in double quotes'],
    ['a short rank code', bytes(`${good}${good}${record('B', '1', 'abc')}\r\n`), 3, '51 characters'],
    ['no rank letter', bytes(`${good}${record('B', '1', code('f'))}`), 2, 'no rank'],
    ['a filler byte the game never draws', bytes(record('B', '1', code('a', ' '))), 1,
      'never writes'],
    ['money with a decimal point', bytes(`${good}${record('B', '1.5')}`), 2, 'whole number'],
    ['money with a leading zero', bytes(record('B', '012')), 1, 'whole number'],
    ['money past 32 bits', bytes(record('B', '2147483648')), 1, 'range'],
    ['no money at all', bytes(`"B","${code()}"`), 1, 'rank code is not in double quotes'],
    ['a control character in the name', bytes(record('A\tB')), 1, 'control character'],
    ['a DEL in the name', bytes(`${good}${record('A\x7fB')}`), 2, 'control character'],
    ['more text after the money', bytes(`${record('B')},9`), 1, 'whole number'],
  ];
  for (const [what, file, line, reason] of cases) {
    const problem = dealerFileProblem(file);
    assert.ok(problem, what);
    assert.equal(problem.line, line, what);
    assert.ok(problem.reason.includes(reason), `${what}: ${problem.reason}`);
  }
  const large = dealerFileProblem(new Uint8Array(kLargestDealerFile + 1));
  assert.equal(large.line, 0);
  assert.equal(describeProblem('big.dat', large),
    'big.dat is not a dealer file (it is larger than 64 MB, the most the game takes); nothing ' +
    'was changed.');
  assert.equal(sizeProblem(kLargestDealerFile), null, 'a file of the largest size is read');
  assert.equal(describeProblem('x.png', dealerFileProblem(png)),
    'x.png is not a dealer file (line 1 is not a dealer: it does not start with a name in ' +
    'double quotes and a comma); nothing was changed.');
});
