#!/bin/sh
# Proves the README's quick start on a fresh machine: builds a minimal Debian 12 root
# (debootstrap --variant=minbase bookworm, from Debian's archive), clones the committed
# HEAD of this repository into it, runs the test command there (tools/test.sh), then the
# run command (tools/run.sh) off-screen until the main window is up. One line says which
# step failed, and the exit status is 1; the logs of the run stay where that line says.
#
#   tools/check-fresh-machine.sh
#
# Needs root (it asks sudo otherwise), debootstrap (installed when missing) and the
# network to the archive. Between runs on one machine it keeps, outside the repository:
#   $TQ_FRESH_CACHE (/var/cache/tq-fresh-machine)
#     bookworm-minbase.tar.gz   the freshly bootstrapped root, rebuilt after 30 days
#     archives/                 the .deb files the install step downloaded, so a second
#                               run installs the same packages without fetching them
#     ccache/                   the compiler cache of the root's builds: a later run
#                               compiles only what changed (TQ_FRESH_CCACHE=0: no cache)
# TQ_FRESH_MIRROR and TQ_FRESH_SECURITY name other mirrors of the archive.
set -u

repo="$(cd "$(dirname "$0")/.." && pwd)"
mirror="${TQ_FRESH_MIRROR:-http://deb.debian.org/debian}"
security="${TQ_FRESH_SECURITY:-http://deb.debian.org/debian-security}"
cache="${TQ_FRESH_CACHE:-/var/cache/tq-fresh-machine}"
base="$cache/bookworm-minbase.tar.gz"

if [ "$(id -u)" -ne 0 ]; then
    exec sudo -E "$0" "$@"
fi

say() { echo "fresh machine: $*"; }
# The run's folder: the root, and the logs beside it (kept when a step fails).
work=""
root=""
mounted=""
passed=""

unmount_all() {
    # Last mounted first; a busy mount is detached lazily so it never outlives the run.
    for point in $mounted; do
        umount "$point" 2>/dev/null || umount -l "$point" 2>/dev/null
    done
    mounted=""
}

cleanup() {
    unmount_all
    [ -n "$root" ] || return 0
    # Never remove the root while anything is still mounted under it (/dev above all).
    if grep -q " $root/" /proc/self/mounts; then
        say "left $root in place: something is still mounted under it"
        return 0
    fi
    rm -rf "$root"
    [ -z "$passed" ] || rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() { # what failed, its log
    say "failed: $1 (log: $2)"
    exit 1
}

mount_in_root() { # type-or-bind source point
    mkdir -p "$root/$3"
    if [ "$1" = bind ]; then
        mount --bind "$2" "$root/$3" || return 1
    else
        mount -t "$1" "$2" "$root/$3" || return 1
    fi
    mounted="$root/$3 $mounted"
}

# Runs the command by sh in the clone, as root with a clean environment; with
# in_root_exec=exec the calling (sub)shell becomes the command.
in_root_exec=""
in_root() {
    $in_root_exec chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        $compiler_cache \
        ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
        ${QT_QPA_PLATFORM:+QT_QPA_PLATFORM=$QT_QPA_PLATFORM} \
        sh -c "cd /root/tq && exec $1"
}

if ! command -v debootstrap > /dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap \
        > /dev/null 2>&1 || { say "debootstrap is missing and could not be installed"; exit 1; }
fi
if ! wget -q --spider --timeout=20 --tries=2 "$mirror/dists/bookworm/Release"; then
    say "no network to the Debian archive at $mirror"
    exit 1
fi

head="$(git -C "$repo" rev-parse HEAD)" || { say "$repo is not a git checkout"; exit 1; }
mkdir -p "$cache/archives" "$cache/ccache"
# One check at a time shares the cache: a second waits for the first.
exec 9> "$cache/lock"
if ! flock -n 9; then
    say "waiting for the check already running on this machine"
    flock 9
fi
work="$(mktemp -d /var/tmp/tq-fresh-machine.XXXXXX)"
root="$work/root"
mkdir "$root"

# The base root: made once and kept as a tarball, made anew when a month old.
if [ -n "$(find "$base" -mtime -30 2>/dev/null)" ]; then
    tar -C "$root" -xzf "$base" || fail "unpacking the cached root $base" "$work"
else
    debootstrap --variant=minbase bookworm "$root" "$mirror" > "$work/debootstrap.log" 2>&1 ||
        fail "debootstrap" "$work/debootstrap.log"
    cat > "$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
EOF
    rm -f "$root"/var/cache/apt/archives/*.deb
    tar -C "$root" -czf "$base.part" . && mv "$base.part" "$base" ||
        fail "keeping the root in $base" "$work"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"

mount_in_root proc proc proc && mount_in_root sysfs sysfs sys &&
    mount_in_root bind /dev dev && mount_in_root tmpfs tmpfs dev/shm &&
    mount_in_root bind "$cache/archives" var/cache/apt/archives &&
    mount_in_root bind "$cache/ccache" var/cache/ccache ||
    fail "mounting /proc, /sys, /dev and the caches in the root" "$work"

# The repository as a player gets it: a clone, at the commit checked out here.
git clone -q --no-hardlinks "$repo" "$root/root/tq" > "$work/clone.log" 2>&1 &&
    git -C "$root/root/tq" checkout -q --detach "$head" >> "$work/clone.log" 2>&1 ||
    fail "cloning $head" "$work/clone.log"

# The compiler cache: the same sources built by the same compiler in the same paths
# give the same objects, so a later run on this machine compiles only what changed.
# It is installed before the test command, and none of the program's packages is
# among its dependencies, so it can hide no missing one. CMake takes the launchers
# from the environment.
compiler_cache=""
if [ "${TQ_FRESH_CCACHE:-1}" != 0 ]; then
    { in_root "apt-get update -qq" && in_root "env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends ccache"; } > "$work/ccache.log" 2>&1 ||
        fail "installing the compiler cache" "$work/ccache.log"
    compiler_cache="CCACHE_DIR=/var/cache/ccache CMAKE_C_COMPILER_LAUNCHER=ccache"
    compiler_cache="$compiler_cache CMAKE_CXX_COMPILER_LAUNCHER=ccache"
fi

say "test command (tools/test.sh), log $work/test.log"
in_root tools/test.sh > "$work/test.log" 2>&1 || fail "the test command tools/test.sh" "$work/test.log"

# The run command builds, prepares game/ and execs the program, so the process started
# here becomes the program. The main window is up when the program is still running,
# idle in its event loop, five seconds after it started, with the off-screen display
# open and nothing written since it started: a window that fails to load says so on
# standard error, and a failed start ends the program.
say "run command (tools/run.sh), log $work/run.log"
(
    in_root_exec=exec
    QT_QPA_PLATFORM=offscreen
    in_root tools/run.sh
) > "$work/run.log" 2>&1 &
run=$!
waited=0
started=""
while kill -0 "$run" 2>/dev/null; do
    if [ -z "$started" ] && [ "$(cat "/proc/$run/comm" 2>/dev/null)" = tq ]; then
        started=$waited
        size="$(wc -c < "$work/run.log")"
    fi
    if [ -n "$started" ] && [ $((waited - started)) -ge 5 ]; then
        state="$(sed 's/.*) //' "/proc/$run/stat" 2>/dev/null | cut -c1)"
        if [ "$state" = S ] && grep -q libqoffscreen "/proc/$run/maps" &&
            [ "$(wc -c < "$work/run.log")" = "$size" ]; then
            kill "$run"
            wait "$run" 2>/dev/null
            say "passed: the tests and the main window on a fresh Debian 12 ($head)"
            passed=1
            exit 0
        fi
        kill "$run"
        wait "$run" 2>/dev/null
        fail "the run command tools/run.sh: the program is not idle with its main window up" \
            "$work/run.log"
    fi
    sleep 1
    waited=$((waited + 1))
done
fail "the run command tools/run.sh ended before the main window was up" "$work/run.log"
