// Built into the browser test's page only (CONTRABAND_WEB_TEST_HOOKS), after
// runtime.js: what the test reads from the page, as Module.test. The lists
// stop growing in a long game: they keep the first readings (a replay needs
// them from the start) and the last tones.
Module.test = (() => {
  const kKept = 10000;
  const readings = [];
  const started = []; // [hertz, milliseconds] of each tone the game started
  // [start, stop, handed] on the audio clock of each tone sent to the speakers,
  // handed: the audio clock's reading the page scheduled it by
  const played = [];
  const states = []; // each state the audio context took, in order
  let context = null;

  const keepLast = (list, item) => {
    list.push(item);
    if (list.length > kKept) list.shift();
  };

  // The same readings replayed to the native game draw the same prices and rank codes.
  const {tookReading, startTone} = Module.web;
  Module.web.tookReading = (seconds) => {
    if (readings.length < kKept) readings.push(seconds);
    tookReading(seconds);
  };
  Module.web.startTone = (hertz, seconds) => {
    keepLast(started, [hertz, seconds * 1000]);
    startTone(hertz, seconds);
  };

  // The audio context the page makes, and each tone it schedules on it.
  globalThis.AudioContext = class extends AudioContext {
    constructor(...options) {
      super(...options);
      context = this;
      states.push(this.state);
      this.addEventListener('statechange', () => states.push(this.state));
    }

    get currentTime() {
      this.lastReading = super.currentTime;
      return this.lastReading;
    }
  };
  const {start, stop} = OscillatorNode.prototype;
  OscillatorNode.prototype.start = function (when) {
    this.startsAt = when;
    this.handedAt = this.context.lastReading;
    return start.call(this, when);
  };
  OscillatorNode.prototype.stop = function (when) {
    keepLast(played, [this.startsAt, when, this.handedAt]);
    return stop.call(this, when);
  };

  return {
    audioState: () => (context ? context.state : 'none'),
    audioStates: () => states.slice(),
    tonesStarted: () => started.slice(),
    tonesPlayed: () => played.slice(),
    readingsTaken: () => readings.slice(),
  };
})();
