"""The sounds of the pairs-of-cards game."""

from synth import bell, marimba, melody, noise, wood


def flip():
    """Loud, because the game plays it at a fifth of its volume."""
    slide = noise(0.09, (900, 2600), resonance=1.4).lowpass(4500).fade(0.04, 0.05)
    return (slide * 0.8 + wood("C5", 0.06).at(0.06)).level(0.8)


def pair():
    return (melody(marimba, "E5 G5", step=0.07, seconds=0.3) + bell("C6", 0.6).at(0.14)).level(0.42)
