"""A thump with a note for each place on the field, so that a sequence is also a tune."""

from synth import marimba, noise, tone


def _bounce(note):
    thump = tone((190, 70), 0.12).decay() + noise(0.04, 900).decay().fade(0.002, 0.01) * 0.3
    return (thump + marimba(note, 0.35) * 0.8).level(0.48)


def ball_0():
    return _bounce("C4")


def ball_1():
    return _bounce("D4")


def ball_2():
    return _bounce("E4")


def ball_3():
    return _bounce("G4")


def ball_4():
    return _bounce("A4")


def ball_5():
    return _bounce("C5")


def ball_6():
    return _bounce("D5")


def ball_7():
    return _bounce("E5")


def ball_8():
    return _bounce("G5")
