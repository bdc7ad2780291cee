"""Refuses SVG that Qt would ignore or draw wrongly."""

import re
from xml.etree import ElementTree

DRAWN_ELEMENTS = frozenset(
    "svg defs g path rect circle ellipse line polygon polyline text tspan linearGradient radialGradient stop".split()
)
IGNORED_ATTRIBUTES = frozenset(
    "filter clip-path mask style class paint-order mix-blend-mode letter-spacing dominant-baseline textLength".split()
)
PAINT_ATTRIBUTES = ("fill", "stroke", "stop-color")
PAINT = re.compile(r"none|#[0-9a-fA-F]{3}|#[0-9a-fA-F]{6}|url\(#\w+\)")
PATH_DATA = re.compile(r"[MmLlHhVvCcSsQqTtAaZz0-9e.,\s+-]*")


class ArtError(Exception):
    """A drawing that cannot go into the game."""


def _faults(node):
    tag = node.tag.rpartition("}")[2]
    if tag not in DRAWN_ELEMENTS:
        yield f"Qt does not draw <{tag}>"
    for name, value in node.attrib.items():
        if name in IGNORED_ATTRIBUTES:
            yield f"Qt ignores the attribute {name}"
        elif name in PAINT_ATTRIBUTES and not PAINT.fullmatch(value):
            yield f'{name}="{value}" is not none, #rrggbb or a gradient'
        elif name == "d" and not PATH_DATA.fullmatch(value):
            yield f'"{value[:40]}" is not path data'


def check_svg(name, markup):
    """Raises ArtError, naming the picture, unless Qt draws `markup` as written."""
    try:
        root = ElementTree.fromstring(markup)
    except ElementTree.ParseError as error:
        raise ArtError(f"{name}: {error}") from error
    faults = sorted({fault for node in root.iter() for fault in _faults(node)})
    if faults:
        raise ArtError(f"{name}: {'; '.join(faults)}")
