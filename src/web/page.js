// The page around the game: loading with its progress, the first "press a key",
// keys from the canvas, presses on the picture, the typed line through the
// device's keyboard, the keys of the wait as buttons, the picture's scaling,
// full screen, mute, speech for a screen reader or read aloud by the browser,
// the dealer file to download or load (with one undo), and the end of the
// program with a way to start again.
import {describeProblem, dealerFileProblem, sizeProblem} from './dealer_file.js';
import {characterByte, isFullscreenToggle, isMuteToggle, isReadAloudToggle, isSpeechToggle,
  keyBytes} from './keys.js';
import {Downloads, UnusableFile} from './loader.js';
import {drawScaled, kScalings, pictureSize} from './scaling.js';
import {LiveSpeech, ReadAloud} from './speech.js';

const kMutedSetting = 'contraband.muted';
const kScalingSetting = 'contraband.scaling';
const kGameFiles = ['contraband.js.gz', 'contraband.wasm.gz', 'contraband.data.gz'];
const kNoteSeconds = 6;
const kErrorNoteSeconds = 15;

const canvas = document.getElementById('screen');
const stage = document.getElementById('stage');
const note = document.getElementById('note');
const loading = document.getElementById('loading');
const start = document.getElementById('start');
const muteButton = document.getElementById('mute');
const scalingChoice = document.getElementById('scaling');
const downloadButton = document.getElementById('download');
const uploadButton = document.getElementById('upload');
const undoButton = document.getElementById('undo');
const uploadFile = document.getElementById('upload-file');
const typing = document.getElementById('typing');
const keyRow = document.getElementById('keys');
const speech = new LiveSpeech(document.getElementById('speech'),
  document.getElementById('speech-switch'), localStorage);
const readAloud = new ReadAloud(document.getElementById('read-aloud'), localStorage,
  window.speechSynthesis);
// The game draws its own pixels here; the canvas on the page shows them scaled.
const picture = document.createElement('canvas');
picture.width = 320;
picture.height = 200;
let lastError = ''; // the last error told in the note
let lastReport = ''; // the last error the game reported
let noteTimer = null;
let undoBytes = null;
let wait = {kind: 'none', keys: [], boxes: []}; // the game's wait (runtime.js)
let touching = false; // the last press on the picture came from a finger or a pen
let rowShows = ''; // the wait whose keys the row of buttons shows
// The press on the picture going on began at a typed line: it brings up the
// keyboard (a press that chose an item is not also one on the line it asks for).
let pressForKeyboard = false;

// A note clears itself; the same error is not told twice in a row.
function say(text, {error = false} = {}) {
  if (error && text === lastError) return;
  if (error) lastError = text;
  note.textContent = text;
  clearTimeout(noteTimer);
  if (text) noteTimer = setTimeout(() => say(''), (error ? kErrorNoteSeconds : kNoteSeconds) * 1000);
}

// ---- The picture on the screen ----
function scaling() {
  return kScalings.includes(scalingChoice.value) ? scalingChoice.value : kScalings[0];
}

function showPicture() {
  const ratio = window.devicePixelRatio || 1;
  const size = pictureSize(scaling(), picture, Math.floor(stage.clientWidth * ratio),
    Math.floor(stage.clientHeight * ratio));
  if (canvas.width !== size.width || canvas.height !== size.height) {
    canvas.width = size.width;
    canvas.height = size.height;
    canvas.style.width = `${size.width / ratio}px`;
    canvas.style.height = `${size.height / ratio}px`;
  }
  drawScaled(picture, canvas, size, scaling());
}

scalingChoice.value = localStorage.getItem(kScalingSetting) || kScalings[0];
scalingChoice.addEventListener('change', () => {
  localStorage.setItem(kScalingSetting, scaling());
  showPicture();
  canvas.focus();
});
new ResizeObserver(showPicture).observe(stage);
window.addEventListener('resize', showPicture); // a new device pixel ratio too
showPicture();

// ---- Controls ----
function toggleFullscreen() {
  if (document.fullscreenElement) {
    document.exitFullscreen();
  } else if (stage.requestFullscreen) {
    stage.requestFullscreen().catch((error) => say(`No full screen here: ${error.message}`));
  }
  canvas.focus();
}

function setMuted(muted) {
  Module.web.setMuted(muted);
  muteButton.setAttribute('aria-pressed', String(muted));
  muteButton.textContent = muted ? 'Unmute' : 'Mute';
  localStorage.setItem(kMutedSetting, muted ? '1' : '0');
}

// The end box sits in the stage, so a game ended in full screen shows it there.
function showEnd(report) {
  const end = document.getElementById('end');
  const text = report ? `The game stopped: ${lastReport || report}` : 'The game has ended.';
  document.getElementById('end-text').textContent = text;
  if (report) say('');
  end.hidden = false;
  document.getElementById('restart').focus();
}

function downloadDealers() {
  const bytes = Module.web.dealerFile();
  canvas.focus();
  if (bytes.length === 0) {
    say('There are no dealers yet: a new dealer is kept once named at the start of a game.');
    return;
  }
  const url = URL.createObjectURL(new Blob([bytes], {type: 'text/plain'}));
  const link = document.createElement('a');
  link.href = url;
  link.download = 'dealers.dat';
  link.click();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

function offerUndo(bytes) {
  undoBytes = bytes;
  undoButton.hidden = bytes === null;
}

// Only a dealer file replaces the dealers kept here, and the ones it replaces
// stay at hand for one undo.
async function loadDealers(file) {
  const problem = sizeProblem(file.size) ||
    dealerFileProblem(new Uint8Array(await file.arrayBuffer()));
  if (problem) {
    say(describeProblem(file.name, problem), {error: true});
    return;
  }
  const bytes = new Uint8Array(await file.arrayBuffer());
  const before = Module.web.dealerFile();
  await Module.web.replaceDealerFile(bytes);
  offerUndo(before);
  say(`Dealers loaded from ${file.name}.`);
}

async function undoLoad() {
  const bytes = undoBytes;
  offerUndo(null);
  if (bytes) await Module.web.replaceDealerFile(bytes);
  say('The dealers from before the load are back.');
  canvas.focus();
}

// ---- Keys, and the first one ----
// Any key on the game's screen, or a tap on the invitation, starts: that first
// key is not the game's, and it starts the sound.
function dismissStart(event) {
  if (start.hidden || !Module.web) return false;
  if (![canvas, document.body, document.documentElement].includes(event.target) &&
      !start.contains(event.target)) {
    return false;
  }
  if (event.type === 'keydown' && (isFullscreenToggle(event) || event.key.length > 1 &&
      ['Shift', 'Control', 'Alt', 'Meta', 'AltGraph', 'Tab'].includes(event.key))) {
    return false;
  }
  event.preventDefault();
  start.hidden = true;
  Module.web.resumeAudio();
  canvas.focus();
  return true;
}

// The page's own shortcuts, wherever the focus is: full screen, mute, speech
// and reading aloud.
function pageShortcut(event) {
  if (isFullscreenToggle(event)) {
    if (!event.repeat) toggleFullscreen();
  } else if (isMuteToggle(event)) {
    if (!event.repeat && Module.web) toggleMuted();
  } else if (isSpeechToggle(event)) {
    if (!event.repeat) speech.toggle();
  } else if (isReadAloudToggle(event)) {
    if (!event.repeat) readAloud.toggle();
  } else {
    return false;
  }
  event.preventDefault();
  return true;
}

window.addEventListener('keydown', (event) => {
  if (dismissStart(event) || pageShortcut(event)) event.stopImmediatePropagation();
}, {capture: true});
start.addEventListener('pointerdown', dismissStart);
canvas.addEventListener('keydown', (event) => {
  const bytes = keyBytes(event);
  if (!bytes || !Module.web) return;
  event.preventDefault();
  Module.web.pressKey(bytes);
});

// ---- Presses on the picture ----
// A press goes through the same letterbox as the picture: the canvas is the
// picture, so its place on the page gives the point of the 320x200 picture.
function picturePoint(event) {
  const rect = canvas.getBoundingClientRect();
  const x = ((event.clientX - rect.left) * 320) / rect.width;
  const y = ((event.clientY - rect.top) * 200) / rect.height;
  return x >= 0 && x < 320 && y >= 0 && y < 200 ? {x, y} : null;
}

function isTypedLine() {
  return wait.kind === 'typed-number' || wait.kind === 'typed-text';
}

// Where the game's keys come from: the canvas, or at a typed line for a
// player on a touch screen the input that brings up the device's keyboard.
function focusGame() {
  if (isTypedLine() && touching) typing.focus();
  else canvas.focus();
}

// Mouse, finger and pen alike: the game makes the press a key. At a typed line
// a press brings up the keyboard instead (on the click, which a phone lets
// open it).
canvas.addEventListener('pointerdown', (event) => {
  if (!event.isPrimary || event.button !== 0 || !Module.web) return;
  touching = event.pointerType !== 'mouse';
  Module.web.resumeAudio();
  pressForKeyboard = isTypedLine();
  if (pressForKeyboard) return;
  canvas.focus();
  const point = picturePoint(event);
  if (point) Module.web.pressAt(point.x, point.y);
});
canvas.addEventListener('mousedown', (event) => {
  if (pressForKeyboard) event.preventDefault(); // the keyboard stays up
});
// A phone shows its keyboard for a focus made by the player's own tap: an
// input focused before, by the game's wait, is focused again.
function openKeyboard() {
  touching = true;
  typing.blur();
  typing.focus();
}

canvas.addEventListener('click', () => {
  if (!pressForKeyboard || !isTypedLine()) return;
  if (touching) openKeyboard();
  else typing.focus();
});
// The pointer shows where a box is a key.
canvas.addEventListener('pointermove', (event) => {
  const point = picturePoint(event);
  canvas.classList.toggle('over-key', Boolean(point) && wait.boxes.some((box) =>
    point.x >= box.x1 && point.x < box.x2 + 1 && point.y >= box.y1 && point.y < box.y2 + 1));
});
// A click on the page's background gives the keys back to the game.
document.addEventListener('click', (event) => {
  if ([document.body, document.documentElement, stage, keyRow,
    document.getElementById('frame'), document.getElementById('controls')]
    .includes(event.target)) focusGame();
});

// ---- The typed line through the device's keyboard ----
// What is typed into the input goes to the game as keys: what was added, and
// a Backspace for each character taken away.
let typed = '';
typing.addEventListener('input', (event) => {
  if (event.isComposing || !Module.web) return;
  const now = typing.value;
  let same = 0;
  while (same < typed.length && same < now.length && typed[same] === now[same]) ++same;
  const bytes = Array(typed.length - same).fill(8);
  for (const character of now.slice(same)) {
    const byte = characterByte(character);
    if (byte !== null) bytes.push(byte);
  }
  typed = now;
  if (bytes.length > 0) Module.web.pressKey(bytes);
});
typing.addEventListener('compositionend', () => typing.dispatchEvent(new Event('input')));
typing.addEventListener('keydown', (event) => {
  if (!Module.web || event.isComposing) return;
  // Enter ends the line; Backspace with nothing left in the input still
  // reaches the game's line.
  if (event.key === 'Enter' || (event.key === 'Backspace' && typing.value === '')) {
    event.preventDefault();
    Module.web.pressKey([event.key === 'Enter' ? 13 : 8]);
  }
});

// ---- The wait's keys as buttons ----
const kKeyNames = {13: 'Enter', 8: 'Backspace'};

// A button that does `press`; with the game's `key` it shows the key's cap.
function keyButton(label, press, key = null) {
  const button = document.createElement('button');
  button.type = 'button';
  const cap = key === null || kKeyNames[key] ? '' : String.fromCharCode(key);
  if (cap.trim()) {
    const kbd = document.createElement('kbd');
    kbd.textContent = cap;
    button.append(kbd, ` ${label}`);
  } else {
    button.textContent = label;
  }
  if (key !== null) button.setAttribute('aria-keyshortcuts', kKeyNames[key] || cap);
  // A press here leaves the focus where it was: the device's keyboard stays up.
  button.addEventListener('mousedown', (event) => event.preventDefault());
  button.addEventListener('click', press);
  return button;
}

function showKeys() {
  const buttons = wait.keys.map(({key, label}) => keyButton(label, () => {
    if (key === 8) typed = typing.value = typing.value.slice(0, -1);
    Module.web.pressKey([key]);
  }, key));
  if (isTypedLine()) buttons.unshift(keyButton('Keyboard', openKeyboard));
  keyRow.replaceChildren(...buttons);
}

// Between two waits the buttons of the last stay: a press on one counts for
// the next wait, as a key typed ahead does.
function onWait(next) {
  wait = next;
  if (next.kind === 'none') return;
  const shows = JSON.stringify([next.kind, next.keys]);
  if (shows !== rowShows) {
    rowShows = shows;
    showKeys();
  }
  if (isTypedLine()) {
    typed = typing.value = '';
    typing.inputMode = next.kind === 'typed-number' ? 'decimal' : 'text';
    if (touching || document.activeElement === typing) typing.focus();
  } else if (document.activeElement === typing) {
    canvas.focus();
  }
}

document.getElementById('fullscreen').addEventListener('click', toggleFullscreen);
function toggleMuted() {
  setMuted(muteButton.getAttribute('aria-pressed') !== 'true');
}

muteButton.addEventListener('click', () => {
  toggleMuted();
  canvas.focus();
});
document.getElementById('speech-switch').addEventListener('click', () => {
  speech.toggle();
  canvas.focus();
});
document.getElementById('read-aloud').addEventListener('click', () => {
  readAloud.toggle();
  canvas.focus();
});
downloadButton.addEventListener('click', downloadDealers);
uploadButton.addEventListener('click', () => uploadFile.click());
undoButton.addEventListener('click', () => undoLoad().catch((error) =>
  say(`Cannot undo: ${error}`, {error: true})));
uploadFile.addEventListener('change', async () => {
  const [file] = uploadFile.files;
  uploadFile.value = '';
  if (file) {
    await loadDealers(file).catch((error) => say(`Cannot load ${file.name}: ${error}`,
      {error: true}));
  }
  canvas.focus();
});
document.getElementById('restart').addEventListener('click', () => location.reload());

// ---- Loading ----
function showProgress(loaded, total) {
  const progress = document.getElementById('progress');
  const kilobytes = (bytes) => `${Math.round(bytes / 1024)} KB`;
  if (total) {
    progress.max = total;
    progress.value = loaded;
  }
  document.getElementById('loading-text').textContent =
    `Loading… ${kilobytes(loaded)}${total ? ` of ${kilobytes(total)}` : ''}`;
}

function cannotStart(text) {
  document.getElementById('progress').hidden = true;
  document.getElementById('loading-text').textContent = `The page cannot start: ${text}`;
}

window.Module = {
  canvas: picture,
  print: (text) => console.log(text),
  printErr: (text) => {
    console.error(text);
    lastReport = text.replace(/^contraband: /, '');
    say(lastReport, {error: true});
  },
  onRuntimeInitialized: () => {
    setMuted(localStorage.getItem(kMutedSetting) === '1');
    downloadButton.disabled = false;
    uploadButton.disabled = false;
    loading.hidden = true;
    start.hidden = false;
    // Kept for playing without the network, once everything has come.
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
  },
  onPresent: showPicture,
  onWait,
  onSpeak: (text, interrupt) => {
    speech.say(text, interrupt);
    readAloud.say(text, interrupt);
  },
  onGameSaved: () => offerUndo(null),
  onGameEnd: showEnd,
  onAbort: (what) => showEnd(String(what || 'a fault in the program')),
};

function failed(error) {
  cannotStart(error instanceof UnusableFile ? error.message : String(error));
}

// The script runs while the WebAssembly still comes, and its data is at hand.
canvas.focus();
try {
  const downloads = new Downloads(kGameFiles, showProgress);
  const wasm = downloads.wasm('contraband.wasm.gz');
  wasm.catch(() => {}); // told when the game asks for it
  const [script, data] = await Promise.all([downloads.bytes('contraband.js.gz'),
    downloads.bytes('contraband.data.gz')]);
  Module.instantiateWasm = (imports, receive) => {
    wasm.then((module) => WebAssembly.instantiate(module, imports)
      .then((instance) => receive(instance, module))).catch(failed);
    return {};
  };
  Module.getPreloadedPackage = () => data.buffer;
  const element = document.createElement('script');
  element.src = URL.createObjectURL(new Blob([script], {type: 'text/javascript'}));
  document.body.append(element);
} catch (error) {
  failed(error);
}
