#!/bin/sh
# Starts Contraband in the player's game folder, where the game finds its
# pictures and keeps the player's dealers.dat, settings and screenshots.
# The game and its data files come from lib/games/contraband and share/contraband
# beside this launcher's games/ (the data from CONTRABAND_DATA_DIR when that is set).
# Nothing in the game folder is ever written through a link: a file is made
# where nothing is, or put in place of what is there.
set -eu
here=$(dirname "$(readlink -f "$0")")
game="$here/../lib/games/contraband/contraband-game"

# --help and --version are answered by the game with nothing made or copied.
# The options that take a value are skipped with it, as the game reads them.
skip=""
for argument in "$@"; do
  if [ -n "$skip" ]; then
    skip=""
    continue
  fi
  case "$argument" in
    -h | --help | --version) exec "$game" "$@" ;;
    --keys | --clock | --dump | --record | --replay | --window-scale | --volume | --scaling | --game-folder) skip=1 ;;
  esac
done

fail() {
  echo "contraband: $*" >&2
  exit 1
}

data=${CONTRABAND_DATA_DIR:-$here/../share/contraband}
[ -r "$data/misc.000" ] || fail "the game's data files are not in $data"

data_home=${XDG_DATA_HOME:-}
case "$data_home" in
  /*) ;;
  *) # relative or unset: ignored
    case "${HOME:-}" in
      /*) data_home="$HOME/.local/share" ;;
      *) fail "HOME is not set to a full path, so the game folder has no place; set HOME or XDG_DATA_HOME" ;;
    esac ;;
esac
folder="$data_home/contraband"
if ! made=$(mkdir -p "$folder" 2>&1); then
  fail "cannot make the game folder $folder: ${made##*: }"
fi
[ -d "$folder" ] && [ -w "$folder" ] || fail "cannot write in the game folder $folder"

# Copied afresh every time, so that an update of the game brings its pictures
# and the lines that describe them:
# each to a scratch name of this launcher's own, then renamed over what is there
# (a link is replaced, a read-only copy of an earlier start too).
# Only regular files: a pipe would hold the start up for ever. The others are
# named in one line, and the game says what it misses when it misses it.
not_copied=""
for file in "$data"/*.000 "$data"/*.plt "$data"/keyboxes.txt "$data"/descriptions.txt; do
  name=${file##*/}
  if [ ! -f "$file" ]; then
    if [ -e "$file" ] || [ -L "$file" ]; then not_copied="$not_copied $name"; fi
    continue
  fi
  scratch="$folder/.$name.$$"
  rm -f "$scratch"
  if ! copied=$({ cp "$file" "$scratch" && mv -fT "$scratch" "$folder/$name"; } 2>&1); then
    rm -f "$scratch"
    fail "cannot copy $name into the game folder $folder: ${copied##*: }"
  fi
done
if [ -n "$not_copied" ]; then
  echo "contraband: not copied from $data, not regular files:$not_copied" >&2
fi
# The player's dealers are never touched: an empty file is made only where
# nothing is, not even a link to nothing.
dealers="$folder/dealers.dat"
if [ ! -e "$dealers" ] && [ ! -L "$dealers" ]; then
  (set -C && : >"$dealers") 2>/dev/null || true
fi
cd "$folder"
exec "$game" "$@"
