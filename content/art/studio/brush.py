"""The tapered brush that paints limbs, sashes, hair, clouds, bamboo, slashes and swashes."""

import math

from studio.svg import polygon

CRESCENT_PROFILE = (0, 0.14, 0.36, 0.66, 0.95, 1, 0.7, 0.3, 0)


def _catmull_rom(before, start, end, after, t):
    linear_term = end - before
    square_term = 2 * before - 5 * start + 4 * end - after
    cubic_term = 3 * start - before - 3 * end + after
    return start + 0.5 * t * (linear_term + t * (square_term + t * cubic_term))


def spline(points, steps=8):
    """A smooth curve through points of any dimension, with `steps` samples between neighbours."""
    padded = [points[0], *points, points[-1]]
    samples = []
    for index in range(len(points) - 1):
        axes = list(zip(*padded[index : index + 4]))
        samples += [tuple(_catmull_rom(*axis, step / steps) for axis in axes) for step in range(steps)]
    return samples + [tuple(points[-1])]


def brush_outline(points, steps=8):
    """The (x, y) outline of a stroke through (x, y, width) points."""
    samples = spline(points, steps)
    left = []
    right = []
    for index, (x, y, width) in enumerate(samples):
        behind = samples[max(index - 1, 0)]
        ahead = samples[min(index + 1, len(samples) - 1)]
        heading = math.atan2(ahead[1] - behind[1], ahead[0] - behind[0])
        reach_x = -math.sin(heading) * width / 2
        reach_y = math.cos(heading) * width / 2
        left.append((x + reach_x, y + reach_y))
        right.append((x - reach_x, y - reach_y))
    return left + right[::-1]


def brush(points, fill, steps=8, **style):
    """A stroke through (x, y, width) points."""
    return polygon(brush_outline(points, steps), fill, **style)


def crescent(x, y, radius_x, radius_y, start, end, width, fill, **style):
    """A stroke along an ellipse from `start` to `end` degrees (clockwise from the right), fullest near its end."""
    points = []
    for index, fullness in enumerate(CRESCENT_PROFILE):
        angle = math.radians(start + (end - start) * index / (len(CRESCENT_PROFILE) - 1))
        points.append((x + radius_x * math.cos(angle), y + radius_y * math.sin(angle), width * fullness))
    return brush(points, fill, **style)
