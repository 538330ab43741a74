"""Faces and names: a name tag is picked up, pinned to a face or put back."""

from synth import marimba, melody, pluck


def pick_name():
    return marimba("E5", 0.14).level(0.28)


def place_name():
    return melody(marimba, "C5 G5", step=0.05, seconds=0.22).level(0.4)


def remove_name():
    return melody(pluck, "G4 E4", step=0.06, seconds=0.2).level(0.3)
