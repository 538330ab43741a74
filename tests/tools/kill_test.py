#!/usr/bin/env python3
"""Kills the real game at random moments while it saves, and checks what the next launch finds.

    kill_test.py GAME [KILLS]
"""

import json
import os
import random
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

GAME = sys.argv[1]
KILLS = int(sys.argv[2]) if len(sys.argv) > 2 else 200
FOLDERS = 4
PATIENCE_SECONDS = 60
# Each link makes the game save twice: as it takes it, and as the menu answers it.
LINK = b"recollect://open?challenges\0"
PROGRESS = {f"PC_Level_{level}": f"1#{level + 60}" for level in range(1, 31)}
ENVIRONMENT = {**os.environ, "SDL_VIDEODRIVER": "dummy", "ALSOFT_DRIVERS": "null", "LC_ALL": "C"}


def wait_until(condition, game, what):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not condition():
        if game.poll() is not None or time.monotonic() > deadline:
            sys.exit(f"The game never {what}")


def stored(folder):
    return json.loads((folder / "prefs.json").read_text())


def save_is_under_way(folder):
    return any(name.endswith(".new") for name in os.listdir(folder))


def launch_and_kill(folder, chance):
    """Says whether the kill left a save half done."""
    sessions = stored(folder)["Sessions"]
    game = subprocess.Popen([GAME, "--size", "230x400", "--data-dir", folder], env=ENVIRONMENT)
    try:
        wait_until(lambda: stored(folder)["Sessions"] == sessions + 1, game, "counted its launch")
        with open(folder / "links", "wb", buffering=0) as links:
            def provoke():
                links.write(LINK)
                moment = time.monotonic() + 0.05
                while time.monotonic() < moment:
                    if save_is_under_way(folder):
                        return True
                return False

            wait_until(provoke, game, "saved")
            time.sleep(chance.choice([0, 0, chance.uniform(0, 0.001), chance.uniform(0, 0.02)]))
    finally:
        game.kill()
        game.wait()

    store = stored(folder)
    if store["Sessions"] != sessions + 1 or not PROGRESS.items() <= store.items():
        sys.exit(f"A kill lost what had been saved: {store}")
    if (folder / "prefs.json.damaged").exists():
        sys.exit("A launch found a damaged store")
    return save_is_under_way(folder)


def kill_repeatedly(seed):
    chance = random.Random(seed)
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch)
        (folder / "prefs.json").write_text(json.dumps({"Launched": 1, "Sessions": 1, **PROGRESS}))
        return sum(launch_and_kill(folder, chance) for _ in range(KILLS // FOLDERS))


if __name__ == "__main__":
    with ProcessPoolExecutor(FOLDERS) as pool:
        half_done = sum(pool.map(kill_repeatedly, range(FOLDERS)))
    print(f"{KILLS} kills, {half_done} of them in the middle of a save: nothing was lost")
