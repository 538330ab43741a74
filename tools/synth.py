"""A small synthesiser for the game's sounds.

A voice (`marimba`, `bell`, `noise`, ...) gives a `Sound`. `a + b` plays two together, `a * 0.5` is
quieter and `a.at(0.2)` starts later:

    def pair():
        return (melody(marimba, "E5 G5 C6", step=0.08) + bell("C7").at(0.16) * 0.3).level(0.5)

A pitch is a note ("C4", "F#5", "Bb3"), a frequency in hertz, or a tuple of those to glide through:
`tone(("C5", "C4"), 0.3)`. Times are in seconds. The game's sounds are in C major, so that they
agree with each other and with the music. Every voice peaks at 1; end a recipe with `level`.
"""

import functools
import math
import random

RATE = 44100
TAU = 2 * math.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
# The first two resonances of the mouth, in hertz.
VOWELS = {"a": (800, 1200), "e": (450, 2000), "i": (300, 2400), "o": (480, 850), "u": (320, 700)}
# A ringing note has fallen to e to the minus this, about -48 dB, when it ends.
RING_OUT = 5.5


def _count(seconds):
    return round(seconds * RATE)


class Sound:
    """Mono samples. No method changes a sound; each returns a new one."""

    def __init__(self, samples=(), loops=False):
        self.samples = list(samples)
        self.loops = loops

    @property
    def seconds(self):
        return len(self.samples) / RATE

    @property
    def peak(self):
        return max(map(abs, self.samples), default=0)

    def __add__(self, other):
        return mix(self, other)

    def __mul__(self, gain):
        return Sound((sample * gain for sample in self.samples), self.loops)

    def at(self, seconds):
        """The same sound, starting later."""
        return Sound([0.0] * _count(seconds) + self.samples)

    def then(self, other):
        return Sound(self.samples + other.samples)

    def level(self, peak):
        """Scaled to a peak: about 0.25 for a tap, 0.45 for an answer, 0.6 for a fanfare."""
        return self * (peak / self.peak)

    def fade(self, attack=0.004, release=0.02):
        """Eased in and out."""
        samples = self.samples[:]
        for seconds, first, direction in ((attack, 0, 1), (release, -1, -1)):
            count = min(_count(seconds), len(samples))
            for i in range(count):
                samples[first + direction * i] *= 0.5 - 0.5 * math.cos(math.pi * i / count)
        return Sound(samples)

    def decay(self):
        """Dying away over its length, as something struck does."""
        rate = -RING_OUT / len(self.samples)
        return Sound(sample * math.exp(rate * i) for i, sample in enumerate(self.samples))

    def tremolo(self, hertz, depth=0.5):
        """Pulsing in loudness."""
        return Sound(sample * (1 - depth * math.sin(math.pi * hertz * i / RATE) ** 2)
                     for i, sample in enumerate(self.samples))

    def lowpass(self, pitch):
        """Duller: without what lies above the pitch."""
        return Sound(low for low, _ in _filter(self.samples, pitch, resonance=0.7))

    def bandpass(self, pitch, resonance=1.5):
        """Only what lies near the pitch; more resonance narrows the band."""
        return Sound(band / resonance for _, band in _filter(self.samples, pitch, resonance))

    def reverb(self, amount=0.2, seconds=0.6):
        """In a room that rings on for so many seconds."""
        dry = self.samples + [0.0] * _count(seconds)
        room = mix(*(Sound(_echoes(dry, delay, seconds)) for delay in (1309, 1637, 1811, 1931)))
        wet = _diffuse(_diffuse(room.samples, 223), 79)
        return self + Sound(wet).fade(0, seconds / 2) * (amount / 2)


def hertz(pitch):
    """The frequency of a note name or a number."""
    if not isinstance(pitch, str):
        return pitch
    semitone = SEMITONES[pitch[0]] + {"": 0, "#": 1, "b": -1}[pitch[1:-1]]
    return 440 * 2 ** ((semitone - 9) / 12 + int(pitch[-1]) - 4)


def _glide(pitch, count):
    """The frequency at each of so many samples."""
    if not isinstance(pitch, tuple):
        return [hertz(pitch)] * count
    stops = [hertz(stop) for stop in pitch]
    places = (divmod(i * (len(stops) - 1), count) for i in range(count))
    return [stops[n] * (stops[n + 1] / stops[n]) ** (rest / count) for n, rest in places]


def _filter(samples, pitch, resonance):
    """A state-variable filter: yields the low and the band output for each sample."""
    band_state = low_state = 0.0
    for sample, frequency in zip(samples, _glide(pitch, len(samples))):
        g = math.tan(math.pi * frequency / RATE)
        band = (band_state + g * (sample - low_state)) / (1 + g * (g + 1 / resonance))
        low = low_state + g * band
        band_state, low_state = 2 * band - band_state, 2 * low - low_state
        yield low, band


def _echoes(samples, delay, seconds):
    """Repeats every `delay` samples, duller each time, and 60 dB down after `seconds`."""
    feedback = 0.001 ** (delay / RATE / seconds)
    line = [0.0] * delay
    dulled = 0.0
    for i, sample in enumerate(samples):
        dulled += 0.5 * (line[i] - dulled)
        line.append(sample + feedback * dulled)
    return line[:len(samples)]


def _diffuse(samples, delay):
    """An all-pass filter, which smears separate echoes into a wash."""
    line = [0.0] * delay
    for i, sample in enumerate(samples):
        line.append(sample + 0.6 * line[i])
    return [line[i] - 0.6 * line[i + delay] for i in range(len(samples))]


# Voices


def _partials(pitch, seconds, partials, vibrato=0.0):
    """A sum of sines, each (multiple of the pitch, gain, how fast it dies; 0 is never)."""
    count = _count(seconds)
    frequencies = _glide(pitch, count)
    phases, phase = [], 0.0
    for i, frequency in enumerate(frequencies):
        phases.append(phase)
        phase += TAU * frequency / RATE * (1 + vibrato * math.sin(TAU * 5.5 * i / RATE))
    samples = [0.0] * count
    for multiple, gain, damping in partials:
        if multiple * max(frequencies) < RATE / 2:
            rate = -damping * RING_OUT / count
            samples = [sample + gain * math.exp(rate * i) * math.sin(multiple * phases[i])
                       for i, sample in enumerate(samples)]
    return Sound(samples)


def _voice(partials, length, attack, release, vibrato=0.0):
    @functools.cache
    def play(pitch, seconds=length):
        sound = _partials(pitch, seconds, partials, vibrato)
        return sound.fade(min(attack, seconds / 2), seconds * release).level(1)

    return play


# Each is called as voice(pitch) or voice(pitch, seconds). `release` is a share of the length.
tone = _voice([(1, 1, 0)], length=0.2, attack=0.006, release=0.4)
blip = _voice([(1, 1, 1), (2, 0.12, 2)], length=0.12, attack=0.002, release=0.2)
wood = _voice([(1, 1, 1), (2.57, 0.35, 2), (4.2, 0.1, 3)], length=0.07, attack=0.001, release=0.2)
marimba = _voice([(1, 1, 1), (4, 0.22, 4), (10, 0.03, 9)], length=0.5, attack=0.003, release=0.2)
bell = _voice([(1, 1, 1), (2, 0.3, 1.6), (3, 0.1, 2.5), (5.4, 0.04, 5)],
              length=1.0, attack=0.003, release=0.2)
pluck = _voice([(n, n ** -1.7, 0.5 + 0.5 * n) for n in range(1, 7)],
               length=0.7, attack=0.004, release=0.2)
bass = _voice([(1, 1, 0.5), (2, 0.4, 0.8), (3, 0.12, 1.2)], length=0.8, attack=0.015, release=0.3)
flute = _voice([(1, 1, 0), (2, 0.2, 0), (3, 0.07, 0)],
               length=0.4, attack=0.04, release=0.35, vibrato=0.004)
# The slightly mistuned copies beat slowly against the note.
pad = _voice([(1, 1, 0), (1.003, 0.35, 0), (0.997, 0.35, 0), (2, 0.2, 0), (3, 0.05, 0)],
             length=2.0, attack=0.7, release=0.45)


def vowel(pitch, seconds=0.3, letters="a"):
    """A cartoon voice that moves through the vowels given: `vowel(("G4", "C4"), 0.4, "ou")`."""
    throat = _partials(pitch, seconds, [(n, 1 / n, 0) for n in range(1, 17)], vibrato=0.012)
    shapes = [VOWELS[letter] for letter in letters + letters[-1]]
    first, second = (throat.bandpass(path, resonance=5) for path in zip(*shapes))
    return (first + second * 0.6).fade(0.025, seconds * 0.35).level(1)


def noise(seconds, pitch=2000, resonance=1.0, seed=1):
    """A steady hiss around a pitch. Glide it and `fade` for a whoosh; `decay` for a thud."""
    generator = random.Random(seed)
    hiss = Sound(2 * generator.random() - 1 for _ in range(_count(seconds)))
    return hiss.bandpass(pitch, resonance).fade(0.002, 0.005).level(1)


# Arranging


def mix(*sounds):
    """Sounds played together. An entry may also be a pair (start, sound)."""
    samples = []
    for entry in sounds:
        start, sound = entry if isinstance(entry, tuple) else (0, entry)
        first = _count(start)
        end = first + len(sound.samples)
        samples += [0.0] * (end - len(samples))
        samples[first:end] = [a + b for a, b in zip(samples[first:end], sound.samples)]
    return Sound(samples)


def melody(voice, notes, step, seconds=None):
    """Notes, one every `step`, each lasting `seconds`: "C5 E5 . G5+C6". A dot is a rest."""
    length = () if seconds is None else (seconds,)
    return mix(*((i * step, voice(note, *length))
                 for i, beat in enumerate(notes.split()) if beat != "."
                 for note in beat.split("+")))


def chord(voice, notes, seconds=None):
    """Notes struck together: "C4 E4 G4"."""
    return melody(voice, notes, 0, seconds)


def loop(sound, seconds):
    """A seamless loop of that length: what rings on past the end sounds over the start.

    Only `level` and `*` may follow it. For a steady sound, make it longer than the loop and `fade`
    both ends by the excess.
    """
    count = _count(seconds)
    laps = (Sound(sound.samples[i:i + count]) for i in range(0, len(sound.samples), count))
    return Sound(mix(Sound([0.0] * count), *laps).samples, loops=True)
