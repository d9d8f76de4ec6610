#!/usr/bin/env python3
"""Kills the real game with SIGKILL while it saves, and checks that the next start finds a whole document.

Each round starts `cordon` on one data folder (offscreen, or on the X display given), lets it play on its
own (each start brings the fuel production and the shop's timers up to date and saves that), and kills it:
in most rounds the moment the game creates its temporary preference file, that is in the middle of a save,
and in the others at a random moment. After each kill the preference file must be readable JSON whose save
document is the last or the one before the last that the game completed on disk (watched with inotify), and
the next start must load it: that start is ended as a player ends it (an interrupt, which the game takes as
a quit), and its log names no unreadable or repaired save and shows the save loaded.

    kill_saves.py --game build/cordon --kills 200 [--seed 1] [--display :84]
Prints 'N passed, N failed' last; exits non-zero on any failure.
"""

import argparse
import ctypes
import ctypes.util
import json
import os
import random
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

IN_CREATE = 0x100
IN_MOVED_TO = 0x80
IN_CLOSE_WRITE = 0x8
PREFS = "preferences.json"
TEMPORARY = PREFS + ".tmp"

libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)


class Watcher:
    """inotify on the data folder: tells when the temporary file appears and when a save is renamed in."""

    def __init__(self, folder):
        self.fd = libc.inotify_init1(os.O_NONBLOCK)
        if self.fd < 0:
            raise OSError(ctypes.get_errno(), "inotify_init1")
        if libc.inotify_add_watch(self.fd, folder.encode(), IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE) < 0:
            raise OSError(ctypes.get_errno(), "inotify_add_watch")

    def events(self, timeout):
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if not ready:
            return []
        try:
            data = os.read(self.fd, 65536)
        except BlockingIOError:
            return []
        found = []
        at = 0
        while at + 16 <= len(data):
            _, mask, _, length = struct.unpack_from("iIII", data, at)
            name = data[at + 16 : at + 16 + length].rstrip(b"\0").decode()
            found.append((mask, name))
            at += 16 + length
        return found

    def close(self):
        os.close(self.fd)


def save_document(folder):
    """The save document in the preference file, or raises when the file is not whole."""
    with open(os.path.join(folder, PREFS), "rb") as f:
        values = json.loads(f.read().decode("utf-8"))
    document = values.get("savestate")
    if document is not None:
        json.loads(document)  # the document itself must be whole
    return document


def start(game, folder, display, log, seed):
    env = dict(os.environ)
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    if display:
        env["DISPLAY"] = display
        env.pop("SDL_VIDEODRIVER", None)
    else:
        env["SDL_VIDEODRIVER"] = "offscreen"
    return subprocess.Popen(
        [game, "--data-dir", folder, "--seed", str(seed)], stdout=log, stderr=subprocess.STDOUT, env=env
    )


def check_start(folder, problems, round_number):
    """The log of the start that followed a kill: it loaded the save without complaint."""
    path = os.path.join(folder, "cordon.log")
    try:
        with open(path, errors="replace") as f:
            text = f.read()
    except FileNotFoundError:
        problems.append(f"round {round_number}: no log")
        return
    for words in ("saved game cannot be read", "could not be read", "names what the game does not have"):
        if words in text:
            problems.append(f"round {round_number}: the start says '{words}'")
    if "Phase Save ended" not in text:
        problems.append(f"round {round_number}: the start never loaded the save (no 'Phase Save ended')")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", default="build/cordon")
    parser.add_argument("--kills", type=int, default=10)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--display", default="")
    parser.add_argument("--keep", action="store_true", help="keep the data folder")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    work = tempfile.mkdtemp(prefix="cordon-kills-")
    folder = os.path.join(work, "data")
    os.makedirs(folder)
    watcher = Watcher(folder)
    log = open(os.path.join(work, "game-output.log"), "wb")

    completed = []  # the documents seen on disk after each finished save, in order

    def note(events):
        for mask, name in events:
            if name == PREFS and mask & IN_MOVED_TO:
                try:
                    document = save_document(folder)
                    if not completed or completed[-1] != document:
                        completed.append(document)
                except (OSError, ValueError):
                    pass  # replaced again while read; the next event reads it
        return events

    problems = []
    passed = 0
    mid_save = 0
    for round_number in range(1, args.kills + 1):
        game = start(args.game, folder, args.display, log, rng.randrange(1 << 30))
        aim_mid_save = rng.random() < 0.7
        deadline = time.monotonic() + (rng.uniform(0.2, 4.0) if not aim_mid_save else 8.0)
        killed_in_save = False
        skip = rng.randrange(2)  # sometimes the second save of the run
        while time.monotonic() < deadline and game.poll() is None:
            for mask, name in note(watcher.events(0.01)):
                if name == TEMPORARY and mask & IN_CREATE and aim_mid_save:
                    if skip:
                        skip -= 1
                        continue
                    game.send_signal(signal.SIGKILL)
                    killed_in_save = True
                    break
            if killed_in_save:
                break
        if game.poll() is None:
            game.send_signal(signal.SIGKILL)
        game.wait()
        mid_save += killed_in_save
        note(watcher.events(0.05))  # events still queued from before the kill

        failed_before = len(problems)
        if os.path.exists(os.path.join(folder, PREFS)):
            try:
                document = save_document(folder)
            except (OSError, ValueError) as error:
                problems.append(f"round {round_number}: the preference file is not whole ({error})")
                document = None
            if document is not None and completed and document not in completed[-2:]:
                problems.append(f"round {round_number}: the save on disk is neither the last nor the one before")
        elif completed:
            problems.append(f"round {round_number}: the preference file is gone")
        # The next start must load what the kill left. A killed game's log loses its last lines, so this
        # start is ended as a player ends it, and its whole log is read.
        check = start(args.game, folder, args.display, log, rng.randrange(1 << 30))
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline and check.poll() is None:
            if any(name == TEMPORARY and mask & IN_CREATE for mask, name in note(watcher.events(0.02))):
                break
        if check.poll() is None:
            check.send_signal(signal.SIGINT)
        try:
            check.wait(20)
        except subprocess.TimeoutExpired:
            check.kill()
            check.wait()
            problems.append(f"round {round_number}: the start after the kill did not quit")
        note(watcher.events(0.05))
        check_start(folder, problems, round_number)
        if len(problems) == failed_before:
            passed += 1
        else:
            print("\n".join(problems[failed_before:]))

    watcher.close()
    log.close()
    print(f"kills: {args.kills} rounds, {mid_save} killed between the temporary file and the rename, "
          f"{len(completed)} documents completed on disk")
    if problems and not args.keep:
        print(f"the data folder is kept in {folder}")
    elif not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    print(f"{passed} passed, {args.kills - passed} failed")
    return 0 if not problems else 1


if __name__ == "__main__":
    sys.exit(main())
