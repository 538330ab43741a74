"""The sounds of the daily goal."""

from synth import bass, bell, chord, flute, marimba, melody, pluck


def day_completed():
    tune = melody(marimba, "E5 G5 A5 G5 . C6+E5", step=0.11)
    return (tune + chord(bell, "G6 C6").at(0.55) * 0.35).reverb(0.25).level(0.55)


def goal_reached():
    tune = melody(marimba, "C5 E5 G5 C6 . A5+F5 . C6+A5 . B5+G5 . D6+B5 . E6+C6+G5", step=0.11)
    ground = melody(bass, "C3 . . . . F2 . . . G2 . . . C3", step=0.11)
    ending = chord(flute, "E5 G5 C6", 1.0) * 0.25 + melody(bell, "C6 E6 G6 C7", step=0.08) * 0.4
    return (tune + ground * 0.7 + ending.at(1.43)).reverb(0.3, 0.8).level(0.62)


def streak_lost():
    """A sigh that ends on an open chord: there is always tomorrow."""
    sigh = melody(pluck, "E5 D5 C5", step=0.24, seconds=0.9)
    return (sigh + chord(pluck, "F3 C4 A4", 1.4).at(0.76) * 0.5).reverb(0.3).level(0.42)
