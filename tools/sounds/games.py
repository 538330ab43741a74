"""The sounds that all games share. Good news rises; bad news falls, but gently."""

from synth import bass, bell, chord, marimba, melody, noise, pluck


def right():
    return melody(marimba, "G5 C6", step=0.07, seconds=0.35).level(0.45)


def wrong():
    return melody(pluck, "F4+F3 D4+D3", step=0.12, seconds=0.35).level(0.42)


def round_right():
    rise = melody(marimba, "C5 E5 G5 C6", step=0.08)
    return (rise + bell("E6", 0.7).at(0.32) * 0.6).reverb(0.2, 0.3).level(0.5)


def round_wrong():
    return melody(pluck, "E4+E3 C4+C3 A3+A2", step=0.16, seconds=0.6).reverb(0.2, 0.3).level(0.45)


def finish():
    fanfare = melody(marimba, "G4 C5 E5 G5+E5 . E5 G5+D5 . C6+G5+E5", step=0.1, seconds=0.6)
    ground = melody(bass, "C3 G2 C3", step=0.4, seconds=0.7)
    sparkle = melody(bell, "C6 E6 G6 C7", step=0.07).at(0.8)
    return (fanfare + ground * 0.6 + sparkle * 0.4).reverb(0.25).level(0.6)


def game_over():
    fall = melody(marimba, "A4 G4 F4", step=0.2, seconds=0.6)
    return (fall + chord(pluck, "C3 C4 E4", 1.2).at(0.62) * 0.55).reverb(0.25).level(0.48)


def swipe():
    return noise(0.22, (500, 2200), resonance=1.6).lowpass(3500).fade(0.09, 0.13).level(0.24)
