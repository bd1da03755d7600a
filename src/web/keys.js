// The bytes the game reads for a key pressed on the page, as the window gives
// them: the character's code, or 0 and the PC scan code for a key that has no
// character code.

// Tab and Shift+Tab, Esc, F5, F11 and F12 are not here: they stay the
// browser's (moving between the page's controls, leaving full screen,
// reloading, the developer tools), and no screen of the game takes them.
const kCharacterKeys = {Enter: 13, Backspace: 8};

const kScanCodes = {
  ArrowUp: 0x48, ArrowDown: 0x50, ArrowLeft: 0x4b, ArrowRight: 0x4d,
  Home: 0x47, End: 0x4f, PageUp: 0x49, PageDown: 0x51, Insert: 0x52, Delete: 0x53,
  F1: 0x3b, F2: 0x3c, F3: 0x3d, F4: 0x3e, F6: 0x40, F7: 0x41, F8: 0x42, F9: 0x43, F10: 0x44,
};

// Alt+Enter is the page's, as it is the window's: full screen on and off.
export function isFullscreenToggle(event) {
  return event.altKey && event.key === 'Enter';
}

// Alt+M is the page's, as it is the window's: sound off and on. By the key's
// place, so that a layout whose Alt+M types a character still has it.
export function isMuteToggle(event) {
  return event.altKey && !event.ctrlKey && !event.metaKey && event.code === 'KeyM';
}

// Alt+S is the page's, as it is the window's: speech off and on.
export function isSpeechToggle(event) {
  return event.altKey && !event.ctrlKey && !event.metaKey && event.code === 'KeyS';
}

// Alt+V is the page's: its own voice reading the game aloud, off and on.
export function isReadAloudToggle(event) {
  return event.altKey && !event.ctrlKey && !event.metaKey && event.code === 'KeyV';
}

// The byte a character typed on a typed line sends; null for one the game
// cannot take: only plain ASCII can be typed, as the game's font and files
// know nothing else.
export function characterByte(character) {
  const code = character.charCodeAt(0);
  return character.length === 1 && code >= 32 && code <= 126 ? code : null;
}

// Nothing for a key the game does not take: a modifier alone, a dead key, or a
// shortcut with Ctrl or the system key, which stays the browser's.
export function keyBytes(event) {
  if (event.isComposing) return null;
  const altGraph = event.getModifierState ? event.getModifierState('AltGraph') : false;
  if ((event.ctrlKey || event.metaKey) && !altGraph) return null;
  if (Object.hasOwn(kCharacterKeys, event.key)) return [kCharacterKeys[event.key]];
  if (Object.hasOwn(kScanCodes, event.key)) return [0, kScanCodes[event.key]];
  const byte = characterByte(event.key);
  return byte === null ? null : [byte];
}
