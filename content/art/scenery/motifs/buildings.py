"""Architecture: the detailed parts of the lobby's buildings, and silhouettes for the distance."""

from studio.brush import brush
from studio.palette import INK, darken, lighten
from studio.shapes import glow, mirrored
from studio.svg import circle, line, linear, path, place, rect

SLATE = ("#35485c", "#171c2c")
WINDOW = "#ffd890"
THIRDS = (1 / 3, 2 / 3)
PILLAR_FILL = linear("#4d1517", "#c23d28")


def _eave(y, reach):
    level = f"{reach * 0.55:.1f}"
    return f"M{-reach - 9} {y - 17}Q{6 - reach} {y + 1} -{level} {y}H{level}Q{reach - 6} {y + 1} {reach + 9} {y - 17}"


def plain_roof(y, reach, rise, ridge, fill):
    """A roof with upturned eaves at `y`; `reach` and `ridge` are half widths."""
    bend = f"{reach * 0.62:.1f} {y - 8}"
    return path(f"{_eave(y, reach)}Q{bend} {ridge} {y - rise}H{-ridge}Q-{bend} {-reach - 9} {y - 17}Z", fill)


def tiled_roof(y, reach, rise, ridge, tiles=SLATE):
    """`plain_roof` with its tiles, gilt edges and ridge beam."""
    top = y - rise
    count = reach // 8
    furrows = "".join(
        f"M{along * ridge:.1f} {top + 2}Q{along * (ridge + reach * 0.55) / 2:.1f} {y - rise * 0.4:.1f} "
        f"{along * reach * 0.84:.1f} {y - 2 - along**4 * 3:.1f}"
        for along in (index / count for index in range(-count, count + 1))
    )
    hip = f"M{reach + 9} {y - 17}Q{reach * 0.62:.1f} {y - 8} {ridge} {top}"
    beam = [(-ridge - 8, top - 10, 1), (-ridge, top - 1, 6), (0, top, 5), (ridge, top - 1, 6), (ridge + 8, top - 10, 1)]
    return (
        rect(-reach * 0.72, y - 1, reach * 1.44, 8, "#2a1216")
        + plain_roof(y, reach, rise, ridge, linear(*tiles))
        + line(furrows, "#0d1019", 1.3, opacity=0.55)
        + line(_eave(y, reach), "#d79d52", 2)
        + mirrored(line(hip, "#f2b880", 1.4, opacity=0.75))
        + brush(beam, tiles[1], 5)
    )


def lit_wall(y, reach, height, bays):
    """Lattice windows between red pillars; an odd number of bays has a door in the middle."""
    pitch = 2 * reach / bays
    width = pitch - 10
    top = y - height + 12
    shape = rect(-reach, y - height, 2 * reach, height, "#34181b")
    for bay in range(bays):
        x = -reach + bay * pitch + 5
        is_door = 2 * bay + 1 == bays
        drop = height - 12 if is_door else height * 0.55
        shape += rect(x, top, width, drop, linear("#f08a3a", "#ffe09a"))
        if not is_door:
            bars = (f"M{x + width * t:.1f} {top}v{drop:.1f}M{x:.1f} {top + drop * t:.1f}h{width:.1f}" for t in THIRDS)
            shape += line("".join(bars), "#4a1e18", 1.2)
    return shape + "".join(rect(-reach + i * pitch - 3, y - height, 6, height, PILLAR_FILL) for i in range(bays + 1))


def terrace(reach):
    """A stone platform with railings and steps."""
    railing = f"M26-23H{reach - 3}" + "".join(f"M{x}-26V-13" for x in range(26, reach, 14))
    tread = linear("#e0a878", "#5a4050")
    return (
        rect(-reach, -12, 2 * reach, 13, linear("#6b5566", "#35293d"))
        + line(f"M{-reach}-12H{reach}", "#e7ad80", 1.2, opacity=0.8)
        + mirrored(line(railing, "#261a28", 2.2))
        + "".join(rect(-20 - i * 3, -12 + i * 4, 40 + i * 6, 4, tread, opacity=1 - i * 0.12) for i in range(5))
    )


def pagoda(storeys, tone, window=WINDOW):
    """A tower in silhouette, 34 a storey."""
    shape = line(f"M0 0V{-storeys * 34 - 34}", tone, 2.5)
    for storey in range(storeys):
        reach = round(30 - 16 * storey / storeys)
        y = -storey * 34
        shape += rect(-reach, y - 34, 2 * reach, 35, tone) + rect(-3, y - 16, 6, 10, window, 2)
        shape += plain_roof(y - 22, reach + 14, 22 if storey == storeys - 1 else 16, 3, darken(tone, 0.12))
    return shape


def house(reach, storeys, tone, window=WINDOW):
    """A hall in silhouette with a row of windows, 56 a storey."""
    shape = ""
    for storey in range(storeys):
        half = reach - storey * 14
        y = -storey * 56
        bays = half // 14
        shape += rect(-half, y - 56, 2 * half, 57, tone)
        shape += "".join(rect((i - bays / 2) * 24 + 5, y - 28, 14, 17, window, opacity=0.9) for i in range(bays))
        shape += plain_roof(y - 38, half + 20, 32, half - 16, darken(tone, 0.18))
    return shape


def gate(tone, trim):
    """A ceremonial archway, about 190 high."""
    side = rect(38, -140, 11, 140, tone) + rect(92, -96, 9, 96, tone) + rect(44, -88, 56, 8, tone)
    side += rect(34, -14, 19, 14, tone) + place(plain_roof(-96, 36, 20, 20, darken(tone, 0.15)), 76)
    lintel = rect(-54, -122, 108, 8, tone) + rect(-50, -146, 100, 12, tone) + rect(-15, -140, 30, 20, trim, 2)
    return mirrored(side) + lintel + plain_roof(-146, 70, 32, 42, darken(tone, 0.15))


def arch_bridge(tone):
    """A humped stone bridge, 340 long."""
    posts = "".join(f"M{x} {-84 + x * x / 340:.0f}v-17" for x in range(-150, 151, 25))
    arches = "H128Q112-38 92-38Q72-38 68 0H52Q48-62 0-64Q-48-62-52 0H-68Q-72-38-92-38Q-112-38-128 0"
    deck = path(f"M-170 0Q0-168 170 0{arches}Z", tone)
    return deck + line(posts + "M-170-13Q0-181 170-13", tone, 3)


def rope_bridge(span, tone):
    """A footbridge that sags from the origin to `span` on its right."""
    ties = "".join(f"M{span * i / 14:.0f} {span * i * (14 - i) / 392:.0f}v-20" for i in range(15))
    sag = f"q{span / 2} {span / 4} {span} 0"
    return line(f"M0 0{sag}", tone, 4) + line(f"M0-20{sag}{ties}", tone, 1.6)


def rampart(reach, height, tone):
    """A crenellated wall."""
    merlons = "".join(f"M{x} {-height}v-10h14v10Z" for x in range(-reach, reach - 13, 24))
    courses = "".join(f"M{-reach} {-y}H{reach}" for y in range(18, height, 18))
    wall = rect(-reach, -height - 1, 2 * reach, height + 1, tone)
    return wall + path(merlons, tone) + line(courses, INK, 1, opacity=0.12)


def watchtower(tone):
    """A timber look-out, about 250 high."""
    frame = line("M-36 0L-24-170M36 0L24-170", tone, 6) + line("M-34-20L29-90L-25-160M34-20L-29-90L25-160", tone, 3)
    cabin = rect(-36, -190, 72, 26, tone) + line("M-28-190v-26M28-190v-26", tone, 4)
    fire = glow(0, -200, 44, 34, "#ffb050", 0.9)
    return frame + fire + cabin + path("M-52-210Q-16-224 0-252Q16-224 52-210Z", darken(tone, 0.15))


def tent(tone, door):
    """A round felt tent."""
    return (
        path("M-56 0V-36Q-20-50 0-76Q20-50 56-36V0Z", tone)
        + line("M-56-35H56M0-74V-98", lighten(tone, 0.25), 2)
        + path("M-12 0Q-8-22 0-32Q8-22 12 0Z", door)
        + path("M0-98l24 6l-24 7Z", "#c8503a")
    )


def stone_lamp(tone, light="#ffa040"):
    """A garden lamp, 62 high."""
    body = path("M-12 0L-5-8V-26H-11V-46H11V-26H5V-8L12 0Z", tone) + path("M-21-44Q-6-50 0-62Q6-50 21-44Z", tone)
    return body + rect(-6, -42, 12, 12, lighten(light, 0.6)) + glow(0, -36, 44, 44, light, 0.6)


def broken_column(height, tone):
    """What is left of a pillar."""
    shaft = path(f"M-20 0V-10H-13V{-height}l8 9l6-14l12 17V-10H20V0Z", tone)
    return shaft + line(f"M-5-14V{18 - height}M5-14V{20 - height}", lighten(tone, 0.2), 1.5)


def water_mill(tone):
    """A cottage with its wheel."""
    spokes = "".join(place(line("M-44 0H44", tone, 3), rotate=turn) for turn in range(0, 180, 30))
    wheel = circle(0, 0, 36, "none", stroke=tone, stroke_width=6) + spokes
    return house(44, 1, tone) + place(wheel, 84, -30)
