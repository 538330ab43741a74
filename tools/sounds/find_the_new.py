"""Find the new: a little stage."""

from synth import noise


def curtain():
    closing = noise(0.4, (500, 1500), resonance=1.4).fade(0.2, 0.2)
    opening = noise(0.4, (1500, 500), resonance=1.4, seed=2).fade(0.15, 0.25)
    return (closing + opening.at(0.5)).tremolo(22, 0.3).lowpass(3000).level(0.24)
