#!/bin/sh
# Times whole processes side by side in one run, on the same roster file of N warriors:
#   - the program started by tq-scenario, listing every warrior until the listing window
#     is shown, then quitting (bench/scenarios/list_everything.scn);
#   - the program started and quit without a listing (bench/scenarios/start_and_quit.scn);
#   - awk and sort printing the same rows (bench/listing_rows.awk).
# Each is run R times (5 when not given, after one run to warm the caches); the median
# time (hyperfine) and the median peak memory (the maximum resident set, GNU time) are
# printed, with the ratios.
#   bench/compare_listing.sh BUILD_DIR [N [R]]
set -eu
build=$(cd "$1" && pwd)
n=${2:-100000}
runs=${3:-5}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/measure.sh"
roster=$(listing_roster "$build" "$n")
enter_game_folder
cp "$roster" tqd.dat
bytes=$(wc -c <tqd.dat)

tab=$(printf '\t')
echo "awk -f '$here/listing_rows.awk' tqd.dat | sort -s -t '$tab' -k1,1n -k2,2n | cut -f3- >rows.txt" \
    >awk_and_sort.sh
list="$build/tq-scenario $here/scenarios/list_everything.scn"
quit="$build/tq-scenario $here/scenarios/start_and_quit.scn"
set -- $(median_seconds "$runs" "" "$list" "$quit" "sh awk_and_sort.sh")
list_s=$1 quit_s=$2 shell_s=$3
list_kib=$(median_peak_kib "$runs" "" "$list")
quit_kib=$(median_peak_kib "$runs" "" "$quit")
shell_kib=$(median_peak_kib "$runs" "" "sh awk_and_sort.sh")
rows=$(wc -l <rows.txt)

echo "$n warriors, $bytes bytes, $rows rows; median of $runs runs"
echo "$list_s $list_kib $quit_s $quit_kib $shell_s $shell_kib $bytes" | awk '{
    printf "program, list everything:   %7.3f s, peak %5.0f MiB (%.1f times the file)\n", $1, $2 / 1024, $2 * 1024 / $7
    printf "program, start and quit:    %7.3f s, peak %5.0f MiB\n", $3, $4 / 1024
    printf "awk and sort, same rows:    %7.3f s, peak %5.0f MiB\n", $5, $6 / 1024
    if ($1 > 0) printf "awk and sort / program:     %7.1f times\n", $5 / $1
    if ($3 > 0) printf "listing / start and quit:   %7.1f times (the run less start and quit, over start and quit)\n", ($1 - $3) / $3
}'
