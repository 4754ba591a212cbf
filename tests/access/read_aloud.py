"""What a screen reader gets of the program, read on the accessibility bus as a reader
reads it, with the keys pressed as a person presses them (xdotool): for each field whose
text the program sets, the text a reader hears must be the text shown, which tq-scenario
prints for the same steps in a copy of the same game folder; the message window must be
an alert and modal, the file-name window a dialog, and the listing text read line by
line as its caret moves.

Run by on_bus.sh, which starts the screen, the buses and the window manager, with
Debian's /usr/bin/python3 (another Python may lack pyatspi). Exits 1 with one line
naming the field whose text a reader does not get.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

PROGRAM = os.environ["TQ_PROGRAM"]
SCENARIO_DRIVER = os.environ["TQ_SCENARIO"]
GAME = os.environ["TQ_GAME"]
WORK = os.environ["TQ_WORK"]
# Long enough for a loaded machine; every wait ends as soon as the tree shows the change.
PATIENCE = 20.0


class Failed(Exception):
    pass


def wait_for(what, find):
    """find()'s first true answer, asked until the patience runs out."""
    end = time.monotonic() + PATIENCE
    while True:
        try:
            found = find()
        except Exception:  # an object that left the tree as it was read
            found = None
        if found:
            return found
        if time.monotonic() > end:
            raise Failed(f"{what}: not there after {PATIENCE:.0f} seconds")
        time.sleep(0.02)
        # Events from the bus are taken in between.
        while GLib.MainContext.default().iteration(False):
            pass


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == "tq" and app.childCount > 0:
            return app
    return None


def descendants(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from descendants(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def window(role, title):
    """The program's window on the screen with this role whose name holds the title."""
    app = application()
    for index in range(app.childCount if app else 0):
        found = app.getChildAtIndex(index)
        if found is not None and found.getRole() == role and title in found.name and showing(found):
            return found
    return None


def field(inside, role, name=None, description=None):
    for node in descendants(inside):
        if node.getRole() != role:
            continue
        if name is not None and node.name != name:
            continue
        if description is not None and node.description != description:
            continue
        return node
    return None


def heard(node):
    return node.queryText().getText(0, -1)


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "5", text], check=True)


def shown(steps, window_name, field_name):
    """The field's text as the program shows it after the steps."""
    folder = tempfile.mkdtemp(dir=WORK)
    shutil.copytree(GAME, folder, dirs_exist_ok=True)
    scenario = "start\n" + "\n".join(steps) + f"\nshow {window_name} {field_name}\n"
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    environment.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    run = subprocess.run([SCENARIO_DRIVER], input=scenario.encode(), cwd=folder,
                         capture_output=True, env=environment)
    if run.returncode != 0:
        raise Failed(f"{field_name}: tq-scenario could not show it: "
                     + run.stderr.decode("latin-1"))
    return run.stdout.decode("cp1252")[:-1]  # show ends the text with one line feed


def first_difference(found, expected):
    found_lines, expected_lines = found.split("\n"), expected.split("\n")
    for number, (one, other) in enumerate(zip(found_lines, expected_lines), start=1):
        if one != other:
            return f"line {number} is heard as {one!r}, shown as {other!r}"
    return (f"{len(found_lines)} lines are heard, {len(expected_lines)} shown")


def hears(what, node, expected):
    """Waits until a reader gets the expected text from the node; names the field if not."""
    try:
        wait_for(what, lambda: heard(node) == expected)
    except Failed:
        raise Failed(f"{what}: a reader does not get the text shown: "
                     + first_difference(heard(node), expected)) from None


PURGE = ["press TQ_WINDOW run_purge"]
LIST = PURGE + ["press TQ_WINDOW list_warrior", "press WARRIOR_WINDOW done_warrior"]
PRINT_NOWHERE = LIST + ["press LIST_WINDOW ask_print",
                        'type ASK_WINDOW ASKFILE "missing/list.txt"',
                        "press ASK_WINDOW run_print"]
BASE_STATS = [("alt+s", "OPT_ST_STR", "12"), ("alt+c", "OPT_CN_STR", "11"),
              ("alt+z", "OPT_SZ_STR", "8"), ("alt+w", "OPT_WT_STR", "13"),
              ("alt+l", "OPT_WL_STR", "9"), ("alt+p", "OPT_SP_STR", "10"),
              ("alt+d", "OPT_DF_STR", "7"), ("alt+y", "STYLE", "PR")]
OPTIMIZE = (["press TQ_WINDOW show_optimize"]
            + [f"type OPTIMIZE_WINDOW {name} {value}" for _, name, value in BASE_STATS]
            + ["press OPTIMIZE_WINDOW do_optimize"])


def check_status_line():
    main = wait_for("the main window", lambda: window(pyatspi.ROLE_FRAME, "Warrior roster"))
    status = wait_for("the status line (STATUS_STR)",
                      lambda: field(main, pyatspi.ROLE_STATUS_BAR))
    hears("the status line (STATUS_STR) at the start", status, "Ready")
    # What is announced, as a live region's change is: its new name, or its new text.
    announced = []
    def listen(event):
        if event.source.getRole() == pyatspi.ROLE_STATUS_BAR:
            announced.append(event.source.name if "name" in event.type else event.any_data)
    kinds = ["object:property-change:accessible-name", "object:text-changed:insert"]
    pyatspi.Registry.registerEventListener(listen, *kinds)
    keys("alt+p")
    expected = shown(PURGE, "TQ_WINDOW", "STATUS_STR")
    hears("the status line (STATUS_STR) after a purge", status, expected)
    if status.name != expected:
        raise Failed(f"the status line (STATUS_STR): its name is {status.name!r}, "
                     f"not its text {expected!r}")
    wait_for("the status line's change (STATUS_STR) announced", lambda: expected in announced)
    pyatspi.Registry.deregisterEventListener(listen, *kinds)


def check_listing_text():
    keys("alt+l")
    wait_for("the record window for the listing",
             lambda: window(pyatspi.ROLE_FRAME, "record") or window(pyatspi.ROLE_FRAME, "list"))
    keys("Return")
    listing = wait_for("the listing window", lambda: window(pyatspi.ROLE_FRAME, "listing"))
    text = wait_for("the listing text (LIST_TEXT)",
                    lambda: field(listing, pyatspi.ROLE_TEXT, name="Listing"))
    keys("alt+l")
    wait_for("the listing text (LIST_TEXT) taking the focus after Alt+L",
             lambda: text.getState().contains(pyatspi.STATE_FOCUSED))
    expected = shown(LIST, "LIST_WINDOW", "LIST_TEXT")
    hears("the listing text (LIST_TEXT)", text, expected)
    # Line by line, as the caret moves: the second line after one Down.
    lines = expected.split("\n")
    reader = text.queryText()
    keys("Down")
    wait_for("the listing text's caret (LIST_TEXT) after Down",
             lambda: reader.caretOffset == len(lines[0]) + 1)
    line, _, _ = reader.getTextAtOffset(reader.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)
    if line.rstrip("\n") != lines[1]:
        raise Failed(f"the listing text (LIST_TEXT): its second line is heard as "
                     f"{line!r}, shown as {lines[1]!r}")
    return listing


def check_message_window():
    keys("alt+p")
    ask = wait_for("the file-name window (ASK_WINDOW) as a dialog",
                   lambda: window(pyatspi.ROLE_DIALOG, "write to file"))
    wait_for("the file name field (ASKFILE) taking the focus",
             lambda: any(node.getState().contains(pyatspi.STATE_FOCUSED)
                         for node in descendants(ask)))
    typed("missing/list.txt")
    keys("Return")
    alert = wait_for("the message window (ERROR_WINDOW) as an alert",
                     lambda: window(pyatspi.ROLE_ALERT, "message"))
    if not alert.getState().contains(pyatspi.STATE_MODAL):
        raise Failed("the message window (ERROR_WINDOW): it is not modal to a reader")
    message = field(alert, pyatspi.ROLE_LABEL)
    hears("the message (ERROR_STRING)", message,
          shown(PRINT_NOWHERE, "ERROR_WINDOW", "ERROR_STRING"))
    detail = wait_for("the message's detail (ERROR_DETAIL)",
                      lambda: field(alert, pyatspi.ROLE_LABEL, description="What it was about"))
    hears("the message's detail (ERROR_DETAIL)", detail,
          shown(PRINT_NOWHERE, "ERROR_WINDOW", "ERROR_DETAIL"))
    keys("Return")
    wait_for("the message window (ERROR_WINDOW) closing",
             lambda: window(pyatspi.ROLE_ALERT, "message") is None)


def check_optimizer_texts():
    keys("alt+t")
    optimizer = wait_for("the optimizer", lambda: window(pyatspi.ROLE_FRAME, "optimizer"))
    for key, _, value in BASE_STATS:
        keys(key)
        typed(value)
    keys("alt+o")
    placements_window = wait_for("the placements window (OPT_ALT_WINDOW)",
                                 lambda: window(pyatspi.ROLE_FRAME, "placements"))
    placements = wait_for("the placements (OPT_TEXT)",
                          lambda: field(placements_window, pyatspi.ROLE_TEXT, name="Placements"))
    hears("the placements (OPT_TEXT)", placements, shown(OPTIMIZE, "OPT_ALT_WINDOW", "OPT_TEXT"))
    overview = wait_for("the overview (OVERVIEW)",
                        lambda: field(optimizer, pyatspi.ROLE_TEXT, name="Overview"))
    hears("the overview (OVERVIEW)", overview, shown(OPTIMIZE, "OPTIMIZE_WINDOW", "OVERVIEW"))


def main():
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([PROGRAM], cwd=GAME, env=environment)
    try:
        check_status_line()
        check_listing_text()
        check_message_window()
        keys("alt+c")
        wait_for("the listing window closing",
                 lambda: window(pyatspi.ROLE_FRAME, "listing") is None)
        check_optimizer_texts()
    except Failed as failure:
        print(f"read_aloud: {failure}", file=sys.stderr)
        return 1
    finally:
        program.terminate()
        program.wait()
    print("read_aloud: every text set is heard as shown")
    return 0


if __name__ == "__main__":
    sys.exit(main())
