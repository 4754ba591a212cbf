#!/bin/sh
# Renders the picture of every window for the user guide from the real program:
# each docs/scenarios/<WINDOW>.scn runs with tq-screenshot in a fresh game folder made
# from data/ and data/example/, and the window it is named after is kept as
# <OUT>/<WINDOW>.png. Run it again whenever a window changes, so the pictures never go
# stale.
#
#   docs/screenshots.sh [BUILD_DIR [OUT_DIR [SCALE]]]
#
# BUILD_DIR is where tq-screenshot and TQ.DAT were built (build/ by default), OUT_DIR
# where the pictures go (docs/images/ by default), SCALE the scaling they are rendered
# at (1 by default; 2 shows the windows as on a screen at 200%). It exits 1 when a
# scenario fails or does not leave its window on the screen.
set -eu

docs=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$docs")
build_dir=${1:-$source_dir/build}
out_dir=${2:-$docs/images}
scale=${3:-1}

build_dir=$(cd "$build_dir" && pwd)
screenshot=$build_dir/tq-screenshot
if [ ! -x "$screenshot" ]; then
    echo "$screenshot is missing: build the program first" >&2
    exit 1
fi
mkdir -p "$out_dir"
out_dir=$(cd "$out_dir" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
for scenario in "$docs"/scenarios/*.scn; do
    window=$(basename "$scenario" .scn)
    # A game folder of its own for each scenario: the shipped tables and info.dat, the
    # example roster and warrior files, and the resource file of this build.
    game=$work/$window/game
    mkdir -p "$game"
    cp "$source_dir"/data/*.dat "$game"/
    cp -R "$source_dir"/data/example/. "$game"/
    cp "$build_dir"/TQ.DAT "$game"/
    if ! (cd "$game" && "$screenshot" "$scenario" "$work/$window/pictures" "$scale"); then
        echo "$scenario: the scenario failed" >&2
        failures=$((failures + 1))
    elif [ ! -f "$work/$window/pictures/$window.png" ]; then
        echo "$scenario: $window is not on the screen at the end" >&2
        failures=$((failures + 1))
    else
        cp "$work/$window/pictures/$window.png" "$out_dir/$window.png"
    fi
done
[ "$failures" -eq 0 ]
