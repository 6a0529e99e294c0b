"""The background music: sixteen bars in C major that lead back to their own start."""

from instruments import bass, bell, clap, kick, marimba, pluck, shaker
from synth import mix, room

BEAT = 60 / 112
SWING = 0.56  # Where in the beat its second half falls.

# The two notes of the bass, and the three that are strummed.
CHORDS = {
    "C": ("C3 G2", "E4 G4 C5"),
    "Dm": ("D3 A2", "D4 F4 A4"),
    "Em": ("E2 B2", "E4 G4 B4"),
    "F": ("F2 C3", "C4 F4 A4"),
    "G": ("G2 D3", "D4 G4 B4"),
    "Am": ("A2 E2", "C4 E4 A4"),
}

# A chord and eight half-beats of tune per bar.
VERSE = [
    ("C", "E5 .  G5 .  E5 D5 C5 . "),
    ("Am", "E5 .  .  C5 A4 .  C5 D5"),
    ("F", "F5 .  A5 .  F5 E5 D5 C5"),
    ("G", "D5 .  .  B4 G4 .  .  . "),
    ("C", "E5 .  G5 .  E5 D5 C5 . "),
    ("Am", "E5 .  A5 .  G5 E5 C5 . "),
    ("G", "D5 E5 F5 D5 B4 .  D5 . "),
    ("C", "C5 .  .  .  .  C5 E5 G5"),
]
CHORUS = [
    ("F", "A5 .  .  A5 .  G5 F5 . "),
    ("G", "G5 .  .  D5 .  E5 F5 . "),
    ("Em", "G5 .  .  G5 .  E5 B4 . "),
    ("Am", "C5 .  E5 .  A5 .  .  G5"),
    ("Dm", "F5 .  .  F5 .  E5 D5 . "),
    ("C", "E5 .  G5 .  C6 .  G5 . "),
    ("F", "A5 .  F5 .  C5 D5 E5 F5"),
    ("G", "G5 .  .  .  .  G4 B4 D5"),
]


def bar(chord, tune, is_chorus):
    """Yields (beat, gain, sound)."""
    bass_notes, strummed = (notes.split() for notes in CHORDS[chord])
    for half, note in enumerate(tune.split()):
        beat = half // 2 + half % 2 * SWING
        yield beat, 0.22 if half % 2 else 0.12, shaker()
        if note != ".":
            yield beat, 0.5, marimba(note)
            if is_chorus:
                yield beat, 0.12, bell(note[:-1] + str(int(note[-1]) + 1))
    for beat, note in zip((0, 2), bass_notes):
        yield beat, 0.3, bass(note)
        yield beat, 0.3, kick()
        yield beat + 1, 0.45 if is_chorus else 0.25, clap()
    yield 3 + SWING, 0.18, bass(bass_notes[0])
    for beat, gain in ((1, 0.12), (1 + SWING, 0.07), (2 + SWING, 0.07), (3, 0.12)):
        for string, note in enumerate(strummed):
            yield beat + string * 0.02, gain, pluck(note)


def music():
    bars = VERSE + CHORUS
    seconds = len(bars) * 4 * BEAT
    parts = [
        ((number * 4 + beat) * BEAT, gain, sound)
        for number, (chord, tune) in enumerate(bars)
        for beat, gain, sound in bar(chord, tune, is_chorus=number >= len(VERSE))
    ]
    return room(mix(*parts, loop_seconds=seconds), loop_seconds=seconds)
