"""Measures a drawing, so that layers can be cropped and their edges wrapped without anyone keeping count."""

import math
import re
from typing import NamedTuple
from xml.etree import ElementTree

NUMBER = re.compile(r"-?(?:\d+\.?\d*|\.\d+)")
PATH_COMMAND = re.compile(r"([A-Za-z])([^A-Za-z]*)")
TRANSFORM = re.compile(r"(\w+)\(([^)]*)\)")
POINTS_PER_SEGMENT = {"M": 1, "L": 1, "H": 1, "V": 1, "T": 1, "Q": 2, "S": 2, "C": 3}


class Bounds(NamedTuple):
    """A box that holds a drawing, but for the width of its strokes."""

    left: float
    top: float
    right: float
    bottom: float


def _path_points(data):
    """End and control points; arcs are not supported."""
    x = y = 0
    for command, arguments in PATH_COMMAND.findall(data.replace("Z", "")):
        values = [float(value) for value in NUMBER.findall(arguments)]
        kind = command.upper()
        relative = command.islower()
        if kind == "H":
            values = [values[-1], 0 if relative else y]
        elif kind == "V":
            values = [0 if relative else x, values[-1]]
        for index, (point_x, point_y) in enumerate(zip(values[::2], values[1::2]), start=1):
            point = (x + point_x, y + point_y) if relative else (point_x, point_y)
            yield point
            if index % POINTS_PER_SEGMENT[kind] == 0:
                x, y = point


def _own_points(node):
    def size(name):
        return float(node.get(name, node.get("r", 0)))

    if node.tag == "path":
        return list(_path_points(node.get("d")))
    if node.tag == "rect":
        return [(size("x") + dx, size("y") + dy) for dx in (0, size("width")) for dy in (0, size("height"))]
    if node.tag in ("circle", "ellipse"):
        return [(size("cx") + dx * size("rx"), size("cy") + dy * size("ry")) for dx in (-1, 1) for dy in (-1, 1)]
    return []


def _transformed(points, kind, values):
    if kind == "translate":
        return [(x + values[0], y + values[1]) for x, y in points]
    if kind == "scale":
        return [(x * values[0], y * values[-1]) for x, y in points]
    cos = math.cos(math.radians(values[0]))
    sin = math.sin(math.radians(values[0]))
    return [(x * cos - y * sin, x * sin + y * cos) for x, y in points]


def _points(node):
    points = _own_points(node) + [point for child in node for point in _points(child)]
    for kind, arguments in reversed(TRANSFORM.findall(node.get("transform", ""))):
        points = _transformed(points, kind, [float(value) for value in arguments.split()])
    return points


def bounds_of(shape):
    """The Bounds of SVG markup."""
    xs, ys = zip(*_points(ElementTree.fromstring(f"<g>{shape}</g>")))
    return Bounds(min(xs), min(ys), max(xs), max(ys))
