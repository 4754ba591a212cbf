#!/usr/bin/env python3
"""The program killed (kill -9) while it writes, as a power cut or a crash would.

For each write (purge, delete, add, a warrior file saved, info.dat saved, an export),
RUNS times: tq-scenario does it in a copy of one game folder and is killed after a
random delay between the end of its start-up and the end of the operation. Then:

- the file written is exactly the old one or exactly the new one;
- the chooser lists no leftover (no file of the warriors folder but the warriors');
- the next start is clean: no message, and no temporary file or roster copy left.

    bench/kill_during_write.py BUILD_DIR RECORDS RUNS
"""

import os
import random
import shutil
import signal
import sys
import time

from two_instances import OPERATIONS, game_folders, leftovers, message_of

WRITES = {
    "purge": ("purge", "tqd.dat"),
    "delete": ("delete 1", "tqd.dat"),
    "add": ("add A", "tqd.dat"),
    "warrior save": ("save A", "warriors/GrimTusk.txt"),
    "info save": ("info", "info.dat"),
    "export": ("export", "OUT.DAT"),
}

OPERATIONS["info"] = ["press TQ_WINDOW run_view", "type VIEW_WINDOW VIEW_TEXT \"New notes.\\n\"",
                      "press VIEW_WINDOW save_view"]
OPERATIONS["export"] = ["press TQ_WINDOW list_warrior", "press WARRIOR_WINDOW done_warrior",
                        "press LIST_WINDOW ask_data", "type ASK_WINDOW ASKFILE OUT.DAT",
                        "press ASK_WINDOW run_print"]
OPERATIONS["start only"] = []


def content(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def main():
    build_dir, records, runs = os.path.abspath(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
    folders = game_folders(build_dir, records)
    warriors_before = sorted(os.listdir(os.path.join(folders.base, "warriors")))
    total_bad = 0
    # The kills fall after the start-up, which would otherwise take most of them.
    t = time.time()
    folders.start("start only", folders.fresh("serial")).communicate()
    start_up = time.time() - t
    for name, (operation, path) in WRITES.items():
        # The old and the new file, and how long the whole operation takes.
        old = content(os.path.join(folders.base, path))
        folder = folders.fresh("serial")
        t = time.time()
        folders.start(operation, folder).communicate()
        duration = time.time() - t
        new = content(os.path.join(folder, path))
        if new == old:
            sys.exit(f"{name} changes nothing: the run would prove nothing")
        bad = outcomes = 0
        seen_new = 0
        for run in range(runs):
            folder = folders.fresh("run")
            process = folders.start(operation, folder)
            time.sleep(random.uniform(0.8 * start_up, duration))
            process.send_signal(signal.SIGKILL)
            process.communicate()
            now = content(os.path.join(folder, path))
            seen_new += now == new
            fault = None
            listed = sorted(n for n in os.listdir(os.path.join(folder, "warriors"))
                            if ".TXT" in n.upper())
            if now not in (old, new):
                fault = "the file is neither the old one nor the new one"
            elif listed != [n for n in warriors_before if ".TXT" in n.upper()]:
                fault = f"the chooser would list {listed}"
            else:
                after = folders.start("start only", folder)
                message = message_of(after.communicate()[1])
                if message is not None:
                    fault = f"the next start says {message}"
                elif leftovers(folder):
                    fault = f"left behind after the next start: {leftovers(folder)}"
            if fault:
                bad += 1
                print(f"  {name}, run {run + 1}: {fault}")
        total_bad += bad
        print(f"{name}: {runs} kills, {bad} wrong ({seen_new} found the new file, "
              f"{runs - seen_new} the old; the write takes {duration:.2f} s with start-up)")
    shutil.rmtree(folders.work, ignore_errors=True)
    sys.exit(1 if total_bad else 0)


if __name__ == "__main__":
    main()
