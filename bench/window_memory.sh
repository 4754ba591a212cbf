#!/bin/sh
# The peak memory of the program after opening and closing each window N times, for
# N = 10 and 1,000 (or the counts given): a long run must stay as small as a short one.
# Each run is tq-scenario in a fresh game folder made from data/ and data/example/,
# pressing the buttons as a person would; the peak resident size is what GNU time
# reports for the whole process.
#
#   bench/window_memory.sh [BUILD_DIR [N...]]
set -eu

bench=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$bench")
build_dir=$(cd "${1:-$source_dir/build-release}" && pwd)
[ $# -gt 0 ] && shift
counts=${*:-10 1000}
driver=$build_dir/tq-scenario

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One opening and closing of each window, as scenario steps (one a line, "|" between).
cycle() {
    case $1 in
    personal) echo "press TQ_WINDOW show_personal|press PERSONAL_WINDOW done_personal" ;;
    stat) echo "press PERSONAL_WINDOW show_stat|press STAT_WINDOW done_stat" ;;
    history) echo "press PERSONAL_WINDOW show_hist|press HIST1_WINDOW done_hist" ;;
    chooser) echo "press TQ_WINDOW show_dialog|close DIALOG_WINDOW" ;;
    viewer) echo "press TQ_WINDOW run_view|press VIEW_WINDOW done_view" ;;
    optimizer) echo "press TQ_WINDOW show_optimize|press OPTIMIZE_WINDOW done_optimize" ;;
    record) echo "press TQ_WINDOW add_warrior|close WARRIOR_WINDOW" ;;
    listing) echo "press TQ_WINDOW list_warrior|press WARRIOR_WINDOW done_warrior|press LIST_WINDOW done_warrior" ;;
    ask) echo "press LIST_WINDOW ask_print|close ASK_WINDOW" ;;
    esac
}

# Steps before the cycles: the screens a window is opened from.
before() {
    case $1 in
    stat | history) echo "press TQ_WINDOW show_personal" ;;
    ask) echo "press TQ_WINDOW list_warrior|press WARRIOR_WINDOW done_warrior" ;;
    esac
}

printf '| window | %s |\n' "$(echo "$counts" | sed 's/ / openings | /g') openings"
for window in personal stat history chooser viewer optimizer record listing ask; do
    row="| $window |"
    for n in $counts; do
        game=$work/$window-$n
        mkdir -p "$game"
        cp -r "$source_dir"/data/*.dat "$source_dir"/data/example/* "$game"/
        cp "$build_dir/TQ.DAT" "$game"/
        {
            echo start
            before "$window" | tr '|' '\n'
            i=0
            while [ $i -lt "$n" ]; do
                cycle "$window" | tr '|' '\n'
                i=$((i + 1))
            done
        } > "$game/run.scn"
        (cd "$game" && /usr/bin/time -o peak -f %M "$driver" run.scn > /dev/null 2> err) ||
            { echo "$window, $n openings: the scenario failed" >&2; cat "$game/err" >&2; exit 1; }
        row="$row $(($(cat "$game/peak") / 1024)) MB |"
    done
    echo "$row"
done
