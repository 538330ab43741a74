"""Cooking pizza: a mandolin waltz, the chef's two exclamations, and toppings that land."""

from synth import bass, blip, loop, marimba, melody, mix, noise, pluck, vowel

BEAT = 0.42
BEATS_IN_BAR = 3
HARMONIES = {"C": ("C3", "G3+C4+E4"), "F": ("F2", "A3+C4+F4"), "G": ("G2", "G3+B3+F4"),
             "Am": ("A2", "A3+C4+E4"), "Dm": ("D3", "A3+D4+F4")}
BARS = "C C G G G G C C Am Am F Dm C G C C".split()
# A note and the beats that it lasts; each line is four bars.
TUNE = """
    E5:2 G5:1  C5:1 D5:1 E5:1  F5:2 D5:1  B4:3
    D5:2 F5:1  B4:1 C5:1 D5:1  E5:2 G5:1  E5:3
    A5:2 E5:1  C5:1 E5:1 G5:1  A5:2 F5:1  D5:1 E5:1 F5:1
    G5:2 E5:1  F5:1 B4:1 D5:1  C5:3       G4:1 C5:1 D5:1
"""


def _mandolin(note, beats):
    """A short note is picked once; a long one is kept alive by picking it again and again."""
    if beats == 1:
        return pluck(note, 0.5)
    picks = range(beats * 4 - 1)
    return mix(*((i * BEAT / 4, pluck(note, 0.3) * (0.8 * 0.93 ** i * (0.7 if i % 2 else 1)))
                 for i in picks))


def kitchen_tune():
    parts, beat = [], 0
    for entry in TUNE.split():
        note, beats = entry.split(":")
        parts.append((beat * BEAT, _mandolin(note, int(beats))))
        beat += int(beats)
    for bar, name in enumerate(BARS):
        root, strum = HARMONIES[name]
        start = bar * BEATS_IN_BAR * BEAT
        parts.append((start, bass(root, 0.7) * 0.55))
        parts.append((start, melody(pluck, f". {strum} {strum}", BEAT, seconds=0.35) * 0.16))
    return loop(mix(*parts).reverb(0.2), beat * BEAT).level(0.5)


def oops():
    return (vowel(("G3", "A3"), 0.16, "ao") + vowel(("E3", "C3"), 0.45, "ou").at(0.24)).level(0.4)


def mamma_mia():
    # Each syllable opens from closed lips, which is what makes an "m" of it.
    return mix((0.0, vowel(("G3", "A3"), 0.2, "uaa")),
               (0.19, vowel("G3", 0.17, "uaa")),
               (0.36, vowel(("C4", "E4", "E4"), 0.36, "uii")),
               (0.62, vowel(("D4", "C4", "C4"), 0.42, "eaa"))).reverb(0.15, 0.3).level(0.42)


def pick():
    return blip(("G4", "C5"), 0.08).level(0.22)


def topping():
    pat = noise(0.07, 700).decay() * 0.5 + blip(("G4", "C4"), 0.09)
    return (pat + marimba("G5", 0.3).at(0.04) * 0.7).level(0.42)
