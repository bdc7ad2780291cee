"""Arms and legs. A sleeve returns (upper arm, forearm); `drapes` is true of the arm whose underside faces down."""

from figures.ink import dot, fold, lit, mark, patch, stroke
from figures.rigging.biped import FOREARM, SHIN, THIGH, UPPER_ARM
from studio.palette import INK, darken, mix
from studio.svg import circle, line, path, place


def _segment(length, root, belly, end, colour):
    """A limb with round ends, given its half widths. Its root has no outline, so that it melts into its parent."""
    outline = (
        f"M0 {-root}Q{length * 0.45} {-belly} {length} {-end}"
        f"C{length + end * 1.3} {-end} {length + end * 1.3} {end} {length} {end}Q{length * 0.45} {belly} 0 {root}Z"
    )
    return path(outline, colour) + dot(0, 0, root - 0.3, colour)


def _fist(look):
    knuckles = line("M45-4L49-3M45 0L50 1M44 4L48 5", darken(look.skin, 0.45), 0.9, opacity=0.9)
    return path("M33-5Q40-9 47-7Q52-1 49 6Q41 10 33 5Z", look.skin) + knuckles


def _bracer(look):
    wraps = line("M22-7L24 7M27-6L29 6M32-6L33 6", look.lining, 1.6, opacity=0.8)
    return path("M17-8.5L36-6.5L36 6.5L17 8.5Z", darken(look.trousers, 0.3)) + wraps


def wide_sleeve(look, drapes):
    """A scholar's sleeve that hangs like a banner."""
    upper = _segment(UPPER_ARM, 12, 13, 12, look.cloth) + fold(look.cloth, (6, -4), (22, 3), (38, 3))
    if drapes:
        sleeve = path("M0-12L28-11Q34 12 16 30Q2 43-22 44Q-4 28-8 8Z", look.cloth)
        hem = line("M27-9Q31 12 14 28Q2 39-14 42", look.trim, 1.8)
    else:
        sleeve = path("M0-12Q14-16 36-30Q26-10 27 0Q27 10 32 19Q14 13 0 12Z", look.cloth)
        hem = line("M32-25Q24-10 25 0Q25 9 29 16", look.trim, 1.8)
    creases = dot(0, 0, 11.6, look.cloth) + fold(look.cloth, (18, -4), (13, 8), (2, 24 if drapes else 10))
    return upper, _segment(FOREARM - 8, 8, 7, 5, look.skin) + _fist(look) + sleeve + creases + hem


def tight_sleeve(look, _drapes):
    """A sleeve gathered into a wrapped bracer."""
    upper = _segment(UPPER_ARM, 12, 14, 10, look.cloth) + fold(look.cloth, (6, -5), (22, 2), (38, 2))
    return upper, _segment(FOREARM - 12, 10, 12, 6, look.cloth) + _fist(look) + _bracer(look)


def bare_arm(look, _drapes):
    """Muscle, an armlet and a bracer."""
    shade = mark(darken(look.skin, 0.22), (2, 7, 0), (20, 7, 6), (40, 5, 0))
    upper = _segment(UPPER_ARM, 11, 14, 8, look.skin) + shade + line("M17-11Q20 0 17 11", look.trim, 3)
    return upper, _segment(FOREARM - 10, 8, 11, 5, look.skin) + _fist(look) + _bracer(look)


def clawed_sleeve(look, drapes):
    """A wide sleeve from which talons reach."""
    upper, lower = wide_sleeve(look, drapes)
    return upper, _talons(look) + lower


def _talons(look):
    return "".join(stroke(look.lining, (46, y, 4.5), (58, y * 1.6, 3.5), (70, y * 1.8 + 7, 0)) for y in (-5, 0, 5))


def pauldron(look):
    """Three plates over the shoulder."""
    plate = "M-10-14Q2-19 9-16Q15 0 9 16Q2 19-10 14Q-17 0-10-14Z"
    paint = lit(mix(look.cloth, "#7a8296", 0.35))
    plates = [place(path(plate, paint, stroke=look.trim), x, 0, size) for x, size in ((20, 0.8), (11, 0.9), (1, 1))]
    return "".join(plates) + circle(0, 0, 4, look.trim)


def spiked_pauldron(look):
    """Plates with two horns."""
    return path("M-8-10L-20-31L3-15ZM5-14L6-32L16-12Z", look.trim) + pauldron(look)


def arms(look):
    """The four drawings of the arms, by bone name."""
    thickness = (1, 1 + (look.bulk - 1) * 0.85)
    drawings = {}
    for prefix, drapes in (("", True), ("off_", False)):
        upper, lower = look.sleeves(look, drapes)
        upper += line("M0-11.5C-15.5-11.5-15.5 11.5 0 11.5", INK, 1.1, opacity=0.8)
        if look.shoulders:
            upper += place(look.shoulders(look), scale=(1, 1 if drapes else -1))
        drawings[prefix + "arm"] = place(upper, scale=thickness)
        drawings[prefix + "forearm"] = place(lower, scale=thickness)
    return drawings


def legs(look):
    """The six drawings of the legs, by bone name: full trousers, bound at the calf."""
    cloth = look.trousers
    boot = darken(cloth, 0.55)
    thigh = _segment(THIGH, 18, 24, 16, cloth) + fold(cloth, (14, -8), (36, -11), (58, -5))
    calf = path(f"M22-10L{SHIN + 2}-6.5L{SHIN + 2} 6.5L22 10Z", boot)
    wraps = line("M35-8L38 8M41-7L44 7M47-6.5L49 6.5", look.lining, 1.8, opacity=0.8)
    knee = path("M0-16Q20-18 31-9L31 9Q20 19 0 16Z", cloth) + dot(0, 0, 15.7, cloth)
    shin = calf + wraps + knee + fold(cloth, (4, 6), (17, 7), (28, 2), 2.5)
    sole = patch("M-9 8L26 8L25 10L-9 10Z", mix(look.lining, INK, 0.35))
    foot = path("M-7-6L6-6Q12 2 22 3L29 0Q29 8 25 10L-9 10Q-11 2-7-6Z", boot) + sole
    thickness = 1 + (look.bulk - 1) * 0.7
    leg = {
        "thigh": place(thigh, scale=(1, thickness)),
        "shin": place(shin, scale=(1, thickness)),
        "foot": place(foot, scale=(thickness, 1)),
    }
    return {f"{side}_{name}": drawing for side in ("front", "back") for name, drawing in leg.items()}
