#!/bin/sh
# Installs the Debian packages the build and the tests need, where they are missing.
# Runs apt-get directly as root and through sudo otherwise.
set -eu

# Packages that another one only recommends are named here, since the install leaves
# recommendations out: libqt6opengl6-dev, which Qt UiTools' CMake package needs, and
# libclang-rt-dev, the fuzzer and sanitizer libraries of Clang.
packages="g++ cmake ninja-build pkg-config qt6-base-dev qt6-tools-dev libqt6opengl6-dev libgl-dev
libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core clang clang-format libclang-rt-dev dpkg-dev time python3"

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
