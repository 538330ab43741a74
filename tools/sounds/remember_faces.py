"""Remember faces: a clue falls into place for a right answer; the detective doubts a wrong one."""

from synth import bell, marimba, melody, vowel


def clue():
    return (melody(marimba, "E5 G5 C6", step=0.06, seconds=0.3) + bell("G6", 0.5).at(0.12) * 0.3
            ).level(0.45)


def doubt():
    # "Uh-uh", with the lips closed.
    return (vowel("D4", 0.16, "u") + vowel(("B3", "A3"), 0.28, "u").at(0.2)).level(0.28)
