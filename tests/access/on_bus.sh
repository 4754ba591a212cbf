#!/bin/sh
# Runs the screen-reader check (read_aloud.py) as a reader meets the program: on a
# virtual X screen of its own with a window manager, in a D-Bus session of its own with
# the accessibility bus, the program in a fresh game folder made from the example roster.
#
#   tests/access/on_bus.sh PROGRAM SCENARIO_DRIVER SOURCE_DIR WORK_DIR
#
# Needs Debian's xvfb, dbus, at-spi2-core, python3-pyatspi, xdotool and openbox
# (tools/install-deps.sh installs them). Exits as the check does.
set -eu
program="$(realpath "$1")"
driver="$(realpath "$2")"
source="$(realpath "$3")"
work="$(realpath -m "$4")"

for tool in Xvfb dbus-run-session openbox xdotool /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null 2>&1 ||
        { echo "on_bus.sh: $tool is missing: run tools/install-deps.sh" >&2; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "on_bus.sh: /usr/bin/python3 lacks pyatspi: run tools/install-deps.sh" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/game"
cp "$source"/data/*.dat "$source/data/example/tqd.dat" "$work/game/"

# Xvfb picks a free display and writes its number once it takes connections. It listens
# on its socket in /tmp alone: a socket of the shared abstract namespace could meet that
# of a screen started the same way in another root on the machine (a fresh-machine check).
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -nolisten local 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
screen=$!
trap 'kill "$screen" 2>/dev/null || true' EXIT
waited=0
while ! grep -q '[0-9]' "$work/display" 2>/dev/null; do
    if ! kill -0 "$screen" 2>/dev/null || [ "$waited" -ge 200 ]; then
        echo "the virtual screen did not start:" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
    sleep 0.05
    waited=$((waited + 1))
done
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

# Inside the session: the accessibility bus, then the window manager, which says when it
# is up by running its start-up command; then the check, which starts the program.
# The buses' own notes go to a log; the check's findings to standard error (kept as 4).
export TQ_PROGRAM="$program" TQ_SCENARIO="$driver" TQ_GAME="$work/game" TQ_WORK="$work"
exec 4>&2
dbus-run-session -- sh -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$TQ_WORK/bus.log" 2>&1 &
    openbox --startup "touch $TQ_WORK/window-manager-up" >"$TQ_WORK/openbox.log" 2>&1 &
    waited=0
    while [ ! -e "$TQ_WORK/window-manager-up" ]; do
        [ "$waited" -lt 200 ] || { echo "the window manager did not start" >&2; exit 1; }
        sleep 0.05
        waited=$((waited + 1))
    done
    exec /usr/bin/python3 "$(dirname "$0")/read_aloud.py" 2>&4
' "$0" 2>"$work/session.log"
