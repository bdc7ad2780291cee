"""Easing and keyframes. A motion is a function from a time to the moves of the bones."""

import math
from typing import NamedTuple


class Move(NamedTuple):
    """How far a bone is from where the skeleton puts it."""

    x: float = 0
    y: float = 0
    rotation: float = 0
    scale: float = 1
    alpha: float = 1


def smooth(t):
    """Starts and ends gently."""
    return t * t * (3 - 2 * t)


def accelerate(t):
    """Ends at full speed, like a blow."""
    return t**2.4


def brake(t):
    """Starts at full speed, like a follow-through."""
    return 1 - (1 - t) ** 2.6


def wave(phase, lag=0):
    """A sine that repeats with each whole `phase`."""
    return math.sin(math.tau * (phase - lag))


def blend(start, end, amount):
    """Interpolates numbers, or (named) tuples of them to any depth."""
    if not isinstance(start, tuple):
        return start + (end - start) * amount
    values = [blend(first, last, amount) for first, last in zip(start, end)]
    return start._make(values) if hasattr(start, "_make") else tuple(values)


def keyed(first, *keys):
    """A function of time that starts at `first` and eases through (time, value, easing) keys."""

    def value_at(time):
        since, value = 0, first
        for until, target, easing in keys:
            if time < until:
                return blend(value, target, easing((time - since) / (until - since)))
            since, value = until, target
        return value

    return value_at
