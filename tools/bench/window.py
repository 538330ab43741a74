#!/usr/bin/env python3
"""Measures the real window on $DISPLAY beside a bare one: first frame, memory, processor time.

The bare window that the aims count from hands its pixels to the window system, the lightest way
there is; the one on OpenGL is shown beside it. The aims: the first frame within 2 times the bare
window's, the menu within 40 MB of its memory, and a still level selector with every sound switched
off under 0.2 % of a core, measured side by side with the bare window at rest.
"""

import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path

BUILD = Path(sys.argv[1])
LAUNCHES = 15
MEMORY_LAUNCHES = 3
SECONDS_TO_MENU = 9
SECONDS_WATCHED = 20
# The processor's time comes in hundredths of a second, so a share near nothing needs longer.
SECONDS_AT_REST = 60
# With a sound device that plays to nobody, so that the sounds count too.
ENVIRONMENT = {**os.environ, "LC_ALL": "C", "ALSOFT_DRIVERS": "null"}


@contextmanager
def running(*command):
    """Gives the process, and the seconds that its first frame took."""
    start = time.monotonic()
    process = subprocess.Popen(command, stderr=subprocess.PIPE, text=True, env=ENVIRONMENT)
    try:
        if not any("first frame" in line for line in process.stderr):
            sys.exit(f"{command[0]} drew nothing")
        yield process, time.monotonic() - start
    finally:
        process.kill()
        process.wait()


def first_frame(command):
    with running(*command) as (_, seconds):
        return seconds


def megabytes(process):
    pages = int(Path(f"/proc/{process.pid}/statm").read_text().split()[1])
    return pages * os.sysconf("SC_PAGE_SIZE") / 2**20


def megabytes_after(command, seconds):
    with running(*command) as (process, _):
        time.sleep(seconds)
        return megabytes(process)


def share_of_a_core(process, seconds=SECONDS_WATCHED):
    def seconds_used():
        fields = Path(f"/proc/{process.pid}/stat").read_text().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    before = seconds_used()
    time.sleep(seconds)
    return (seconds_used() - before) / seconds


def switch_every_sound_off(folder):
    Path(folder, "prefs.json").write_text(json.dumps({"Audio": 0, "Sfx": 0, "Music": 0}))


def open_a_level_selector():
    answers = subprocess.check_output([BUILD / "recollect-drive"], input=b"step 15\nscreen\n")
    nodes = json.loads(answers.splitlines()[-1])["nodes"]
    x, y, width, height = next(n["rect"] for n in nodes if n["path"].endswith("PairsOfCards_Button"))
    subprocess.check_call(["xdotool", "search", "--name", "^Recollect$", "mousemove", "--window", "%1",
                           str(int(x + width / 2)), str(int(y + height / 2)), "click", "1"])
    time.sleep(4)


def main(folder):
    bare = [BUILD / "bare-window"]
    bare_on_opengl = [BUILD / "bare-window", "--opengl"]
    game = [BUILD / "recollect", "--verbose", "--size", "450x800", "--data-dir", folder]
    # In turns, so that whatever else the machine does weighs on all.
    launches = [(first_frame(bare), first_frame(game), first_frame(bare_on_opengl))
                for _ in range(LAUNCHES)]
    bare_time, game_time, opengl_time = map(statistics.median, zip(*launches))
    print(f"First frame: {game_time * 1000:.0f} ms, bare window {bare_time * 1000:.0f} ms"
          f" ({game_time / bare_time:.2f} times), on OpenGL {opengl_time * 1000:.0f} ms")

    memories = [(megabytes_after(bare, 1), megabytes_after(game, SECONDS_TO_MENU),
                 megabytes_after(bare_on_opengl, 1)) for _ in range(MEMORY_LAUNCHES)]
    bare_memory, memory, opengl_memory = map(statistics.median, zip(*memories))
    print(f"Memory at the menu: {memory:.0f} MB, bare window {bare_memory:.0f} MB"
          f" ({memory - bare_memory:+.0f} MB), on OpenGL {opengl_memory:.0f} MB")
    with running(*game) as (process, _):
        time.sleep(SECONDS_TO_MENU)
        print(f"The menu: {share_of_a_core(process):.2%} of a core")
        open_a_level_selector()
        print(f"A still level selector: {share_of_a_core(process):.2%} of a core")

    # At rest, without sound, in turns with the bare window, so that both see the same machine.
    with tempfile.TemporaryDirectory() as quiet:
        switch_every_sound_off(quiet)
        silent = [*game[:-1], quiet]
        with running(*bare) as (process, _):
            bare_rest = share_of_a_core(process, SECONDS_AT_REST)
        with running(*silent) as (process, _):
            time.sleep(SECONDS_TO_MENU)
            open_a_level_selector()
            rest = share_of_a_core(process, SECONDS_AT_REST)
        print(f"At rest, every sound off: {rest:.2%} of a core, bare window {bare_rest:.2%}")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as scratch:
        main(scratch)
