# What the comparison scripts share (sourced, not run, with `here` set to bench/): a game
# folder to run in, the roster file the listing benchmark makes, and whole commands timed
# side by side with hyperfine (Debian's package hyperfine) and their peak memory taken
# with GNU time (Debian's package time), medians of RUNS runs each.
#
#   enter_game_folder                      makes `work`, a fresh folder removed at the end
#                                          that holds the four game tables, and goes there
#   listing_roster BUILD N                 the path of the roster file of N warriors that
#                                          listing_bench makes (once; it is kept in TMPDIR)
#   median_seconds RUNS PREPARE COMMAND...  one median time a command, in seconds, in the
#                                          order given; PREPARE ("" for none) runs before
#                                          every run, untimed
#   median_peak_kib RUNS PREPARE COMMAND    the median peak resident set, in KiB

median_seconds() {
    runs=$1
    prepare=$2
    shift 2
    csv=$(mktemp)
    if [ -n "$prepare" ]; then
        hyperfine --shell=none --warmup 1 --runs "$runs" --prepare "$prepare" \
            --export-csv "$csv" "$@" >/dev/null
    else
        hyperfine --shell=none --warmup 1 --runs "$runs" --export-csv "$csv" "$@" >/dev/null
    fi
    # command,mean,stddev,median,user,system,min,max: the median of each command, in order.
    tail -n +2 "$csv" | awk -F, '{ print $(NF - 4) }'
    rm -f "$csv"
}

median_peak_kib() {
    runs=$1
    prepare=$2
    command=$3
    peaks=$(mktemp)
    i=0
    while [ "$i" -lt "$runs" ]; do
        [ -n "$prepare" ] && sh -c "$prepare"
        /usr/bin/time -f "%M" -o "$peaks.one" sh -c "$command" >/dev/null 2>&1
        cat "$peaks.one" >>"$peaks"
        i=$((i + 1))
    done
    sort -n "$peaks" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
    rm -f "$peaks" "$peaks.one"
}

enter_game_folder() {
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cp "$here/../data/stats.dat" "$here/../data/formulas.dat" "$here/../data/quicknes.dat" \
        "$here/../data/stylesk.dat" "$work/"
    cd "$work"
}

listing_roster() {
    roster="${TMPDIR:-/tmp}/tq-listing-bench-$2.dat"
    [ -f "$roster" ] ||
        "$1/bench/listing_bench" --benchmark_filter="export_of_loaded_roster/$2\$" >/dev/null
    echo "$roster"
}
