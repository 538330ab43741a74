"""The synthesiser's tuning and loops, and the checks that keep a bad sound out of the game."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from make_sounds import fault_of
from synth import RATE, Sound, bell, loop, tone


class Sounds(unittest.TestCase):
    def test_notes_and_glides_are_in_tune(self):
        for pitch, cycles in [("A4", 440), ("C4", 262), ("F#5", 740), ("Bb2", 117),
                              (("A3", "A4"), 317)]:
            with self.subTest(pitch):
                samples = tone(pitch, 1.0).samples
                rises = sum(a <= 0 < b for a, b in zip(samples, samples[1:]))
                self.assertAlmostEqual(rises, cycles, delta=1)

    def test_a_loop_carries_its_tail_over_to_the_start(self):
        looped = loop(bell("A3", 1.0).at(0.2), 0.251).level(0.8)
        self.assertEqual(len(looped.samples), round(0.251 * RATE))
        self.assertIsNone(fault_of(looped))

    def test_faults_are_found(self):
        cut_at_a_crest = (tone(100, 1.0) * 0.5).samples[:round(0.1025 * RATE)]
        for sound, fault in [
            (Sound(), "silent"),
            (tone("C4") + tone("E4"), "clips"),
            (Sound(cut_at_a_crest), "clicks at an end"),
            (Sound(cut_at_a_crest, loops=True), "clicks where it loops"),
        ]:
            with self.subTest(fault):
                self.assertIn(fault, fault_of(sound) or "")


if __name__ == "__main__":
    unittest.main()
