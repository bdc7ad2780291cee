"""Turns a tune in numbered notation into a stereo loop.

A token lasts a quaver. 1 2 3 5 6 are the degrees of the pentatonic scale, ' raises one by an octave and , lowers it;
- holds the note before and . rests. Bars end at |.
"""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from instruments import drum, flute, gong, lute, wood, zither
from synthesis import in_hall, mix, wrapped

DEGREES = "12356"
SEMITONES = (0, 2, 4, 7, 9)
LEAD_PAN = 0.42
HARP_PAN = 0.7
CENTRE = 0.5


@dataclass(frozen=True)
class Tune:
    """A verse for one voice answered by the flute, over a bass, a broken chord and drums."""

    tonic: int  # the MIDI note of degree 1
    quavers_a_minute: int
    verse: str
    answer: str
    roots: str  # the bass degree of each bar of verse and answer
    figure: tuple  # the broken chord of a bar: scale steps above the root, None for a rest
    verse_voice: Callable = flute
    drums: str = ""  # a bar in semiquavers: D great drum, d small drum, t wood block
    hall: float = 0.3

    @property
    def quaver(self):
        """The length of a token in seconds."""
        return 60 / self.quavers_a_minute

    @property
    def bar(self):
        """The length of a bar in seconds."""
        return self.quaver * len(self.figure)

    def note(self, step):
        """The MIDI note that lies `step` steps of the scale above the tonic."""
        octave, degree = divmod(step, len(SEMITONES))
        return self.tonic + 12 * octave + SEMITONES[degree]


def plucked(note, _seconds):
    """The zither as a melody voice: a string rings on, whatever the written length."""
    return zither(note)


def _step(token):
    return DEGREES.index(token[0]) + len(DEGREES) * (token.count("'") - token.count(","))


def _read(line, bar_length):
    """The notes of a line as [start, scale step, length], in quavers."""
    for bar in line.split("|"):
        if len(bar.split()) != bar_length:
            raise ValueError(f"the bar '{bar.strip()}' does not hold {bar_length} quavers")
    notes = []
    for position, token in enumerate(line.replace("|", " ").split()):
        if token == "-":
            notes[-1][2] += 1
        elif token != ".":
            notes.append([position, _step(token), 1])
    return notes


def _melody(tune):
    answer_start = (tune.verse.count("|") + 1) * tune.bar
    for start, step, length in _read(tune.verse, len(tune.figure)):
        yield start * tune.quaver, 0.9 * tune.verse_voice(tune.note(step), length * tune.quaver)
    for start, step, length in _read(tune.answer, len(tune.figure)):
        time = answer_start + start * tune.quaver
        yield time, 0.9 * flute(tune.note(step), length * tune.quaver)
        yield time, 0.25 * zither(tune.note(step) - 12)


def _harp(tune, roots):
    string = lute if tune.drums else zither
    for bar, root in enumerate(roots):
        for position, rise in enumerate(tune.figure):
            if rise is not None:
                accent = 0.24 if position % 2 else 0.32
                yield bar * tune.bar + position * tune.quaver, accent * string(tune.note(root + rise) - 12)


def _rhythm(tune, roots):
    strokes = {"D": 0.8 * drum(38), "d": 0.36 * drum(50, 0.3), "t": 0.22 * wood(81)}
    for bar, root in enumerate(roots):
        yield bar * tune.bar, 0.5 * zither(tune.note(root) - 24)
        ends_phrase = tune.drums and bar % 4 == 3
        pattern = tune.drums[:-4] + "ddDd" if ends_phrase else tune.drums
        for position, stroke in enumerate(pattern):
            if stroke in strokes:
                yield bar * tune.bar + position * tune.quaver / 2, strokes[stroke]
        if tune.drums and bar % 8 == 0:
            yield bar * tune.bar, 0.5 * gong(tune.note(root) - 24)


def perform(tune):
    """The tune as an array of (left, right) samples whose end runs into its start."""
    roots = [_step(token) for token in tune.roots.split()]
    if len(roots) != tune.verse.count("|") + tune.answer.count("|") + 2:
        raise ValueError(f"the roots '{tune.roots}' are not one to a bar")
    seconds = len(roots) * tune.bar
    parts = [(_melody(tune), LEAD_PAN), (_harp(tune, roots), HARP_PAN), (_rhythm(tune, roots), CENTRE)]
    stems = [(mix(*notes), pan) for notes, pan in parts]
    sides = [mix(*[stem * (1 - pan) for stem, pan in stems]), mix(*[stem * pan for stem, pan in stems])]
    return np.stack([wrapped(in_hall(side, 2.0, tune.hall, ear), seconds) for ear, side in enumerate(sides)], axis=1)
