#!/bin/sh
# Times the listing rows of a roster of N warriors (100000 when not given) made by awk
# and sort, and by the program from the list button to the shown window, on the same
# roster file.
#   bench/compare_listing.sh BUILD_DIR [N]
set -eu
build=$1
n=${2:-100000}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/listing_bench" --benchmark_filter="export_of_loaded_roster/$n\$" >/dev/null
cp "${TMPDIR:-/tmp}/tq-listing-bench-$n.dat" "$work/tqd.dat"
start=$(date +%s.%N)
awk -f "$here/listing_rows.awk" "$work/tqd.dat" | sort -s -t "$(printf '\t')" -k1,1n -k2,2n |
    cut -f3- >"$work/rows.txt"
end=$(date +%s.%N)
echo "awk and sort: $(awk "BEGIN { print $end - $start }") s for $(wc -l <"$work/rows.txt") rows"
TQ_BENCH_ROSTER="$work/tqd.dat" "$build/bench/listing_bench" \
    --benchmark_filter="listing_from_file_to_window/$n\$" 2>/dev/null | grep listing_from
