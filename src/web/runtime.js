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
  // A tone that follows none starts this long after the page hands it over:
  // the next one, handed over a little late (as on a busy machine), still
  // follows it without a gap. Well under what the ear takes for late.
  const kStartLeadSeconds = 0.02;
  const kVolume = 0.2; // the window's own: square waves peaking at a fifth of full scale
  // The audio rests this long after the last tone: a running audio context
  // costs a little of a core all the time.
  const kRestSeconds = 1;

  const keys = [];
  // Presses on the picture not yet taken by a wait, as y * 320 + x.
  const presses = [];
  // The wait on, as the game declared it: its kind ('none', 'keys', 'any-key',
  // 'typed-number', 'typed-text'), its keys [{key, label}] (key: the byte it sends) and
  // the boxes on the picture that send them [{key, x1, y1, x2, y2}].
  let wait = {kind: 'none', keys: [], boxes: []};
  let declaring = wait;
  let wakeUp = null;
  let firstPicture = false;

  const now = () => performance.now() / 1000;

  // ---- Tones ----
  // The game's timing runs on the page's clock, whether or not sound plays: a
  // browser keeps audio suspended until the first key, and a muted page still
  // waits for its tones.
  const tones = {
    endsAt: 0,
    context: null,
    gain: null,
    audioEndsAt: 0, // on the audio clock: where the last scheduled tone stops
    muted: false,
    resting: false, // suspended by the page, not by the browser
    waking: false, // resumed by the page, and not running yet
    restTimer: null,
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
    if (tones.resting) return;
    if (tones.context.state === 'suspended') wake(tones.context);
    // Before the first tone too, the audio rests when no tone comes.
    restAfterTones();
  }

  // Tones handed over while the audio comes back sound once it is back.
  function wake(context) {
    tones.resting = false;
    tones.waking = true;
    context.resume().finally(() => {
      tones.waking = false;
    });
  }

  // Suspends the audio once a second has passed with no tone.
  function restAfterTones() {
    clearTimeout(tones.restTimer);
    const context = tones.context;
    const wait = Math.max(0, tones.audioEndsAt - context.currentTime) + kRestSeconds;
    tones.restTimer = setTimeout(() => {
      if (context.currentTime < tones.audioEndsAt + kRestSeconds - 0.01) {
        restAfterTones();
        return;
      }
      tones.resting = true;
      context.suspend();
    }, wait * 1000);
  }

  // One tone after another, as one tone generator plays them: a tone starts
  // exactly where the one before it stops, if that one is still to sound.
  // A resting context takes the tone at once: it sounds as soon as the audio
  // is back, a few milliseconds.
  function play(hertz, seconds) {
    const context = tones.context;
    if (!context || hertz <= 0 || seconds <= 0) return;
    if (tones.resting) {
      wake(context);
    } else if (context.state !== 'running' && !tones.waking) {
      return;
    }
    const now = context.currentTime;
    const at = tones.audioEndsAt > now ? tones.audioEndsAt : now + kStartLeadSeconds;
    const oscillator = new OscillatorNode(context, {type: 'square', frequency: hertz});
    oscillator.connect(tones.gain);
    oscillator.start(at);
    oscillator.stop(at + seconds);
    tones.audioEndsAt = at + seconds;
    restAfterTones();
  }

  function tonesLeft() {
    return Math.max(0, tones.endsAt - now());
  }

  // ---- The dealer file in the browser's storage ----
  // Every tab of the site plays on its own copy of the stored file. A save is
  // merged with what is stored now (dealer_merge.js), read again under the
  // browser's lock, so that no tab's dealer is lost.
  const kLockName = 'contraband-dealers';
  const storage = {
    problem: null, // why the file cannot be kept, when it cannot
    keptAs: null, // the signature of the page's file as last stored or read
    kept: new Uint8Array(0), // the bytes last stored or read
    replaced: false, // the page's file replaces the stored one, whatever it holds
    queue: Promise.resolve(),
    failSync: null, // fails the sync going on
    channel: typeof BroadcastChannel === 'function' ? new BroadcastChannel(kLockName) : null,
  };

  function syncStore(populate) {
    return new Promise((resolve, reject) => {
      storage.failSync = reject;
      FS.syncfs(populate, (error) => (error ? reject(error) : resolve()));
    });
  }

  // The database behind the stored folder. A write that the browser has no
  // room for aborts its transaction without an error event, which IDBFS waits
  // for in vain: the abort, which reaches the database, fails the sync.
  function openDatabase() {
    return new Promise((resolve, reject) => IDBFS.getDB(kStoreFolder, (error, database) => {
      if (error || !database) {
        reject(error || new Error('IndexedDB cannot be opened'));
        return;
      }
      database.addEventListener('abort', (event) =>
        storage.failSync(event.target.error || new Error('the browser gave up the write')));
      resolve(database);
    }));
  }

  // Why the file cannot be kept, in the player's words: `what` it means, and
  // the browser's error.
  function storeProblem(what, error) {
    if (error && error.name === 'QuotaExceededError') {
      return 'This browser has no room to keep the dealer file: what this page saves lasts ' +
        'only as long as the page. Press Download dealers.dat to keep your dealers.';
    }
    return `${what}: ${error}`;
  }

  function exists(path) {
    return FS.analyzePath(path).exists;
  }

  // Changes whenever the game writes the file or the page replaces it.
  function signature() {
    if (!exists(kDealerFile)) return null;
    const stat = FS.stat(kDealerFile);
    return `${stat.ino}:${stat.mtime.getTime()}:${stat.size}`;
  }

  function withLock(work) {
    if (navigator.locks) return navigator.locks.request(kLockName, work);
    return work(); // a page without a secure origin has no locks
  }

  function readStored() {
    return exists(kStoredFile) ? FS.readFile(kStoredFile) : new Uint8Array(0);
  }

  // Makes `bytes` the page's file (writing it only when it differs) and the
  // file as last kept.
  function keep(bytes) {
    const page = FS.readFile(kDealerFile);
    if (page.length !== bytes.length || !Module.dealerMerge.endsWith(page, bytes)) {
      FS.writeFile(kDealerFile, bytes);
    }
    storage.kept = bytes;
    storage.keptAs = signature();
  }

  // Brings the page's file and the stored one together, in one queue, one tab
  // at a time. The game may write its file whenever this waits, so the page's
  // file is read and written with no wait between. A store that fails is told
  // once, and the game goes on with its dealers in the page alone.
  function synchronize() {
    storage.queue = storage.queue.then(() => withLock(async () => {
      if (storage.problem) {
        storage.keptAs = signature();
        return;
      }
      try {
        await syncStore(true);
        const stored = readStored();
        if (signature() === storage.keptAs) {
          keep(stored);
          return;
        }
        const saved = !storage.replaced;
        const merged = Module.dealerMerge.merged({page: FS.readFile(kDealerFile), kept: storage.kept,
          stored, replaced: storage.replaced});
        storage.replaced = false;
        FS.writeFile(kStoredFile, merged);
        keep(merged);
        await syncStore(false);
        if (storage.channel) storage.channel.postMessage('stored');
        if (saved && Module.onGameSaved) Module.onGameSaved();
      } catch (error) {
        storage.problem = String(error);
        storage.keptAs = signature();
        err(`contraband: ${storeProblem('dealers.dat cannot be kept in this browser', error)}`);
      }
    }));
    return storage.queue;
  }

  // The stored file is read first: a file the page loads meanwhile waits.
  function openStorage() {
    storage.queue = storage.queue.then(readStorage);
    return storage.queue;
  }

  async function readStorage() {
    let problem = null;
    try {
      FS.mkdir(kStoreFolder);
      FS.mount(IDBFS, {}, kStoreFolder);
    } catch (error) {
      problem = error;
    }
    // The first visit starts with an empty dealer file, as a new game folder does.
    FS.writeFile(kDealerFile, new Uint8Array(0));
    storage.keptAs = signature();
    if (!problem) {
      try {
        await openDatabase();
        await syncStore(true);
        keep(readStored());
      } catch (error) {
        problem = error;
      }
    }
    if (problem) {
      storage.problem = String(problem);
      err(`contraband: ${storeProblem('dealers.dat lasts only as long as this page', problem)}`);
    }
    // Another tab's save shows here at once: a dealer made there logs in here.
    if (storage.channel) storage.channel.onmessage = () => synchronize();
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
      // The moment the first picture shows (performance timeline).
      if (!firstPicture && bytes.some((value, i) => value !== 0 && i % 4 !== 3)) {
        firstPicture = true;
        performance.mark('contraband-first-picture');
      }
      if (Module.onPresent) Module.onPresent();
    },
    takeKey() {
      return keys.length > 0 ? keys.shift() : -1;
    },
    discardKeys() {
      keys.length = 0;
      presses.length = 0;
    },
    keysWaiting() {
      return keys.length;
    },
    pushKey(key) {
      keys.push(key);
    },
    takePress() {
      return presses.length > 0 ? presses.shift() : -1;
    },
    declareWait(kind) {
      declaring = {kind, keys: [], boxes: []};
    },
    declareKey(key, label) {
      declaring.keys.push({key, label});
    },
    declareBox(key, x1, y1, x2, y2) {
      declaring.boxes.push({key, x1, y1, x2, y2});
    },
    declared() {
      wait = declaring;
      if (Module.onWait) Module.onWait(wait);
    },
    startTone(hertz, seconds) {
      tones.endsAt = Math.max(now(), tones.endsAt) + seconds;
      play(hertz, seconds);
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
    // Told every time of day the game reads: only the browser test's build
    // keeps them (test_hooks.js).
    tookReading() {},
    openStorage,
    dealerFileChanged() {
      const kept = signature();
      return kept !== null && kept !== storage.keptAs;
    },
    storeDealerFile: synchronize,
    async ended(report) {
      await synchronize();
      if (Module.onGameEnd) Module.onGameEnd(report);
    },

    // ---- for the page ----
    pressKey(bytes) {
      resumeAudio();
      keys.push(...bytes);
      if (wakeUp) wakeUp();
    },
    // A press at (x, y) of the 320x200 picture: the game makes it a key.
    pressAt(x, y) {
      resumeAudio();
      presses.push(Math.floor(y) * 320 + Math.floor(x));
      if (wakeUp) wakeUp();
    },
    wait() {
      return wait;
    },
    resumeAudio,
    setMuted(muted) {
      tones.muted = muted;
      if (tones.gain) tones.gain.gain.value = muted ? 0 : kVolume;
    },
    dealerFile() {
      return FS.readFile(kDealerFile);
    },
    // Puts a dealer file from elsewhere in place of the page's and the
    // stored one.
    async replaceDealerFile(bytes) {
      await storage.queue;
      FS.writeFile(kDealerFile, bytes);
      storage.replaced = true;
      await synchronize();
    },
  };
})();
