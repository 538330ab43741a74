"""A note for each lamp of the wheel, rising clockwise. Any order of them makes a tune."""

from synth import bell, flute


def _lamp(note):
    return (flute(note, 0.42) * 0.7 + bell(note, 0.6)).reverb(0.15, 0.3).level(0.45)


def yellow():
    return _lamp("C4")


def orange():
    return _lamp("D4")


def red():
    return _lamp("E4")


def pink():
    return _lamp("G4")


def purple():
    return _lamp("A4")


def blue():
    return _lamp("C5")


def cyan():
    return _lamp("E5")


def green():
    return _lamp("G5")
