"""Forces: their scrolls and emblems, their weapon types, and the three elements."""

from icons import arms, glyphs, things
from icons.style import flat, icon, inset, roundel
from studio.brush import brush, crescent
from studio.palette import GOLD, GRADES, INK, SKIN_FILL, darken, lighten, shaded
from studio.shapes import around, star
from studio.sprite import Sprite
from studio.svg import circle, line, linear, outlined, path, place, rect

ELEMENT_COLOURS = {"Rock": "#d07c30", "Paper": "#3fae86", "Scissors": "#4a86dc"}
FLASH = "#fffbe6"


def hand(element):
    """The hand sign of an element."""
    if element == "Rock":
        knuckles = "".join(rect(16 + finger * 8, 17, 8, 17, SKIN_FILL, 4) for finger in range(4))
        return rect(16, 24, 32, 25, SKIN_FILL, 9) + knuckles + rect(14, 32, 21, 9, SKIN_FILL, 4.5)
    if element == "Paper":
        spread = ((27, 39, -18), (31, 35, -5), (36, 36, 7), (39, 41, 20), (30, 50, -52))
        fingers = "".join(place(rect(-3.5, -26, 7, 26, SKIN_FILL, 3.5), x, y, rotate=turn) for x, y, turn in spread)
        return fingers + path("M22 32Q20 53 33 53Q46 53 44 33", SKIN_FILL)
    finger = rect(-4, -27, 8, 27, SKIN_FILL, 4)
    blades = place(finger, 29, 36, rotate=-20) + place(finger, 33, 36, rotate=14)
    return blades + rect(20, 30, 26, 23, SKIN_FILL, 9) + rect(18, 35, 18, 8, SKIN_FILL, 4)


def element_banner(element, colour):
    """The pennant that announces the element of the next foes."""
    cloth = path("M8 8H56V62L32 76L8 62Z", linear(lighten(colour, 0.1), darken(colour, 0.5)))
    hem = line("M12.5 12V59.5L32 71L51.5 59.5V12", GOLD, 1.4)
    rod = rect(2, 3, 60, 7, shaded(GOLD), 3.5)
    return outlined(cloth, hem, rod, inset(hand(element), 0.9, y=38), colour=INK, width=2.2)


def technique(grade, kind, light):
    """The weapon amid the marks of its technique, which grow fiercer with the grade."""
    weapon = inset(arms.weapon(kind), 0.72)
    if grade == 1:
        return flat(crescent(32, 32, 19, 19, -170, 60, 8, light)) + weapon
    if grade == 2:
        gusts = (brush([(10, y + 8, 0), (30, y + 3, 5), (54, y - 5, 0)], light) for y in (20, 31, 42))
        return flat(*gusts) + weapon
    if grade == 3:
        return flat(around(crescent(0, 0, 19, 19, 0, 130, 8, light), 32, 32, 3)) + weapon
    if grade == 4:
        fan = (place(place(arms.UPRIGHT[kind], 0, -26), 32, 50, 0.6, turn) for turn in (-30, 30, 0))
        return flat(crescent(32, 34, 20, 20, -200, 20, 8, light)) + "".join(fan)
    if grade == 5:
        return flat(inset(glyphs.flame(), 0.8, y=30)) + weapon
    blaze = flat(star(32, 32, 26, 12, light, points=12), star(32, 32, 19, 9, FLASH, points=12))
    return blaze + inset(arms.crossed(kind, kind), 0.72)


def sprites():
    """Every scroll, emblem, weapon type and element."""
    for grade, colour in enumerate(GRADES, start=1):
        yield icon(f"Scroll_{grade}", things.scroll(shaded(colour)))
        for kind in arms.UPRIGHT:
            yield icon(f"Force_{kind}_{grade}", roundel(colour) + technique(grade, kind, lighten(colour, 0.65)))
    for kind in arms.UPRIGHT:
        yield icon(kind, arms.weapon(kind))
    for element, colour in ELEMENT_COLOURS.items():
        yield icon(element, circle(32, 32, 29, linear(lighten(colour, 0.12), darken(colour, 0.42))) + hand(element))
        yield Sprite(f"PreviewWaveAttribute_{element}", 64, 80, element_banner(element, colour))
