#!/bin/sh
# Installs what is missing, builds, prepares a game folder with the shipped data and
# starts the program in it. The folder is the one given, or game/ in the checkout.
# Nothing the player already has there is replaced or added to: the game tables and
# info.dat are copied only where missing, the example roster only when there is no
# roster file, the example warrior files only when there is no warriors folder.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh"
"$root/tools/build.sh" "$root/build-release" Release
game="${1:-$root/game}"
mkdir -p "$game"
for file in stats.dat formulas.dat quicknes.dat stylesk.dat info.dat; do
    [ -e "$game/$file" ] || cp "$root/data/$file" "$game/$file"
done
[ -e "$game/tqd.dat" ] || cp "$root/data/example/tqd.dat" "$game/tqd.dat"
[ -e "$game/warriors" ] || cp -r "$root/data/example/warriors" "$game/warriors"
cd "$game"
exec "$root/build-release/tq"
