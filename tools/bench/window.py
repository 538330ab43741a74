#!/usr/bin/env python3
"""Measures the real window on $DISPLAY beside a bare one: first frame, memory, processor time.

The bare window that the aims count from hands its pixels to the window system, the lightest way
there is; the one on OpenGL is shown beside it. The aims: the first frame within 2 times the bare
window's, the menu within 40 MB of its memory, a still level selector with every sound switched
off under 0.2 % of a core, and no screen, still or moving, above 2 % of a core with every sound
off, each measured side by side with the bare window at rest and with one that moves a box at 60
frames a second, the least that any moving screen costs.

The screens are reached by real pointer events from a first launch. The driver rehearses the way
there, and so says where each button is and what each screen looks like; the window is clicked
once it shows the same.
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
WIDTH, HEIGHT = 450, 800
LAUNCHES = 15
MEMORY_LAUNCHES = 3
SECONDS_TO_MENU = 9
SECONDS_WATCHED = 20
# The processor's time comes in hundredths of a second, so a share near nothing needs longer.
SECONDS_AT_REST = 60
# With a sound device that plays to nobody, so that the sounds count too.
ENVIRONMENT = {**os.environ, "LC_ALL": "C", "ALSOFT_DRIVERS": "null"}
PATIENCE_SECONDS = 60
# What a screen does after a press, a fade or a slide, is over by then.
SECONDS_TO_SETTLE = 4
# Of the pixels: what moves on a screen is never at the same point in the window and the driver.
MOST_DIFFERENT_SHARE = 0.05
# Far more than the menu's list needs to reach its end.
NOTCHES_TO_THE_END = 40
TO_THE_END = "scroll to the end"

# Each screen that is measured, and the way to it from the menu of a first launch: the buttons
# pressed in turn, or a scroll of the menu to its end.
SCREENS = [
    ("the menu", []),
    ("the settings", ["OpenSettings"]),
    ("the goal chooser", ["PressMainMenuPanel"]),
    ("the daily goal", ["PressMainMenuPanel", "PressChoose", "PressMainMenuPanel"]),
    ("the store", [TO_THE_END, "CrossPromo_Button"]),
    ("a level selector", ["PairsOfCards_Button"]),
    ("a level in play", ["PairsOfCards_Button", "Level_1_Button", "StartLevel"]),
]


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


def output_of(*command, given=None):
    return subprocess.run(command, input=given, stdout=subprocess.PIPE, check=True, env=ENVIRONMENT,
                          timeout=PATIENCE_SECONDS).stdout


def grey_pixels(*convert_from, given=None):
    return output_of("convert", *convert_from, "-depth", "8", "gray:-", given=given)


def difference(a, b):
    return sum(abs(x - y) > 8 for x, y in zip(a, b)) / len(a)


def middle_of(rect):
    x, y, width, height = rect
    return round(x + width / 2), round(y + height / 2)


def rehearse(way, folder):
    """What the driver shows before each step of the way and at its end: the point that each step
    presses, and the pixels."""
    commands = ["step 15"]
    points, pictures = [], []
    for step in [*way, None]:
        shot = Path(folder, f"rehearsal-{len(pictures)}.png")
        script = "\n".join([*commands, f"shot {shot}", "screen", ""])
        answers = output_of(BUILD / "recollect-drive", "--size", f"{WIDTH}x{HEIGHT}", "--data-dir",
                            folder, given=script.encode())
        pictures.append(grey_pixels(shot))
        if step is None:
            break
        nodes = json.loads(answers.splitlines()[-1])["nodes"]
        if step == TO_THE_END:
            point = (WIDTH // 2, HEIGHT // 2)
            commands.append(f"scroll {point[0]} {point[1]} {NOTCHES_TO_THE_END}")
        else:
            point = middle_of(next(n["rect"] for n in nodes
                                   if n["path"].endswith("/" + step) and n.get("tappable")))
            commands.append(f"tap {point[0]} {point[1]}")
        commands.append(f"step {SECONDS_TO_SETTLE}")
        points.append(point)
    return points, pictures


def window_pixels():
    found = output_of("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Recollect$")
    return found.split()[0].decode(), grey_pixels(
        "xwd:-", given=output_of("xwd", "-silent", "-id", found.split()[0].decode()))


def wait_until_the_window_shows(what, picture):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while difference((pixels := window_pixels())[1], picture) > MOST_DIFFERENT_SHARE:
        if time.monotonic() > deadline:
            Path(BUILD, "bench-window.gray").write_bytes(pixels[1])
            sys.exit(f"The window never showed {what}")
        time.sleep(0.2)
    return pixels[0]


def go_to(screen, way, folder):
    """Walks the window the way that the driver rehearsed in a folder like the game's."""
    with tempfile.TemporaryDirectory() as rehearsal:
        switch_every_sound_off(rehearsal)
        points, pictures = rehearse(way, rehearsal)
    for step, point, picture in zip(way, points, pictures):
        window = wait_until_the_window_shows(f"the way to {screen}", picture)
        time.sleep(SECONDS_TO_SETTLE)  # A screen that is still fading in takes no click.
        x, y = (str(value) for value in point)
        press = ["click", "--repeat", str(NOTCHES_TO_THE_END), "5"] if step == TO_THE_END else [
            "click", "1"]
        output_of("xdotool", "mousemove", "--window", window, x, y, *press, "mousemove", "--window",
                  window, "1", str(HEIGHT - 1))
    wait_until_the_window_shows(screen, pictures[-1])
    time.sleep(SECONDS_TO_SETTLE)


def main(folder):
    bare = [BUILD / "bare-window"]
    bare_on_opengl = [BUILD / "bare-window", "--opengl"]
    game = [BUILD / "recollect", "--verbose", "--size", f"{WIDTH}x{HEIGHT}", "--data-dir", folder]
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
        go_to("a level selector", ["PairsOfCards_Button"], folder)
        print(f"A still level selector: {share_of_a_core(process):.2%} of a core")

    # Without sound, each from a first launch, in turns with the bare window, so that all see the
    # same machine.
    with running(*bare) as (process, _):
        print(f"Every sound off, over {SECONDS_AT_REST} s, the bare window at rest:"
              f" {share_of_a_core(process, SECONDS_AT_REST):.2%} of a core", flush=True)
    with running(*bare, "--moving") as (process, _):
        print(f"  the bare window moving a box at 60 frames a second:"
              f" {share_of_a_core(process, SECONDS_AT_REST):.2%} of a core", flush=True)
    for screen, way in SCREENS:
        with tempfile.TemporaryDirectory() as quiet:
            switch_every_sound_off(quiet)
            with running(*game[:-1], quiet) as (process, _):
                go_to(screen, way, quiet)
                print(f"  {screen}: {share_of_a_core(process, SECONDS_AT_REST):.2%} of a core",
                      flush=True)


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as scratch:
        main(scratch)
