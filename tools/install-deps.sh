#!/bin/sh
# Installs the Debian packages the build and the tests need, where they are missing.
# Runs apt-get directly as root and through sudo otherwise.
set -eu

# Packages that another one only recommends are named here, since the install leaves
# recommendations out: libqt6opengl6-dev, which Qt UiTools' CMake package needs, and
# libclang-rt-dev, the fuzzer and sanitizer libraries of Clang. appstream and
# desktop-file-utils validate the desktop's files; MinGW-w64, GoogleTest's sources and
# Wine build the core for Windows and run its tests. Xvfb, D-Bus, the accessibility bus
# with its Python bindings, openbox and xdotool run the check of what a screen reader
# hears (tests/access).
packages="g++ cmake ninja-build pkg-config qt6-base-dev qt6-tools-dev libqt6opengl6-dev libgl-dev
libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core clang clang-format libclang-rt-dev dpkg-dev time python3
appstream desktop-file-utils g++-mingw-w64-x86-64-posix googletest wine wine64
xvfb dbus at-spi2-core python3-pyatspi openbox xdotool"

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
else
    as_root="sudo"
fi
echo "Installing:$missing"
$as_root apt-get update -qq
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -qq --no-install-recommends $missing
