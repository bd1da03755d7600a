// The page's scripts and the browser tests, checked with ESLint's recommended
// rules (scripts/lint-web runs it from the top of the project).
import js from "@eslint/js";
import globals from "globals";

// What Emscripten's runtime gives the scripts it wraps, and the page code that
// the tests run inside the browser.
const emscripten = { Module: "writable", FS: "readonly", IDBFS: "readonly", HEAPU8: "readonly", err: "readonly" };

export default [
  // The service worker is a template: it is JavaScript only once the build fills it in.
  { ignores: ["build*/**", "**/node_modules/**", "src/web/sw.js"] },
  js.configs.recommended,
  {
    files: ["src/web/**/*.js"],
    languageOptions: { sourceType: "module", globals: { ...globals.browser, Module: "writable" } },
  },
  {
    files: ["src/web/runtime.js", "src/web/dealer_merge.js"],
    languageOptions: { sourceType: "script", globals: { ...globals.browser, ...emscripten } },
  },
  {
    files: ["tests/web/**/*.mjs"],
    languageOptions: { sourceType: "module", globals: { ...globals.node, ...globals.browser, ...emscripten } },
  },
];
