// What the page takes as a dealer file: lines as the game writes them, one
// dealer a line ("NAME","CODE",MONEY), and nothing else. A picture or a text
// loaded by mistake is told apart before it can replace anybody's dealers.

// A dealer file holds a line per save: the game takes one as large as this.
export const kLargestDealerFile = 64 * 1024 * 1024;

const kQuote = 0x22;
const kComma = 0x2c;
const kCodeLength = 51;
const kRankLetterPosition = 17;
const kRankLetters = 'abcde';
// The rank code's filler bytes, as the game draws them.
const kLowestFiller = 35;
const kHighestFiller = 254;
const kMostMoney = 2 ** 31 - 1;
const kLeastMoney = -(2 ** 31);

// Takes a quoted field off the front of `line` at `at`, with the comma after
// it; gives the field's bytes and where the next field starts, or null.
function quotedField(line, at) {
  if (line[at] !== kQuote) return null;
  const close = line.indexOf(kQuote, at + 1);
  if (close < 0 || line[close + 1] !== kComma) return null;
  return {field: line.subarray(at + 1, close), next: close + 2};
}

function nameProblem(name) {
  // A typed name: printable, no control character.
  return name.some((byte) => byte < 32 || byte === 127) ? 'its name holds a control character' : null;
}

function codeProblem(code) {
  if (code.length !== kCodeLength) return `its rank code is not ${kCodeLength} characters long`;
  const letter = String.fromCharCode(code[kRankLetterPosition - 1]);
  if (!kRankLetters.includes(letter)) return 'its rank code holds no rank from a to e';
  const filler = code.some((byte, i) => i !== kRankLetterPosition - 1 &&
    (byte < kLowestFiller || byte > kHighestFiller));
  return filler ? 'its rank code holds a character the game never writes' : null;
}

function moneyProblem(money) {
  const text = String.fromCharCode(...money);
  if (!/^-?(0|[1-9][0-9]{0,9})$/.test(text)) return 'its money is not a whole number of dollars';
  const value = Number(text);
  return value > kMostMoney || value < kLeastMoney ? 'its money is out of the game\'s range' : null;
}

// Why one line (without its line end) is no dealer's record, or null.
function recordProblem(line) {
  const name = quotedField(line, 0);
  if (!name) return 'it does not start with a name in double quotes and a comma';
  const code = quotedField(line, name.next);
  if (!code) return 'its rank code is not in double quotes followed by a comma';
  return nameProblem(name.field) || codeProblem(code.field) ||
    moneyProblem(line.subarray(code.next));
}

// A file too large to be a dealer file is refused before it is read.
export function sizeProblem(size) {
  return size > kLargestDealerFile ? {line: 0, reason: 'it is larger than ' +
    `${kLargestDealerFile / (1024 * 1024)} MB, the most the game takes`} : null;
}

// Null for a dealer file (an empty one too), or the first thing wrong with it:
// {line, reason}, the line counted from 1 (0 for the file as a whole).
export function dealerFileProblem(bytes) {
  const tooLarge = sizeProblem(bytes.length);
  if (tooLarge) return tooLarge;
  for (let start = 0, number = 1; start < bytes.length; ++number) {
    const feed = bytes.indexOf(10, start);
    const end = feed < 0 ? bytes.length : feed;
    const line = bytes.subarray(start, end > start && bytes[end - 1] === 13 ? end - 1 : end);
    const reason = recordProblem(line);
    if (reason) return {line: number, reason};
    start = end + 1;
  }
  return null;
}

// The problem in the player's words.
export function describeProblem(fileName, problem) {
  const where = problem.line > 0 ? `line ${problem.line} is not a dealer: ` : '';
  return `${fileName} is not a dealer file (${where}${problem.reason}); nothing was changed.`;
}
