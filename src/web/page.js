// The page around the game: keys from the canvas, full screen, mute, the dealer
// file to download or load, and the end of the program with a way to start again.
import {isFullscreenToggle, keyBytes} from './keys.js';

const kMutedSetting = 'contraband.muted';
const kLargestDealerFile = 1 << 20; // a dealer file holds a line per dealer

const canvas = document.getElementById('screen');
const stage = document.getElementById('stage');
const note = document.getElementById('note');
const muteButton = document.getElementById('mute');
const downloadButton = document.getElementById('download');
const uploadButton = document.getElementById('upload');
const uploadFile = document.getElementById('upload-file');
let lastError = '';

function say(text) {
  note.textContent = text;
}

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

function showEnd(report) {
  const end = document.getElementById('end');
  document.getElementById('end-text').textContent =
    report ? `The game stopped: ${lastError || report}` : 'The game has ended.';
  end.hidden = false;
  document.getElementById('restart').focus();
}

function downloadDealers() {
  const url = URL.createObjectURL(new Blob([Module.web.dealerFile()], {type: 'text/plain'}));
  const link = document.createElement('a');
  link.href = url;
  link.download = 'dealers.dat';
  link.click();
  setTimeout(() => URL.revokeObjectURL(url), 0);
  canvas.focus();
}

// The dealers kept here are replaced only when the player says so.
async function loadDealers(file) {
  if (file.size > kLargestDealerFile) {
    say(`${file.name} is too large for a dealer file.`);
    return;
  }
  const kept = Module.web.dealerFile().length > 0;
  if (kept && !confirm(`Replace the dealers kept in this browser by those in ${file.name}?`)) {
    return;
  }
  await Module.web.replaceDealerFile(new Uint8Array(await file.arrayBuffer()));
  say(`Dealers loaded from ${file.name}.`);
}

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
uploadFile.addEventListener('change', async () => {
  const [file] = uploadFile.files;
  uploadFile.value = '';
  if (file) await loadDealers(file).catch((error) => say(`Cannot load ${file.name}: ${error}`));
  canvas.focus();
});
document.getElementById('restart').addEventListener('click', () => location.reload());

window.Module = {
  canvas,
  print: (text) => console.log(text),
  printErr: (text) => {
    console.error(text);
    lastError = text.replace(/^contraband: /, '');
    say(lastError);
  },
  onRuntimeInitialized: () => {
    say('');
    setMuted(localStorage.getItem(kMutedSetting) === '1');
    downloadButton.disabled = false;
    uploadButton.disabled = false;
  },
  onGameEnd: showEnd,
  onAbort: (what) => showEnd(String(what || 'a fault in the program')),
};

say('Loading…');
canvas.focus();
const script = document.createElement('script');
script.src = 'contraband.js';
script.onerror = () => say('The game could not be loaded: contraband.js is missing.');
document.body.append(script);
