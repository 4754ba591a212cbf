#!/usr/bin/env python3
"""Two copies of the program on one game folder, working against each other.

Each run starts two tq-scenario processes at once (the second after a random delay) in
a copy of one game folder, each doing one operation as a person would: add a warrior,
delete one, purge the roster, or save a warrior file from the personal screen. Then it
checks what the player must be able to count on:

- every message true: an instance shows no message and its operation happened, or it
  says the roster (the game folder) is in use by another copy and its operation did
  not happen; any other message fails the run;
- the roster and the warrior file equal those of some serial order of the operations
  that happened (computed by running them one after the other), so nothing is spliced
  and no record is lost;
- no temporary file and no roster copy is left in the folder.

    bench/two_instances.py BUILD_DIR RECORDS RUNS

runs RUNS interleavings, spread over the pairs of operations, on a roster of RECORDS
records, and prints one line per pair and a total.
"""

import itertools
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

IN_USE = (
    "The roster is in use by another copy of the program; try again",
    "The game folder is in use by another copy of the program; try again",
)


def record(name, arena, ident, team="", note=""):
    lines = [name, f"{ident} {arena} Tall", team, "ST Right", "Broadsword", "Leather", ""]
    if note:
        lines.append(note)
    lines.append("***")
    return "\n".join(lines) + "\n"


def make_roster(path, records):
    rng = random.Random(7)
    with open(path, "w", encoding="latin-1", newline="\n") as out:
        out.write("3.3\n")
        out.write(record("Target One", 30, 99991))
        out.write(record("Target Two", 30, 99992))
        for n in range(records - 2):
            # One record in fifty a later sighting of an earlier warrior: purge has work.
            ident = n if rng.random() > 0.02 or n == 0 else rng.randrange(n)
            out.write(record(f"Warrior {n}", 1 + ident % 60, ident, f"Team {n % 13}",
                             "Seen often." if n % 3 == 0 else ""))


OPERATIONS = {
    "add A": ["press TQ_WINDOW add_warrior", "type WARRIOR_WINDOW NAME_STR \"Newcomer A\"",
              "type WARRIOR_WINDOW ARENA_STR 7", "type WARRIOR_WINDOW ID_STR 424242",
              "type WARRIOR_WINDOW STYLE_STR ST", "press WARRIOR_WINDOW done_warrior"],
    "add B": ["press TQ_WINDOW add_warrior", "type WARRIOR_WINDOW NAME_STR \"Newcomer B\"",
              "type WARRIOR_WINDOW ARENA_STR 8", "type WARRIOR_WINDOW ID_STR 434343",
              "type WARRIOR_WINDOW STYLE_STR ST", "press WARRIOR_WINDOW done_warrior"],
    "delete 1": ["press TQ_WINDOW search_warrior", "type WARRIOR_WINDOW NAME_STR \"Target One\"",
                 "press WARRIOR_WINDOW done_warrior", "press WARRIOR_WINDOW delete_warrior"],
    "delete 2": ["press TQ_WINDOW search_warrior", "type WARRIOR_WINDOW NAME_STR \"Target Two\"",
                 "press WARRIOR_WINDOW done_warrior", "press WARRIOR_WINDOW delete_warrior"],
    "purge": ["press TQ_WINDOW run_purge"],
    "save A": ["press TQ_WINDOW show_dialog", "choose DIALOG_WINDOW DIALOG_NAME \"Grim Tusk\"",
               "type PERSONAL_WINDOW P_TEAMSTR \"Team of A\"", "press PERSONAL_WINDOW done_personal"],
    "save B": ["press TQ_WINDOW show_dialog", "choose DIALOG_WINDOW DIALOG_NAME \"Grim Tusk\"",
               "type PERSONAL_WINDOW P_TEAMSTR \"Team of B\"", "press PERSONAL_WINDOW done_personal"],
}

PAIRS = [("purge", "delete 1"), ("delete 1", "delete 2"), ("add A", "purge"),
         ("add A", "delete 1"), ("add A", "add B"), ("save A", "save B")]


def scenario(operation):
    # The last step fails either way: with "no window" when no message was shown, or
    # naming the message found; the driver's standard error tells which.
    return "start\n" + "\n".join(OPERATIONS[operation]) + "\nexpect ERROR_WINDOW ERROR_STRING \"\"\n"


def message_of(stderr):
    if "no window ERROR_WINDOW on the screen" in stderr:
        return None
    marker = 'found "'
    at = stderr.find(marker)
    return stderr[at + len(marker):stderr.rfind('"')] if at >= 0 else "?" + stderr


def state_of(folder):
    with open(os.path.join(folder, "tqd.dat"), "rb") as roster:
        data = roster.read()
    with open(os.path.join(folder, "warriors", "GrimTusk.txt"), "rb") as warrior:
        return data, warrior.read()


def leftovers(folder):
    left = []
    for place in (folder, os.path.join(folder, "warriors")):
        left += [n for n in os.listdir(place) if n.startswith(".tq-") or n == "tempfile"]
    return left


class game_folders:
    def __init__(self, build_dir, records):
        self.driver = os.path.join(build_dir, "tq-scenario")
        self.work = tempfile.mkdtemp(prefix="tq-two-")
        self.base = os.path.join(self.work, "base")
        source = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
        os.makedirs(self.base)
        for name in os.listdir(os.path.join(source, "data")):
            if name.endswith(".dat"):
                shutil.copy(os.path.join(source, "data", name), self.base)
        shutil.copytree(os.path.join(source, "data", "example", "warriors"),
                        os.path.join(self.base, "warriors"))
        shutil.copy(os.path.join(build_dir, "TQ.DAT"), self.base)
        make_roster(os.path.join(self.base, "tqd.dat"), records)
        for operation in OPERATIONS:
            with open(os.path.join(self.work, operation + ".scn"), "w") as out:
                out.write(scenario(operation))
        self.serial = {}

    def fresh(self, name):
        folder = os.path.join(self.work, name)
        shutil.rmtree(folder, ignore_errors=True)
        shutil.copytree(self.base, folder, symlinks=True)
        return folder

    def start(self, operation, folder):
        return subprocess.Popen([self.driver, os.path.join(self.work, operation + ".scn")],
                                cwd=folder, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                text=True, errors="replace")

    def outcome(self, operations):
        """The folder's state after the operations, run one after the other."""
        key = tuple(operations)
        if key not in self.serial:
            folder = self.fresh("serial")
            for operation in operations:
                run = self.start(operation, folder)
                _, err = run.communicate()
                if message_of(err) is not None:
                    sys.exit(f"{operation} alone shows a message: {err}")
            self.serial[key] = state_of(folder)
        return self.serial[key]

    def acceptable(self, done):
        return [self.outcome(order) for order in itertools.permutations(done)]


def main():
    build_dir, records, runs = os.path.abspath(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
    folders = game_folders(build_dir, records)
    started = time.time()
    untouched = state_of(folders.base)
    for operation in OPERATIONS:
        if folders.outcome([operation]) == untouched:
            sys.exit(f"{operation} alone changes nothing: the run would prove nothing")
    # The second instance starts within about the time one operation takes.
    probe = folders.fresh("probe")
    t = time.time()
    folders.start("purge", probe).communicate()
    spread = time.time() - t
    total_bad = 0
    refused = 0
    for index, (first, second) in enumerate(PAIRS):
        count = runs // len(PAIRS) + (1 if index < runs % len(PAIRS) else 0)
        bad = 0
        for run in range(count):
            folder = folders.fresh("run")
            one = folders.start(first, folder)
            time.sleep(random.uniform(0, spread))
            two = folders.start(second, folder)
            messages = [message_of(one.communicate()[1]), message_of(two.communicate()[1])]
            done = [op for op, message in zip((first, second), messages) if message is None]
            refused += sum(message in IN_USE for message in messages)
            wrong = [m for m in messages if m is not None and m not in IN_USE]
            state = state_of(folder)
            fault = None
            if wrong:
                fault = f"message {wrong}"
            elif state not in folders.acceptable(done):
                fault = f"the files match no serial order of {done}"
            elif leftovers(folder):
                fault = f"left behind: {leftovers(folder)}"
            if fault:
                bad += 1
                print(f"  {first} / {second}, run {run + 1}: {fault}")
        total_bad += bad
        print(f"{first} against {second}: {count} runs, {bad} wrong")
    print(f"{records} records: {runs} runs, {total_bad} wrong, {refused} operations refused "
          f"with the in-use message, {time.time() - started:.0f} s")
    shutil.rmtree(folders.work, ignore_errors=True)
    sys.exit(1 if total_bad else 0)


if __name__ == "__main__":
    main()
