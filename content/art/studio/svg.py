"""SVG markup. A shape is a string, so shapes join with `+`; a paint is "#rrggbb", "none" or a gradient.

Every shape takes SVG presentation attributes as keywords, with underscores for hyphens: `opacity=0.5`,
`stroke=INK`, `stroke_width=2`.
"""

import hashlib
import re
from typing import NamedTuple
from xml.sax.saxutils import escape

_GRADIENT_REFERENCE = re.compile(r"url\(#(\w+)\)")
_gradients = {}


class Stop(NamedTuple):
    """A gradient's colour. Without an offset, it takes its place in an even spread."""

    colour: str
    opacity: float = 1
    offset: float | None = None


def number(value):
    """`value` as short text, to two decimals."""
    digits = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if digits == "-0" else digits


def element(tag, content="", **attributes):
    """Any element; attributes that are None are left out."""
    markup = "<" + tag
    for name, value in attributes.items():
        if value is not None:
            markup += f' {name.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
    return f"{markup}>{content}</{tag}>" if content else markup + "/>"


def _gradient(tag, stops, **geometry):
    """Remembers a gradient under a name made from its content, so that files do not depend on drawing order."""
    markup = ""
    for index, entry in enumerate(stops):
        stop = Stop(entry) if isinstance(entry, str) else Stop(*entry)
        offset = index / (len(stops) - 1) if stop.offset is None else stop.offset
        opacity = None if stop.opacity == 1 else stop.opacity
        markup += element("stop", offset=offset, stop_color=stop.colour, stop_opacity=opacity)
    name = "g" + hashlib.sha1(element(tag, markup, **geometry).encode()).hexdigest()[:8]
    _gradients[name] = element(tag, markup, id=name, **geometry)
    return f"url(#{name})"


def linear(*stops, start=(0, 0), to=(0, 1), absolute=False):
    """A gradient across the shape's box, downwards by default; with `absolute`, between two drawing positions.

    A stop is a colour, (colour, opacity) or (colour, opacity, offset).
    """
    units = "userSpaceOnUse" if absolute else None
    return _gradient("linearGradient", stops, x1=start[0], y1=start[1], x2=to[0], y2=to[1], gradientUnits=units)


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    """A gradient outwards from `centre`; stops and `absolute` are as for `linear`."""
    units = "userSpaceOnUse" if absolute else None
    return _gradient("radialGradient", stops, cx=centre[0], cy=centre[1], r=radius, gradientUnits=units)


def path(data, fill, **style):
    """A filled path."""
    return element("path", d=data, fill=fill, **style)


def line(data, colour, width=1, **style):
    """An unfilled path, stroked with round ends."""
    rounded = {"stroke_linecap": "round", "stroke_linejoin": "round"}
    return path(data, "none", stroke=colour, stroke_width=width, **(rounded | style))


def trace(points, close=True):
    """Path data through (x, y) points."""
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + ("Z" if close else "")


def polygon(points, fill, **style):
    """A closed shape through (x, y) points."""
    return path(trace(points), fill, **style)


def rect(x, y, width, height, fill, radius=None, **style):
    """A rectangle from its top left corner."""
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def ellipse(x, y, radius_x, radius_y, fill, **style):
    """An ellipse about its centre."""
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def circle(x, y, radius, fill, **style):
    """A circle about its centre."""
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def text(x, y, words, size, fill, family="Noto Serif CJK SC", anchor="middle", **style):
    """One line of bold text on the baseline `y`."""
    font = {"font_family": family, "font_size": size, "font_weight": "bold", "text_anchor": anchor}
    return element("text", escape(words), x=x, y=y, fill=fill, **(font | style))


def group(*shapes, **style):
    """Shapes that inherit `style`. Qt applies a group's opacity to each shape in turn, not to the whole."""
    return element("g", "".join(shapes), **style)


def place(shape, x=0, y=0, scale=1, rotate=0, flip=False, **style):
    """`shape` mirrored left to right, scaled (a number or an (x, y) pair), turned clockwise in degrees, then moved."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    if flip:
        scale_x = -scale_x
    transform = f"translate({number(x)} {number(y)})"
    if rotate:
        transform += f" rotate({number(rotate)})"
    if (scale_x, scale_y) != (1, 1):
        transform += f" scale({scale_x:.4g} {scale_y:.4g})"
    return group(shape, transform=transform, **style)


def outlined(*shapes, colour, width):
    """Shapes that are each stroked, unless they name a stroke of their own."""
    return group(*shapes, stroke=colour, stroke_width=width, stroke_linejoin="round")


def document(width, height, body):
    """A whole SVG file, with the gradients that `body` uses."""
    names = sorted(set(_GRADIENT_REFERENCE.findall(body)))
    definitions = element("defs", "".join(_gradients[name] for name in names)) if names else ""
    size = {"width": width, "height": height, "viewBox": f"0 0 {number(width)} {number(height)}"}
    return element("svg", definitions + body, xmlns="http://www.w3.org/2000/svg", **size) + "\n"
