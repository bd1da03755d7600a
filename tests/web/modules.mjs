// The page's own modules, loaded as the browser loads them (the source folder
// holds no package file that would make Node take them as modules).
import fs from 'node:fs';

import {root} from './headless.mjs';

export async function pageModule(name) {
  const source = fs.readFileSync(`${root}/src/web/${name}`, 'utf8');
  return import(`data:text/javascript,${encodeURIComponent(source)}`);
}
