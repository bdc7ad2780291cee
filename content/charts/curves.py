"""The arithmetic that the tuning numbers are written in."""

import math


def tidy(value, digits=3):
    """Rounds to a whole number of at least 1 with few significant digits, as a designer would write it."""
    whole = max(1, round(value))
    return round(whole, digits - len(str(whole)))


class Curve:
    """A quantity that grows by a steady ratio from each anchor to the next, and goes on so past the last."""

    def __init__(self, anchors):
        self._anchors = sorted(anchors.items())

    def __call__(self, position, times=1):
        spans = list(zip(self._anchors, self._anchors[1:]))
        (start, low), (end, high) = next((span for span in spans if position <= span[1][0]), spans[-1])
        return tidy(times * low * math.pow(high / low, (position - start) / (end - start)))


def growing(first, ratio):
    """Returns the curve that is `first` at 1 and grows by `ratio` with each step."""
    return Curve({1: first, 2: first * ratio})
