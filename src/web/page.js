// The page around the game: loading with its progress, the first "press a key",
// keys from the canvas, the picture's scaling, full screen, mute, the dealer
// file to download or load (with one undo), and the end of the program with a
// way to start again.
import {describeProblem, dealerFileProblem, sizeProblem} from './dealer_file.js';
import {isFullscreenToggle, keyBytes} from './keys.js';
import {Downloads, UnusableFile} from './loader.js';
import {drawScaled, kScalings, pictureSize} from './scaling.js';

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
// The game draws its own pixels here; the canvas on the page shows them scaled.
const picture = document.createElement('canvas');
picture.width = 320;
picture.height = 200;
let lastError = ''; // the last error told in the note
let lastReport = ''; // the last error the game reported
let noteTimer = null;
let undoBytes = null;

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
  if (![canvas, document.body, document.documentElement, start].includes(event.target)) return false;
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

window.addEventListener('keydown', (event) => {
  if (dismissStart(event)) event.stopImmediatePropagation();
}, {capture: true});
start.addEventListener('pointerdown', dismissStart);
canvas.addEventListener('keydown', (event) => {
  if (isFullscreenToggle(event)) {
    event.preventDefault();
    if (!event.repeat) toggleFullscreen();
    return;
  }
  const bytes = keyBytes(event);
  if (!bytes || !Module.web) return;
  event.preventDefault();
  Module.web.pressKey(bytes);
});
canvas.addEventListener('pointerdown', () => {
  canvas.focus();
  if (Module.web) Module.web.resumeAudio();
});
document.getElementById('fullscreen').addEventListener('click', toggleFullscreen);
muteButton.addEventListener('click', () => {
  setMuted(muteButton.getAttribute('aria-pressed') !== 'true');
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
