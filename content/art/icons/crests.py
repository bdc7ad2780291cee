"""The beasts and the flower that mark the equipment sets and the festivals, each on the icon grid."""

from icons.style import flat
from studio.brush import brush
from studio.palette import INK, VERMILION, WHITE
from studio.shapes import mirrored
from studio.svg import circle, ellipse, line, path, place


def dragon(fill):
    """A dragon's head in profile, facing right."""
    horns = path("M27 21Q22 10 10 4Q25 4 35 19Z", fill)
    mane = "M30 17Q40 16 44 24L54 25L58 20Q63 27 58 35L42 37L54 45Q46 51 36 45Q33 53 38 61Q22 59 19 50L9 53L13 42"
    head = path(mane + "L3 38L14 32L6 22L20 23Z", fill)
    eye = flat(path("M31 25L41 28L34 31Z", INK), path("M47 37L49 41L52 36Z", WHITE))
    return horns + head + eye + line("M42 37Q34 36 30 39M24 30Q19 37 25 45", INK, 1.8)


def crane(fill):
    """A crane with its wing raised."""
    wing = path("M32 40Q30 16 6 6Q7 14 12 18L4 19Q8 26 15 28L8 31Q14 38 22 39Z", fill)
    body = "M6 50Q18 34 34 36Q42 34 38 24Q35 11 46 11L51 14L62 19L47 19Q43 20 47 30Q51 47 32 50Q20 53 6 50Z"
    return line("M30 50L26 61M35 49L38 61", INK, 2.4) + wing + path(body, fill) + flat(circle(44, 13.5, 3, VERMILION))


def tiger(fill, stripes=INK):
    """A tiger's face."""
    ear = circle(14, 14, 8, fill)
    face = path("M32 9Q50 9 54 26L61 38L54 40L56 47Q44 50 40 57H24Q20 50 8 47L10 40L3 38L10 26Q14 9 32 9Z", fill)
    marks = flat(path("M16 26L28 32L20 35ZM9 35L20 39L11 41ZM15 45L23 43L19 48Z", stripes))
    brow = line("M25 16H39M27 22H37M32 13V27", stripes, 2.6)
    muzzle = flat(path("M26 39H38L32 46Z", stripes)) + line("M25 50Q30 51 32 45Q34 51 39 50", stripes, 2)
    return mirrored(ear, 32) + face + mirrored(marks, 32) + brow + muzzle


def ox(fill):
    """An ox's head."""
    horn = path("M22 29Q2 27 4 5Q11 19 26 19Z", fill) + path("M20 28L6 33L19 38Z", fill)
    face = path("M20 18Q32 13 44 18L46 36L41 48H23L18 36Z", fill) + ellipse(32, 51, 12, 8, fill)
    marks = flat(path("M21 29L29 33L23 36Z", INK), circle(27, 51, 2.2, INK))
    return mirrored(horn, 32) + face + mirrored(marks, 32)


def phoenix(fill):
    """A firebird rising on spread wings."""
    wing = path("M30 28Q14 24 5 6Q1 18 9 25L3 26Q7 34 16 35L12 39Q22 43 30 38Z", fill)
    plume = path("M31 40Q27 52 15 56Q27 59 32 48Z", fill)
    body = path("M32 62Q25 50 28 42Q23 32 29 22Q25 15 29 11L26 4Q36 5 37 12L44 15L36 19Q41 32 36 42Q39 50 32 62Z", fill)
    return mirrored(wing + plume, 32) + body


def serpent(fill):
    """A rearing snake."""
    coils = [(38, 13, 11), (22, 15, 11), (20, 27, 11), (42, 35, 12), (45, 49, 11), (26, 54, 9), (7, 46, 1)]
    head = path("M32 7Q44 3 54 14Q46 23 33 19Z", fill) + flat(circle(43, 11.5, 2, INK))
    return line("M53 14L61 18", VERMILION, 2.4) + brush(coils, fill) + head


def tortoise(fill):
    """A tortoise from above."""
    legs = path("M20 18Q8 12 5 24L16 28ZM17 42L7 52Q16 58 23 49Z", fill)
    shell = ellipse(32, 35, 19, 21, fill)
    plates = line("M32 25L40 30V40L32 45L24 40V30ZM32 25V15M32 45V55M40 30L48 25M24 30L16 25M40 40L48 45", INK, 2)
    return mirrored(legs, 32) + ellipse(32, 10, 6.5, 8, fill) + shell + plates + line("M24 40L16 45", INK, 2)


def lotus(fill):
    """A lotus in bloom."""
    petal = path("M0 0Q-17-18 0-40Q17-18 0 0Z", fill)
    fan = ((-76, 0.74), (76, 0.74), (-38, 0.94), (38, 0.94), (0, 1.08))
    return "".join(place(petal, 32, 52, scale, turn) for turn, scale in fan)
