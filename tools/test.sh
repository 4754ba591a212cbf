#!/bin/sh
# Installs what is missing, builds, and runs every test: the unit tests and the
# end-to-end scenarios.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh"
"$root/tools/build.sh" "$root/build"
cd "$root/build"
ctest --output-on-failure -j2
