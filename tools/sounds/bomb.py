"""The bomb's keypad."""

from synth import blip, wood


def key():
    return (blip("G5", 0.09) + wood("C4") * 0.5).level(0.28)
