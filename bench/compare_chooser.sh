#!/bin/sh
# Times the warrior file chooser on a warriors folder of N files against head reading the
# first line of each, whole processes side by side: the program started by tq-scenario,
# opening the chooser and quitting (bench/scenarios/open_chooser.scn), and
# "find warriors -type f -exec head -qn1 {} +", one head for as many files as a command
# line takes. Medians of R runs (5 when not given), after one to warm the caches.
#   bench/compare_chooser.sh BUILD_DIR [N [R]]
set -eu
build=$(cd "$1" && pwd)
n=${2:-100000}
runs=${3:-5}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/measure.sh"
enter_game_folder
mkdir warriors
# N warrior files of version 3.3's length, each naming its warrior on its first line.
awk -v n="$n" -v folder=warriors 'BEGIN {
    for (i = 0; i < n; i++) {
        name = sprintf("Warrior%06d", i)
        file = folder "/" name ".txt"
        printf "%s\n3.3\n", name > file
        for (line = 0; line < 60; line++) printf "0\n" > file
        close(file)
    }
}'
echo 'find warriors -type f -exec head -qn1 {} + >/dev/null' >first_lines.sh
set -- $(median_seconds "$runs" "" "$build/tq-scenario $here/scenarios/open_chooser.scn" \
    "sh first_lines.sh")
echo "$n files; median of $runs runs"
echo "$1 $2" | awk '{
    printf "program, chooser open:      %6.3f s\n", $1
    printf "head, first line of each:   %6.3f s\n", $2
    printf "chooser / head:             %6.2f times\n", $1 / $2
}'
