// The page's own modules, loaded as the browser loads them (the source folder
// holds no package file that would make Node take them as modules).
import fs from 'node:fs';

import {root} from './headless.mjs';

const source = (name) => fs.readFileSync(`${root}/src/web/${name}`, 'utf8');

export async function pageModule(name) {
  return import(`data:text/javascript,${encodeURIComponent(source(name))}`);
}

// A part of the game's runtime, which the build puts before the game's own
// script: run on a Module of its own, which it gives back.
export function runtimePart(name) {
  const Module = {};
  new Function('Module', source(name))(Module);
  return Module;
}
