"""Shopping list: the till rings for a right product or sum; a wrong one is put back on the shelf."""

from synth import bell, melody, noise, pluck, wood


def till():
    # The drawer slides out as the bell rings twice.
    drawer = noise(0.1, (900, 2600), resonance=1.4).fade(0.004, 0.07) * 0.3
    ring = melody(bell, "E6 C7", step=0.08, seconds=0.45)
    return (drawer + ring.at(0.04)).level(0.45)


def put_back():
    knocks = melody(wood, "D4 A3", step=0.1, seconds=0.1)
    return (knocks + melody(pluck, "D4 A3", step=0.1, seconds=0.3) * 0.5).level(0.45)
