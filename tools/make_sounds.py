#!/usr/bin/env python3
"""Makes assets/sounds/FOLDER/NAME.ogg from the recipes in tools/sounds/FOLDER.py.

Every function of a recipe file whose name has no leading underscore gives the sound of that name;
synth.py explains how to write one. The same recipe always gives the same file. A sound that clips,
or that clicks at its ends or where it loops, is refused. Needs oggenc and oggdec.
"""

import argparse
import array
import importlib
import inspect
import math
import subprocess
import sys
from pathlib import Path

from synth import RATE, Sound

RECIPES = Path(__file__).resolve().parent / "sounds"
OUTPUT = RECIPES.parent.parent / "assets" / "sounds"
FULL_SCALE = 32767
LOUDEST_PEAK = 0.9
# A jump between two samples that is smaller than this is not heard.
QUIET_STEP = 0.01
# Encoding smears a sharp attack backwards; this much silence keeps it off the first sample.
LEAD_IN_SECONDS = 0.005
SEAM_SAMPLES = RATE // 200
ENDIANNESS = "0" if sys.byteorder == "little" else "1"


def fault_of(sound):
    """What a listener would object to, or None."""
    if sound.peak < QUIET_STEP:
        return "is silent"
    if sound.peak > LOUDEST_PEAK:
        return f"clips (peak {sound.peak:.2f}); lower its level"
    first, last = sound.samples[0], sound.samples[-1]
    if not sound.loops:
        return "clicks at an end; fade it" if max(abs(first), abs(last)) > QUIET_STEP else None
    sides = sound.samples[:SEAM_SAMPLES], sound.samples[-SEAM_SAMPLES:]
    usual_step = max(abs(a - b) for side in sides for a, b in zip(side, side[1:]))
    return "clicks where it loops" if abs(first - last) > usual_step + QUIET_STEP else None


def pipe(command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def encode(sound):
    pcm = array.array("h", (round(sample * FULL_SCALE) for sample in sound.samples))
    # The stream's serial number is random unless it is given.
    return pipe(["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}",
                 f"--raw-endianness={ENDIANNESS}", "--quality=5", "--serial=1", "-"], pcm.tobytes())


def decode(ogg, loops):
    pcm = pipe(["oggdec", "--quiet", "--raw", "--endianness", ENDIANNESS, "-o", "-", "-"], ogg)
    return Sound((sample / FULL_SCALE for sample in array.array("h", pcm)), loops)


def make(sound, file):
    """Writes the sound, unless it has a fault before or after encoding; returns the fault."""
    if fault := fault_of(sound):
        return fault
    if not sound.loops:
        sound = sound.at(LEAD_IN_SECONDS)
    ogg = encode(sound)
    if fault := fault_of(decode(ogg, sound.loops)):
        return f"once encoded, {fault}"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(ogg)
    return None


def recipes_of(folder):
    module = importlib.import_module(f"sounds.{folder}")
    return {name: function for name, function in inspect.getmembers(module, inspect.isfunction)
            if function.__module__ == module.__name__ and not name.startswith("_")}


def describe(sound):
    power = sum(sample * sample for sample in sound.samples) / len(sound.samples)
    return f"{sound.seconds:5.2f} s, peak {sound.peak:.2f}, mean {10 * math.log10(power):.0f} dB"


def main():
    known = sorted(path.stem for path in RECIPES.glob("*.py"))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folders", nargs="*", metavar="FOLDER", help="all of them by default")
    folders = parser.parse_args().folders or known
    if unknown := set(folders) - set(known):
        parser.error(f"no recipes for {', '.join(sorted(unknown))}")

    status = 0
    for folder in folders:
        recipes = recipes_of(folder)
        for file in (OUTPUT / folder).glob("*.ogg"):
            if file.stem not in recipes:
                file.unlink()
        for name, recipe in recipes.items():
            sound = recipe()
            if fault := make(sound, OUTPUT / folder / f"{name}.ogg"):
                print(f"error: {folder}/{name} {fault}", file=sys.stderr)
                status = 1
            else:
                print(f"{folder + '/' + name:32} {describe(sound)}")
    return status


if __name__ == "__main__":
    sys.exit(main())
