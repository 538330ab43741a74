"""Risky road: soft paws. Each is short, because a step is skipped while the last still sounds."""

from synth import marimba, noise


def _step(note, seed):
    rustle = noise(0.07, 1400, seed=seed).decay().level(0.25)
    return (marimba(note, 0.11).level(0.7) + rustle).fade().level(0.3)


def step_1():
    return _step("C4", 1)


def step_2():
    return _step("D4", 2)


def step_3():
    return _step("E4", 3)


def step_4():
    return _step("G4", 4)
