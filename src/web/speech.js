// What the game says, for a screen reader: a live region beside the picture
// that holds the lines of the screen on show as the game says them. A new
// screen replaces them; a line of the same screen is added below. The Speech
// button and Alt+S turn it off and on, and the choice is kept in this browser.

const kSpeechSetting = 'contraband.speech';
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
