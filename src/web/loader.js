// Downloads the game's files at once, side by side, counting the bytes as they
// come; the large ones are shipped gzip-compressed (any static host serves them
// as they are) and unpacked as they arrive, the WebAssembly compiled as it
// arrives too. A host that unpacked them on the way is fine: only bytes that
// start as gzip does are unpacked.

// Raised for a file the page cannot have or use: the player is told which, and why.
export class UnusableFile extends Error {
  constructor(name, why) {
    super(`${name} ${why}`);
    this.fileName = name;
  }
}

function isGzip(bytes) {
  return bytes.length >= 2 && bytes[0] === 0x1f && bytes[1] === 0x8b;
}

// The downloads of `names`, all started at once; `progress(loaded, total)` is
// told the bytes so far (total is null until every file's size is known).
export class Downloads {
  constructor(names, progress) {
    this.loaded = new Map();
    this.sizes = new Map();
    this.progress = progress;
    this.count = names.length;
    this.bodies = new Map(names.map((name) => [name, this.#body(name)]));
  }

  // The file's unpacked bytes.
  async bytes(name) {
    return new Uint8Array(await new Response(await this.bodies.get(name)).arrayBuffer());
  }

  // The file compiled as WebAssembly while it comes.
  async wasm(name) {
    const body = await this.bodies.get(name);
    return WebAssembly.compileStreaming(new Response(body,
      {headers: {'Content-Type': 'application/wasm'}}));
  }

  #tell() {
    const sum = (values) => [...values].reduce((a, b) => a + b, 0);
    const total = this.sizes.size === this.count ? sum(this.sizes.values()) : null;
    this.progress(sum(this.loaded.values()), total);
  }

  async #body(name) {
    let response;
    try {
      response = await fetch(name);
    } catch {
      throw new UnusableFile(name, 'could not be downloaded: check the connection and reload the page.');
    }
    if (!response.ok) {
      throw new UnusableFile(name, `is missing from the page's folder on the web server (${response.status}).`);
    }
    this.sizes.set(name, Number(response.headers.get('Content-Length')) || 0);
    this.loaded.set(name, 0);
    const reader = response.body.getReader();
    const next = async () => {
      const chunk = await reader.read();
      if (!chunk.done) {
        this.loaded.set(name, this.loaded.get(name) + chunk.value.length);
        this.#tell();
      }
      return chunk;
    };
    const first = await next();
    const stream = new ReadableStream({
      start(controller) {
        if (first.done) controller.close();
        else controller.enqueue(first.value);
      },
      async pull(controller) {
        const {done, value} = await next();
        if (done) controller.close();
        else controller.enqueue(value);
      },
    });
    if (first.done || !isGzip(first.value)) return stream;
    if (typeof DecompressionStream !== 'function') {
      throw new UnusableFile(name, 'cannot be unpacked by this browser: a current browser is needed.');
    }
    return stream.pipeThrough(new DecompressionStream('gzip'));
  }
}
