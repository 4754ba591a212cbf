#!/bin/sh
# Times the program's start and quit against a bare Qt program that loads the main window
# from TQ.DAT with QUiLoader and shows it (bare_main_window, built beside the benchmarks),
# whole processes side by side on the off-screen display: the program started by
# tq-scenario, shown and quit (bench/scenarios/start_and_quit.scn). Medians of R runs (20
# when not given).
#   bench/compare_start.sh BUILD_DIR [R]
set -eu
build=$(cd "$1" && pwd)
runs=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/measure.sh"
enter_game_folder
export QT_QPA_PLATFORM=offscreen
set -- $(median_seconds "$runs" "" "$build/tq-scenario $here/scenarios/start_and_quit.scn" \
    "$build/bench/bare_main_window $build/TQ.DAT")
echo "start and quit; median of $runs runs"
echo "$1 $2" | awk '{
    printf "program, start and quit:    %6.3f s\n", $1
    printf "bare QUiLoader program:     %6.3f s\n", $2
    printf "program / bare program:     %6.2f times\n", $1 / $2
}'
