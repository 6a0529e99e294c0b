#!/usr/bin/env python3
"""Synthesises every sound of the game into assets/sounds. The same recipe always gives the same files."""

import math
from pathlib import Path

from instruments import bell, horn, marimba, pop, run
from music import music
from synth import RATE, band_pass, count, levelled, low_pass, mix, noise, room, save, strike, tone


def engine():
    """A toy motor. Every frequency fits a whole number of times into the loop."""
    drone = tone(96, 1, (1, 0.9, 0.6, 0.45, 0.25, 0.15, 0.08))
    putter = tone(16, 1)
    sway = tone(2, 1)
    return [d * (0.7 + 0.3 * p) * (0.94 + 0.06 * s) for d, p, s in zip(drone, putter, sway)]


def crayon():
    """Scribbling. The noise is filtered twice round the loop, so that its end runs into its start."""
    seconds = 1.2
    paper = band_pass(noise(seconds, seed=3) * 2, 900, 2600)[count(seconds) :]
    return [x * (0.35 + math.sin(math.pi * 6 * i / RATE / seconds) ** 2) for i, x in enumerate(paper)]


def crash():
    crunch = strike(band_pass(noise(0.3, seed=4), 300, 2500), 0.06)
    clatter = [(0.09, 0.3, pop(620, 0.8)), (0.19, 0.2, pop(480, 0.8)), (0.26, 0.12, pop(740, 0.8))]
    return room(mix((0, 1, pop(240, 0.3, 0.25)), (0, 2, crunch), *clatter))


def explosion():
    blast = strike(low_pass(noise(0.4, seed=5), 2400), 0.08)
    rumble = strike(low_pass(noise(1.1, seed=6), 380), 0.28, release=0.2)
    return room(mix((0, 1.4, blast), (0, 5, rumble), (0, 0.8, pop(140, 0.25, 0.5))))


def victory():
    call = run(lambda note: horn(note, 0.15), "G4 C5 E5 G5", 0.12)
    chord = [(0.72, 0.55, horn(note, 0.9)) for note in ("C4", "E5", "G5", "C6")]
    sparkle = run(bell, "C6 E6 G6 C7", 0.07)
    return room(mix((0, 1, call), (0.58, 0.9, horn("E5", 0.14)), *chord, (0.72, 0.3, sparkle)))


def lose():
    sigh = run(lambda note: horn(note, 0.26), "G4 F#4 F4", 0.27)
    return room(mix((0, 1, sigh), (0.81, 1, horn("E4", 0.8, glide=0.92))))


def climb():
    """Three seconds of rising notes, for the player's row climbing the leaderboard."""
    notes = "C4 E4 G4 D4 F4 A4 E4 G4 B4 F4 A4 C5 G4 B4 D5 A4 C5 E5 B4 D5 F5 G5 A5 B5"
    return room(mix((0, 1, run(marimba, notes, 0.12)), (2.88, 1.2, bell("C6")), (2.88, 0.6, bell("E6"))))


# Levels in dB. What plays on and on lies under the rest, and what comes often lies under what comes once.
EVENT, FREQUENT, MUSIC, LOOP = -14, -18, -19, -25

SOUNDS = {
    "BGM": (MUSIC, music),
    "sfx_engine": (LOOP, engine),
    "sfx_draw": (LOOP, crayon),
    "hit_obstacle": (EVENT, crash),
    "explosion": (EVENT, explosion),
    "victory": (EVENT, victory),
    "lose": (EVENT, lose),
    "sfx_leaderboard": (FREQUENT, climb),
    "eat_coin": (FREQUENT, lambda: run(lambda note: bell(note, 0.09), "G6 C7", 0.06)),
    "coin_arrive": (FREQUENT, lambda: bell("E6", 0.04)),
    "claim_reward": (EVENT, lambda: room(run(bell, "C5 E5 G5 C6 E6 G6", 0.055))),
    "quest_complete": (FREQUENT, lambda: room(run(bell, "G5 C6 E6", 0.13))),
    "click_button": (FREQUENT, lambda: pop(480, 2.2)),
    "button_click": (FREQUENT, lambda: pop(700, 0.55)),
    "btn_team_menu_select": (FREQUENT, lambda: mix((0, 0.8, pop(520, 1.3)), (0.05, 1, pop(780, 1.3)))),
}

if __name__ == "__main__":
    folder = Path(__file__).resolve().parents[2] / "assets" / "sounds"
    for key, (decibels, recipe) in SOUNDS.items():
        save(folder / f"{key}.wav", levelled(recipe(), decibels))
