"""Shining cells: the lights of a house at night."""

from synth import bell, melody


def lights_on():
    return melody(bell, "G5 C6 E6", step=0.05, seconds=0.5).reverb(0.25, 0.3).level(0.3)
