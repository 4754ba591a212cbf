#!/bin/sh
# Times whole processes side by side in one run, on the same roster file of N warriors:
#   - the program started by tq-scenario, listing every warrior until the listing window
#     is shown, then quitting (bench/scenarios/list_everything.scn);
#   - the program started and quit without a listing (bench/scenarios/start_and_quit.scn);
#   - awk and sort printing the same rows (bench/listing_rows.awk).
# Each is run R times (5 when not given); the median time and the median peak memory
# (maximum resident set, from /usr/bin/time) are printed, with the ratios.
#   bench/compare_listing.sh BUILD_DIR [N [R]]
set -eu
build=$(cd "$1" && pwd)
n=${2:-100000}
runs=${3:-5}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The roster file that listing_bench makes (and keeps in the temporary folder).
roster="${TMPDIR:-/tmp}/tq-listing-bench-$n.dat"
[ -f "$roster" ] ||
    "$build/bench/listing_bench" --benchmark_filter="export_of_loaded_roster/$n\$" >/dev/null
cp "$roster" "$work/tqd.dat"
cp "$here/../data/stats.dat" "$here/../data/formulas.dat" "$here/../data/quicknes.dat" \
    "$here/../data/stylesk.dat" "$work/"
bytes=$(wc -c <"$work/tqd.dat")

# Runs the command R times in the work folder; prints "median seconds, median KiB".
measure() {
    i=0
    : >"$work/times"
    while [ "$i" -lt "$runs" ]; do
        (cd "$work" && /usr/bin/time -f "%e %M" -o "$work/one" sh -c "$1" >/dev/null 2>&1)
        cat "$work/one" >>"$work/times"
        i=$((i + 1))
    done
    seconds=$(cut -d' ' -f1 "$work/times" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    kib=$(cut -d' ' -f2 "$work/times" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
    echo "$seconds $kib"
}

tab=$(printf '\t')
program=$(measure "'$build/tq-scenario' '$here/scenarios/list_everything.scn'")
start=$(measure "'$build/tq-scenario' '$here/scenarios/start_and_quit.scn'")
shell=$(measure "awk -f '$here/listing_rows.awk' tqd.dat | sort -s -t '$tab' -k1,1n -k2,2n | cut -f3- >rows.txt")
rows=$(wc -l <"$work/rows.txt")

echo "$n warriors, $bytes bytes, $rows rows; median of $runs runs"
echo "$program $start $shell $bytes" | awk '{
    printf "program, list everything:   %6.2f s, peak %5.0f MiB (%.1f times the file)\n", $1, $2 / 1024, $2 * 1024 / $7
    printf "program, start and quit:    %6.2f s, peak %5.0f MiB\n", $3, $4 / 1024
    printf "awk and sort, same rows:    %6.2f s, peak %5.0f MiB\n", $5, $6 / 1024
    if ($1 > 0) printf "awk and sort / program:     %6.1f times\n", $5 / $1
    if ($3 > 0) printf "listing / start and quit:   %6.1f times (the run less start and quit, over start and quit)\n", ($1 - $3) / $3
}'
