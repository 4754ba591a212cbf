#!/bin/sh
# Configures and builds into the folder given (build when absent) with the build type
# given (Debug when absent); further arguments go to cmake.
set -eu
cd "$(dirname "$0")/.."
dir="${1:-build}"
type="${2:-Debug}"
[ $# -gt 0 ] && shift
[ $# -gt 0 ] && shift
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" > "$dir.configure.log" 2>&1 ||
    { cat "$dir.configure.log"; exit 1; }
cmake --build "$dir"
