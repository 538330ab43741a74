"""The sounds of the menus, and the music."""

from synth import bass, bell, blip, chord, loop, marimba, melody, mix, pad, pluck, wood

BEAT = 0.75  # 80 to the minute
BAR = 4 * BEAT
# Each bar: the bass note, the held chord, and in half beats the broken chord and the tune.
BARS = [
    ("C3", "G3 E4", "C4 G4 E4 G4 . G4 E4 .", "E5 . . G5 . . E5 D5"),
    ("A2", "A3 E4", "A3 E4 C4 E4 . E4 C4 .", "C5 . . . . . A4 C5"),
    ("F2", "A3 C4", "F3 C4 A3 C4 . E4 C4 .", "A5 . . G5 . . E5 ."),
    ("G2", "B3 D4", "G3 D4 B3 D4 . G4 D4 .", "D5 . . . . . . ."),
    ("C3", "G3 E4", "C4 G4 E4 G4 . G4 E4 .", "E5 . . G5 . . A5 G5"),
    ("A2", "A3 E4", "A3 E4 C4 E4 . G4 E4 .", "C6 . . A5 . . G5 E5"),
    ("G2", "B3 D4", "G3 D4 B3 D4 . F4 D4 .", "D5 . . E5 . . D5 ."),
    ("C3", "G3 E4", "C4 G4 E4 G4 . G4 E4 .", "C5 . . . . . . ."),
    ("F2", "A3 C4", "F3 C4 A3 C4 . F4 C4 .", ". . A4 C5 F5 . E5 ."),
    ("E2", "G3 B3", "E3 B3 G3 B3 . E4 B3 .", "G5 . . . E5 . . ."),
    ("D3", "A3 F4", "D4 A4 F4 A4 . A4 F4 .", ". . A4 D5 F5 . E5 D5"),
    ("A2", "A3 E4", "A3 E4 C4 E4 . E4 C4 .", "E5 . . . C5 . . ."),
    ("F2", "A3 C4", "F3 C4 A3 C4 . F4 C4 .", ". . C5 F5 A5 . G5 ."),
    ("E2", "G3 C4", "E3 C4 G3 C4 . E4 C4 .", "G5 . . E5 . . C5 ."),
    ("D3", "A3 F4", "D4 A4 F4 A4 . A4 F4 .", "D5 . . F5 . . E5 C5"),
    ("G2", "B3 D4", "G3 D4 B3 D4 . G4 D4 .", "D5 . . . . . . ."),
]


def click():
    return (blip(("G5", "C5"), 0.07) + wood("C6", 0.03) * 0.3).level(0.3)


def tick():
    return wood("G5").level(0.28)


def popup():
    return (blip(("C5", "G5"), 0.1) + marimba("C6", 0.25).at(0.06) * 0.6).level(0.3)


def splash():
    rise = melody(marimba, "C5 E5 G5", step=0.1)
    return (rise + chord(bell, "C6 E6", 0.8).at(0.32) * 0.5).reverb(0.25, 0.3).level(0.5)


def _bar(root, held, broken, tune):
    return mix(
        melody(bass, f"{root} {root}", step=2 * BEAT, seconds=2.2 * BEAT) * 0.3,
        chord(pad, held, BAR + BEAT) * 0.13,
        melody(pluck, broken, step=BEAT / 2, seconds=1.3) * 0.24,
        melody(bell, tune, step=BEAT / 2, seconds=2.4) * 0.4,
    )


def music():
    piece = mix(*((i * BAR, _bar(*bar)) for i, bar in enumerate(BARS)))
    return loop(piece.reverb(0.3, 1.6), len(BARS) * BAR).level(0.18)
