// How a tab's save joins the dealer file kept in the browser's storage, which
// other tabs may have saved on meanwhile (runtime.js keeps the files). The
// game only ever puts records on top of the file it has, so a save is what the
// tab added on top of the file as last kept, put on top of what is kept now.
Module.dealerMerge = (() => {
  const kLineEnd = [13, 10];

  function joined(first, second) {
    const bytes = new Uint8Array(first.length + second.length);
    bytes.set(first);
    bytes.set(second, first.length);
    return bytes;
  }

  function endsWith(bytes, end) {
    return bytes.length >= end.length &&
      end.every((byte, i) => bytes[bytes.length - end.length + i] === byte);
  }

  // What the game put on top of `kept` to make `page`; null when `page` is no
  // longer `kept` with records on top.
  function addedOnTop(page, kept) {
    if (endsWith(page, kept)) return page.subarray(0, page.length - kept.length);
    // The game ends an old last line that had no line end before adding.
    const ended = joined(kept, kLineEnd);
    if (kept.length > 0 && endsWith(page, ended)) return page.subarray(0, page.length - ended.length);
    return null;
  }

  // The file to keep: the tab's records on top of `stored`, or the tab's file
  // whole when it `replaced` the kept one or is no longer built on it.
  function merged({page, kept, stored, replaced}) {
    const added = replaced ? null : addedOnTop(page, kept);
    return added === null ? page : joined(added, stored);
  }

  return {endsWith, merged};
})();
