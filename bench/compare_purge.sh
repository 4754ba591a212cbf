#!/bin/sh
# Times a purge of N warriors against a plain copy of the same file, whole processes side
# by side: the program started by tq-scenario, purging from the main window and quitting
# (bench/scenarios/purge_everything.scn), and cp. Two files: the listing's roster file,
# whose records lie in no order, and the same purged, whose records are in the roster's
# order as a roster purged before and added to since mostly is. Every purge starts from a
# fresh copy, made outside the time. Medians of R runs (5 when not given).
#   bench/compare_purge.sh BUILD_DIR [N [R]]
set -eu
build=$(cd "$1" && pwd)
n=${2:-1000000}
runs=${3:-5}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/measure.sh"
roster=$(listing_roster "$build" "$n")
enter_game_folder
purge="$build/tq-scenario $here/scenarios/purge_everything.scn"
cp "$roster" unordered.dat
cp unordered.dat tqd.dat
$purge
cp tqd.dat ordered.dat

echo "$n warriors, $(wc -c <unordered.dat) bytes; median of $runs runs"
for kind in unordered ordered; do
    set -- $(median_seconds "$runs" "cp $kind.dat tqd.dat" "$purge" "cp $kind.dat copy.dat")
    echo "$kind $1 $2" | awk '{
        printf "%-9s purge %6.3f s, cp %6.3f s: the purge takes %.1f times the copy\n", $1, $2, $3, $2 / $3
    }'
done
