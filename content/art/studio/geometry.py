"""Measures and crops finished drawings. Qt has no clip paths, so cropping cuts the shapes themselves."""

import math
import re
from itertools import groupby
from xml.etree import ElementTree

from studio.shapes import polar
from studio.sprite import Sprite
from studio.svg import element, place, trace

CURVE_STEPS = 6
ELLIPSE_STEPS = 32
SPRITE_MARGIN = 3
STYLE_NAMES = ("fill", "stroke", "stroke-width", "stroke-linecap", "stroke-linejoin", "opacity")
NUMBER = re.compile(r"-?\d*\.?\d+")


def _numbers(text):
    return [float(found) for found in NUMBER.findall(text)]


def _bezier(controls, t):
    while len(controls) > 1:
        controls = [start + (end - start) * t for start, end in zip(controls, controls[1:])]
    return controls[0]


def _command_points(command, values, pen):
    """The absolute points of one path command, given where the pen is."""
    origin = pen if command.islower() else 0j
    if command in "Hh":
        return [complex(origin.real + values[0], pen.imag)]
    if command in "Vv":
        return [complex(pen.real, origin.imag + values[0])]
    return [origin + complex(x, y) for x, y in zip(values[::2], values[1::2])]


def _path_contours(data):
    """The sub-paths of path data, as complex points. Arcs and the shorthand curves are not understood."""
    contours = []
    for command, arguments in re.findall(r"([A-Za-z])([^A-Za-z]*)", data):
        points = _command_points(command, _numbers(arguments), contours[-1][-1] if contours else 0j)
        if command in "Mm":
            contours.append(points)
        elif command in "LlHhVv":
            contours[-1] += points
        elif command in "QqCc":
            controls = [contours[-1][-1], *points]
            contours[-1] += [_bezier(controls, (step + 1) / CURVE_STEPS) for step in range(CURVE_STEPS)]
        elif command != "Z":
            raise ValueError(f"cannot measure the path command {command}")
    return contours


def _contours(node):
    if node.tag == "path":
        return _path_contours(node.get("d"))
    if node.tag == "rect":
        x, y, width, height = (float(node.get(name)) for name in ("x", "y", "width", "height"))
        return _path_contours(f"M{x} {y}h{width}v{height}H{x}V{y}")
    radius_x, radius_y = (float(node.get(name, node.get("r"))) for name in ("rx", "ry"))
    centre = complex(float(node.get("cx")), float(node.get("cy")))
    unit_circle = [polar(0, 0, 1, 360 * step / ELLIPSE_STEPS) for step in range(ELLIPSE_STEPS + 1)]
    return [[centre + complex(x * radius_x, y * radius_y) for x, y in unit_circle]]


def _within(frame, transform):
    """The (origin, x axis, y axis) of a group that `place` made inside `frame`."""
    origin, across, down = frame
    for name, arguments in re.findall(r"(\w+)\(([^)]*)\)", transform):
        values = _numbers(arguments)
        if name == "translate":
            origin += across * values[0] + down * values[1]
        elif name == "rotate":
            cosine, sine = polar(0, 0, 1, values[0])
            across, down = across * cosine + down * sine, down * cosine - across * sine
        else:
            across, down = across * values[0], down * values[1]
    return origin, across, down


def _walk(node, frame, inherited):
    style = inherited | {name: node.get(name) for name in STYLE_NAMES if name in node.attrib}
    if node.tag == "g":
        inner = _within(frame, node.get("transform", ""))
        for child in node:
            yield from _walk(child, inner, style)
        return
    origin, across, down = frame
    style["stroke-width"] = float(style.get("stroke-width", 0)) * abs(across)
    for contour in _contours(node):
        yield [origin + across * point.real + down * point.imag for point in contour], style


def flatten(drawing):
    """Each contour of a drawing of paths, rectangles, circles and ellipses, as (complex points, style)."""
    return _walk(ElementTree.fromstring(f"<g>{drawing}</g>"), (0j, 1 + 0j, 1j), {})


def bounds(drawing):
    """The (left, top, right, bottom) of a drawing, strokes included."""
    boxes = []
    for points, style in flatten(drawing):
        xs = [point.real for point in points]
        ys = [point.imag for point in points]
        spread = style["stroke-width"] / 2
        boxes.append((min(xs) - spread, min(ys) - spread, max(xs) + spread, max(ys) + spread))
    lefts, tops, rights, bottoms = zip(*boxes)
    return min(lefts), min(tops), max(rights), max(bottoms)


def trimmed(key, drawing):
    """A sprite just large enough for `drawing`, with its pivot on the drawing's origin."""
    left, top, right, bottom = bounds(drawing)
    x, y = SPRITE_MARGIN - math.floor(left), SPRITE_MARGIN - math.floor(top)
    width, height = math.ceil(right) + x + SPRITE_MARGIN, math.ceil(bottom) + y + SPRITE_MARGIN
    return Sprite(key, width, height, place(drawing, x, y), pivot=(x, y))


def fitted(drawing, width, height, largest_scale):
    """`drawing` centred on the bottom edge of a box, as large as fits."""
    left, top, right, bottom = bounds(drawing)
    room_x, room_y = width - 2 * SPRITE_MARGIN, height - 2 * SPRITE_MARGIN
    scale = min(room_x / (right - left), room_y / (bottom - top), largest_scale)
    return place(drawing, (width - (left + right) * scale) / 2, height - SPRITE_MARGIN - bottom * scale, scale)


def _subdivided(points, longest):
    for start, end in zip(points, points[1:]):
        steps = math.ceil(abs(end - start) / longest)
        yield from (start + (end - start) * step / steps for step in range(steps))
    yield points[-1]


def cropped_to_disc(drawing, radius):
    """What lies of `drawing` within `radius` of the origin. The cut is stroked, so cover it with a frame."""
    markup = ""
    for points, style in flatten(drawing):
        filled = style["fill"] != "none"
        if any(abs(point) > radius for point in points):
            points = list(_subdivided(points + points[:1] if filled else points, radius / 16))
        runs = [list(run) for inside, run in groupby(points, lambda point: abs(point) <= radius) if inside]
        if filled and runs:
            runs = [[point * radius / max(abs(point), radius) for point in points]]
        for run in runs:
            markup += element("path", d=trace([(point.real, point.imag) for point in run], filled), **style)
    return markup
