#!/bin/sh
# Builds the fuzz targets with Clang in build-fuzz and runs each for SECONDS (600 when
# absent), two at a time and at low priority. Each target starts from its seeds in
# fuzz/corpus/<target>/ and keeps what it finds in build-fuzz/corpus/<target>/; an input
# that fails lands in build-fuzz/artifacts/ and the script exits 1. A summary line per
# target (executions, coverage, corpus size) goes to build-fuzz/logs/<target>.log.
#
#   fuzz/run.sh [SECONDS] [TARGET...]
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
[ $# -gt 0 ] && shift
build="$root/build-fuzz"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTQ_FUZZ=ON \
    -DTQ_TESTS=OFF -DTQ_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo > "$build.configure.log" 2>&1 ||
    { cat "$build.configure.log"; exit 1; }
nice ninja -C "$build" -j2 fuzz_targets

if [ $# -gt 0 ]; then
    targets="$*"
else
    targets="$(cd "$build/fuzz" && ls fuzz_* | grep -v '\.' || true)"
fi
mkdir -p "$build/logs" "$build/artifacts"

run_one() {
    target="$1"
    mkdir -p "$build/corpus/$target"
    # Texts longer than the readers' limits (255-byte lines) need room to grow.
    nice "$build/fuzz/$target" -max_total_time="$seconds" -max_len=8192 -timeout=25 \
        -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target-" \
        "$build/corpus/$target" "$root/fuzz/corpus/$target" > "$build/logs/$target.log" 2>&1
}

status=0
set -- $targets
while [ $# -gt 0 ]; do
    first="$1"; shift
    run_one "$first" & first_pid=$!
    second=""
    if [ $# -gt 0 ]; then
        second="$1"; shift
        run_one "$second" & second_pid=$!
    fi
    wait "$first_pid" || { echo "$first: failed, see $build/logs/$first.log"; status=1; }
    if [ -n "$second" ]; then
        wait "$second_pid" || { echo "$second: failed, see $build/logs/$second.log"; status=1; }
    fi
    for done_target in $first $second; do
        printf '%s: ' "$done_target"
        grep -E '^#[0-9]+.*DONE' "$build/logs/$done_target.log" | tail -1 || echo "(no summary)"
    done
done
exit $status
