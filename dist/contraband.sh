#!/bin/sh
# Starts Contraband in the player's game folder, where the game finds its
# pictures and keeps the player's dealers.dat, settings and screenshots.
# The game and its data files come from lib/games/contraband and share/contraband
# beside this launcher's games/ (the data from CONTRABAND_DATA_DIR when that is set).
set -eu
here=$(dirname "$(readlink -f "$0")")
data=${CONTRABAND_DATA_DIR:-$here/../share/contraband}
if [ ! -r "$data/misc.000" ]; then
  echo "contraband: the game's data files are not in $data" >&2
  exit 1
fi

data_home=${XDG_DATA_HOME:-}
case "$data_home" in
  /*) ;;
  *) data_home="${HOME:?contraband: HOME is not set}/.local/share" ;;  # relative: ignored
esac
folder="$data_home/contraband"
mkdir -p "$folder"
# Copied afresh every time, so that an update of the game brings its pictures.
cp "$data"/*.000 "$data"/*.plt "$folder"/
# The player's dealers are never touched: an empty file is made only when none exists.
[ -e "$folder/dealers.dat" ] || : >"$folder/dealers.dat"
cd "$folder"
exec "$here/../lib/games/contraband/contraband-game" "$@"
