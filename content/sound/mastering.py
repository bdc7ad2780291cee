"""Levels the clips to one another, and refuses one that would clip, click or end too soon."""

import numpy as np

from synthesis import RATE, faded, samples

MUSIC_LEVEL = -21
SHORTEST_MUSIC = 20
LEVEL_TOLERANCE = 1.5
CEILING = 0.89
KNEE = 0.6
MOMENT = 0.1
SILENCE = 0.001


def loudness(clip, is_music):
    """In decibels below full scale: the average of music, the loudest moment of an effect."""
    if is_music:
        return 10 * np.log10(np.mean(clip**2))
    window = samples(MOMENT)
    energy = np.cumsum(np.pad(clip, window) ** 2)
    return 10 * np.log10(np.max(energy[window:] - energy[:-window]) / window)


def master(clip, level, is_music, loops):
    """The clip at `level`, its peaks rounded off under the ceiling and, unless it loops, its silent tail cut."""
    clip = clip * 10 ** ((level - loudness(clip, is_music)) / 20)
    headroom = CEILING - KNEE
    excess = np.maximum(abs(clip) - KNEE, 0)
    clip = np.sign(clip) * (np.minimum(abs(clip), KNEE) + headroom * np.tanh(excess / headroom))
    if loops:
        return clip
    return faded(clip[: np.flatnonzero(abs(clip) > SILENCE)[-1]], attack=0.0005)


def faults(clip, level, is_music, loops):
    """What is wrong with a finished clip."""
    if not np.all(abs(clip) <= CEILING):
        yield "it clips"
    if abs(loudness(clip, is_music) - level) > LEVEL_TOLERANCE:
        yield f"it is at {loudness(clip, is_music):.1f} dB instead of {level} dB"
    if is_music and len(clip) < SHORTEST_MUSIC * RATE:
        yield f"it is shorter than {SHORTEST_MUSIC} s"
    if loops:
        steps_nearby = abs(np.diff(np.concatenate([clip[-65:], clip[:65]]), axis=0))
        if steps_nearby[64].max() > 1.5 * np.delete(steps_nearby, 64, axis=0).max():
            yield "it clicks where the loop joins"
    elif max(abs(clip[0]), abs(clip[-1])) > SILENCE:
        yield "it does not start and end in silence"
