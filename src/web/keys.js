// The bytes the game reads for a key pressed on the page, as the window gives
// them: the character's code, or 0 and the PC scan code for a key that has no
// character code.

const kCharacterKeys = {Enter: 13, Backspace: 8, Tab: 9, Escape: 27};

const kScanCodes = {
  ArrowUp: 0x48, ArrowDown: 0x50, ArrowLeft: 0x4b, ArrowRight: 0x4d,
  Home: 0x47, End: 0x4f, PageUp: 0x49, PageDown: 0x51, Insert: 0x52, Delete: 0x53,
  F1: 0x3b, F2: 0x3c, F3: 0x3d, F4: 0x3e, F5: 0x3f, F6: 0x40,
  F7: 0x41, F8: 0x42, F9: 0x43, F10: 0x44, F11: 0x85, F12: 0x86,
};

// Alt+Enter is the page's, as it is the window's: full screen on and off.
export function isFullscreenToggle(event) {
  return event.altKey && event.key === 'Enter';
}

// Nothing for a key the game does not take: a modifier alone, a dead key, or a
// shortcut with Ctrl or the system key, which stays the browser's.
export function keyBytes(event) {
  if (event.isComposing) return null;
  const altGraph = event.getModifierState ? event.getModifierState('AltGraph') : false;
  if ((event.ctrlKey || event.metaKey) && !altGraph) return null;
  if (Object.hasOwn(kCharacterKeys, event.key)) return [kCharacterKeys[event.key]];
  if (Object.hasOwn(kScanCodes, event.key)) return [0, kScanCodes[event.key]];
  // Only plain ASCII can be typed: the game's font and files know nothing else.
  if (event.key.length === 1) {
    const code = event.key.charCodeAt(0);
    if (code >= 32 && code <= 126) return [code];
  }
  return null;
}
