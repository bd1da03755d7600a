// The browser's half of the game's backend (web_platform.cpp calls it): the
// canvas, the key queue, square-wave tones through WebAudio, the waits, and the
// dealer file kept in the browser's storage. The page's controls (page.js) use
// the methods marked "for the page".
Module.web = (() => {
  const kGameFolder = '/game';
  const kDealerFile = kGameFolder + '/dealers.dat';
  // A folder in IndexedDB that holds nothing but a copy of the dealer file: the
  // data files stay out of the browser's storage.
  const kStoreFolder = '/dealers';
  const kStoredFile = kStoreFolder + '/dealers.dat';
  // The game hears that tones have ended this much early, so the next tone is
  // scheduled before the last one stops and follows it without a gap.
  const kToneLeadSeconds = 0.05;
  const kVolume = 0.2; // the window's own: square waves peaking at a fifth of full scale

  const keys = [];
  let wakeUp = null;
  const readings = [];

  const now = () => performance.now() / 1000;

  // ---- Tones ----
  // The game's timing runs on the page's clock, whether or not sound plays: a
  // browser keeps audio suspended until the first key, and a muted page still
  // waits for its tones.
  const tones = {
    endsAt: 0,
    started: [], // [hertz, milliseconds] of every tone, for the browser test
    context: null,
    gain: null,
    audioEndsAt: 0, // on the audio clock: where the last scheduled tone stops
    played: [], // [start, stop] on the audio clock of every tone sent to the speakers
    muted: false,
  };

  function resumeAudio() {
    if (!tones.context) {
      try {
        tones.context = new AudioContext();
        tones.gain = new GainNode(tones.context, {gain: tones.muted ? 0 : kVolume});
        tones.gain.connect(tones.context.destination);
        // The browser builds its square wave on first use, which takes long
        // enough to make the game late for the tone after: build it now.
        new OscillatorNode(tones.context, {type: 'square'});
      } catch (error) {
        err(`contraband: no sound in this browser: ${error}`);
        tones.context = null;
        return;
      }
    }
    if (tones.context.state === 'suspended') tones.context.resume();
  }

  // `follows`: the tone starts exactly where the one before ends.
  function play(hertz, delay, seconds, follows) {
    const context = tones.context;
    if (!context || context.state !== 'running' || hertz <= 0 || seconds <= 0) return;
    let at = context.currentTime + delay;
    if (follows && tones.audioEndsAt > context.currentTime) at = tones.audioEndsAt;
    const oscillator = new OscillatorNode(context, {type: 'square', frequency: hertz});
    oscillator.connect(tones.gain);
    oscillator.start(at);
    oscillator.stop(at + seconds);
    tones.audioEndsAt = at + seconds;
    tones.played.push([at, at + seconds]);
  }

  function tonesLeft() {
    return Math.max(0, tones.endsAt - now());
  }

  // ---- The dealer file in the browser's storage ----
  const storage = {
    problem: null, // why the file cannot be kept, when it cannot
    keptAs: null, // the signature of the file as last stored
    queue: Promise.resolve(),
  };

  function syncStore(populate) {
    return new Promise((resolve, reject) =>
      FS.syncfs(populate, (error) => (error ? reject(error) : resolve())));
  }

  function exists(path) {
    return FS.analyzePath(path).exists;
  }

  // Changes whenever the game writes the file or replaces it by another.
  function signature() {
    if (!exists(kDealerFile)) return null;
    const stat = FS.stat(kDealerFile);
    return `${stat.ino}:${stat.mtime.getTime()}:${stat.size}`;
  }

  // One store at a time, in order. A store that fails is told once, and the
  // game goes on with its dealers in the page alone.
  function store() {
    storage.queue = storage.queue.then(async () => {
      const kept = signature();
      if (kept === null || kept === storage.keptAs) return;
      storage.keptAs = kept;
      if (storage.problem) return;
      try {
        FS.writeFile(kStoredFile, FS.readFile(kDealerFile));
        await syncStore(false);
      } catch (error) {
        storage.problem = String(error);
        err(`contraband: dealers.dat cannot be kept in this browser: ${error}`);
      }
    });
    return storage.queue;
  }

  async function openStorage() {
    let stored = null;
    try {
      FS.mkdir(kStoreFolder);
      FS.mount(IDBFS, {}, kStoreFolder);
      await syncStore(true);
      if (exists(kStoredFile)) stored = FS.readFile(kStoredFile);
    } catch (error) {
      storage.problem = String(error);
      err(`contraband: dealers.dat lasts only as long as this page: ${error}`);
    }
    // The first visit starts with an empty dealer file, as a new game folder does.
    FS.writeFile(kDealerFile, stored || new Uint8Array(0));
    if (stored) storage.keptAs = signature();
    await store();
  }

  return {
    // ---- for the game ----
    present(rgba, width, height) {
      const canvas = Module.canvas;
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
      const bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
      canvas.getContext('2d').putImageData(new ImageData(bytes, width, height), 0, 0);
    },
    takeKey() {
      return keys.length > 0 ? keys.shift() : -1;
    },
    discardKeys() {
      keys.length = 0;
    },
    startTone(hertz, seconds) {
      const at = now();
      const start = Math.max(at, tones.endsAt);
      const follows = start === tones.endsAt;
      tones.endsAt = start + seconds;
      tones.started.push([hertz, seconds * 1000]);
      play(hertz, start - at, seconds, follows);
    },
    toneSecondsLeft() {
      return Math.max(0, tonesLeft() - kToneLeadSeconds);
    },
    // Sleeps until a key is pressed, the tones playing now end, or `seconds` pass.
    sleep(seconds) {
      return new Promise((resolve) => {
        const timers = [];
        const done = () => {
          timers.forEach(clearTimeout);
          wakeUp = null;
          resolve();
        };
        wakeUp = done;
        timers.push(setTimeout(done, seconds * 1000));
        const left = tonesLeft();
        if (left > 0) timers.push(setTimeout(done, left * 1000));
      });
    },
    // Every time of day the game read, for the browser test: the same readings
    // replayed to the native game draw the same prices and rank codes.
    tookReading(seconds) {
      readings.push(seconds);
    },
    openStorage,
    dealerFileChanged() {
      const kept = signature();
      return kept !== null && kept !== storage.keptAs;
    },
    storeDealerFile: store,
    async ended(report) {
      await store();
      if (Module.onGameEnd) Module.onGameEnd(report);
    },

    // ---- for the page ----
    pressKey(bytes) {
      resumeAudio();
      keys.push(...bytes);
      if (wakeUp) wakeUp();
    },
    resumeAudio,
    setMuted(muted) {
      tones.muted = muted;
      if (tones.gain) tones.gain.gain.value = muted ? 0 : kVolume;
    },
    audioState() {
      return tones.context ? tones.context.state : 'none';
    },
    tonesStarted() {
      return tones.started.slice();
    },
    tonesPlayed() {
      return tones.played.slice();
    },
    readingsTaken() {
      return readings.slice();
    },
    dealerFile() {
      return FS.readFile(kDealerFile);
    },
    // Puts a dealer file from elsewhere in place of the page's, and keeps it.
    async replaceDealerFile(bytes) {
      FS.writeFile(kDealerFile, bytes);
      await store();
    },
  };
})();
