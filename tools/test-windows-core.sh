#!/bin/sh
# Builds the core, everything that needs no window, for 64-bit Windows with MinGW-w64
# (cmake/mingw-w64.cmake, TQ_CORE_ONLY) and runs its unit tests under Wine. The build
# folder is the one given, or build-windows in the checkout. Wine works in a prefix of
# its own made for this run in a temporary folder and removed after it, so no run
# depends on another or on the user's own ~/.wine.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-windows}"

WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/tq-wine.XXXXXX")"
export WINEPREFIX
# No notes of Wine's own, and no offer to install its .NET and HTML engines.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
finish() {
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}
trap finish EXIT
trap 'exit 130' INT TERM

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTQ_CORE_ONLY=ON \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" > "$build.configure.log" 2>&1 ||
    { cat "$build.configure.log"; exit 1; }
cmake --build "$build"
# Wine's first start makes the prefix; done once here, before the tests run side by side.
wineboot --init > /dev/null 2>&1 || true
(cd "$build" && ctest --output-on-failure -j2)
