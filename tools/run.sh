#!/bin/sh
# Installs what is missing, builds, prepares a game folder with the shipped data and
# starts the program in it. The folder is the one given, or game/ in the checkout.
# Nothing the player already has there is replaced or added to (see tq-launch).
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh"
"$root/tools/build.sh" "$root/build-play" Release -DTQ_TESTS=OFF -DTQ_BENCH=OFF
TQ_DATA="$root/data" TQ_PROGRAM="$root/build-play/tq" \
    exec "$root/packaging/tq-launch" "${1:-$root/game}"
