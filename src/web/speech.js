// What the game says, two ways. For a screen reader: a live region beside the
// picture that holds the lines of the screen on show as the game says them. A
// new screen replaces them; a line of the same screen is added below. The
// Speech button and Alt+S turn it off and on. For a player without one: the
// browser's own voice, which the Read aloud switch and Alt+V turn on and off.
// Both choices are kept in this browser.

const kSpeechSetting = 'contraband.speech';
const kReadAloudSetting = 'contraband.read-aloud';
// A screen says a few dozen lines; a long stay on one (typing, F1 again and
// again) drops its oldest.
const kMostLines = 200;

export class LiveSpeech {
  constructor(region, button, storage) {
    this.region = region;
    this.button = button;
    this.storage = storage;
    this.on = storage.getItem(kSpeechSetting) !== '0';
    this.showSwitch();
  }

  say(text, interrupt) {
    if (this.on) this.add(text, interrupt);
  }

  toggle() {
    this.on = !this.on;
    this.storage.setItem(kSpeechSetting, this.on ? '1' : '0');
    this.showSwitch();
    this.add(this.on ? 'Speech on. F1 says the screen again.' : 'Speech off.', true);
  }

  showSwitch() {
    this.button.setAttribute('aria-pressed', String(this.on));
  }

  add(text, interrupt) {
    const line = document.createElement('p');
    line.textContent = text;
    if (interrupt) {
      this.region.replaceChildren(line);
      return;
    }
    this.region.append(line);
    if (this.region.childElementCount > kMostLines) this.region.firstElementChild.remove();
  }
}

// The browser's voice says each line in turn; a new screen cancels what it is
// still saying of the one before. Off unless the player turns it on.
export class ReadAloud {
  constructor(button, storage, synthesis) {
    this.button = button;
    this.storage = storage;
    this.synthesis = synthesis;
    this.on = Boolean(synthesis) && storage.getItem(kReadAloudSetting) === '1';
    if (!synthesis) {
      button.disabled = true;
      button.title = 'This browser has no voice of its own to read the game aloud';
    }
    this.showSwitch();
  }

  say(text, interrupt) {
    if (!this.on) return;
    if (interrupt) this.synthesis.cancel();
    this.synthesis.speak(new SpeechSynthesisUtterance(text));
  }

  toggle() {
    if (!this.synthesis) return;
    this.on = !this.on;
    this.storage.setItem(kReadAloudSetting, this.on ? '1' : '0');
    this.showSwitch();
    this.synthesis.cancel();
    // Said aloud either way: the player turned the voice off, and hears that it is.
    this.synthesis.speak(new SpeechSynthesisUtterance(this.on ?
      'Read aloud on. F1 says the screen again.' : 'Read aloud off.'));
  }

  showSwitch() {
    this.button.setAttribute('aria-pressed', String(this.on));
  }
}
