"""Nine-slice grounds: lacquer, paper, frames and insets."""

from studio import palette
from studio.palette import BLACK, GOLD, GOLD_DARK, INK
from studio.shapes import mirrored
from studio.sprite import Sprite
from studio.svg import circle, line, linear, path, place, rect

SIZE = 64
BORDER = 14
FRET = "M3 44V3H44M10 34V10H24V24H17V17M24 10H34"
LACQUER = linear((palette.LACQUER_LIGHT, 0.96), (palette.LACQUER_DARK, 0.96))
CARD = linear(palette.CARD_LIGHT, palette.CARD_DARK)
GROUND = linear(palette.GROUND_LIGHT, palette.GROUND_DARK)
LACQUER_EDGE = "#b98a44"


def notched(x, y, width, height, notch):
    """Path data of a rectangle whose corners are bitten in."""
    across = width - 2 * notch
    down = height - 2 * notch
    return (
        f"M{x + notch} {y}h{across}q0 {notch} {notch} {notch}v{down}q{-notch} 0 {-notch} {notch}"
        f"h{-across}q0 {-notch} {-notch} {-notch}v{-down}q{notch} 0 {notch} {-notch}Z"
    )


def lacquer(width, height, fill=LACQUER):
    """A notched panel with a double gold line."""
    panel = path(notched(1, 1, width - 2, height - 2, 7), fill, stroke=LACQUER_EDGE, stroke_width=1.5)
    return panel + line(notched(4.5, 4.5, width - 9, height - 9, 6), GOLD, opacity=0.3)


def card(fill, edge, edge_width=1.2):
    """A notched sheet that casts a small shadow."""
    shadow = path(notched(1, 3, 62, 60, 7), "#5a3a1c", opacity=0.3)
    return shadow + path(notched(1, 1, 62, 59, 7), fill, stroke=edge, stroke_width=edge_width)


def in_corners(ornament, size):
    """An ornament of the top left corner, repeated in all four corners of a square."""
    top = mirrored(ornament, size / 2)
    return top + place(top, 0, size, scale=(1, -1))


def frame(size):
    """The lacquer board behind a whole screen."""
    board = rect(1.5, 1.5, size - 3, size - 3, linear("#3d2422", "#20141a"), 9, stroke=GOLD_DARK, stroke_width=2.5)
    return board + in_corners(place(line(FRET, GOLD, 2.5), 2, 2), size)


def dialog(size, face):
    """A sheet of `face` in a lacquer mount with gilt corners."""
    mount = rect(1, 1, size - 2, size - 2, linear("#4a2a26", "#20141a"), 8, stroke=LACQUER_EDGE, stroke_width=2)
    sheet = path(notched(9, 9, size - 18, size - 18, 9), face, stroke=GOLD, stroke_width=1.5)
    hairline = line(notched(13.5, 13.5, size - 27, size - 27, 8), palette.CARD_EDGE, opacity=0.45)
    mounting = path("M1 30V7Q1 1 7 1H30L25 6H12Q6 6 6 12V25Z", palette.GOLD_FILL, stroke=INK, stroke_width=0.8)
    return mount + sheet + hairline + in_corners(mounting + circle(11.5, 11.5, 2.2, GOLD), size)


def band(colour, strength):
    """A strip between gold lines that fades out at both ends."""

    def fading(shade, opacity):
        return linear((shade, 0), (shade, opacity, 0.25), (shade, opacity, 0.75), (shade, 0), to=(1, 0))

    rules = rect(0, 2, 320, 1.5, fading(GOLD, 1)) + rect(0, 60.5, 320, 1.5, fading(GOLD, 1))
    return rect(0, 0, 320, SIZE, fading(colour, strength)) + rules


def rounded(fill, radius, **style):
    """A rounded square that fills the usual slice."""
    return rect(1, 1, SIZE - 2, SIZE - 2, fill, radius, **style)


def sprites():
    """Every panel."""
    squares = {
        "Kit/Panel": lacquer(SIZE, SIZE),
        "Kit/PanelRed": lacquer(SIZE, SIZE, linear("#a8301e", palette.VERMILION_LIP)),
        "Kit/Card": card(CARD, palette.CARD_EDGE),
        "Kit/CardSelected": card(linear("#fff6d0", "#ffdf96"), palette.VERMILION, 2),
        "Kit/CardDisabled": card(linear("#cfc2a8", "#b8a88c"), "#8a7a60"),
        "Kit/Paper": rounded(GROUND, 4, stroke=GOLD, stroke_width=2),
        "Kit/Inset": rounded(BLACK, 7, fill_opacity=0.34),
        "Kit/InsetPaper": rounded("#8a6a3a", 7, fill_opacity=0.16, stroke=palette.CARD_EDGE, stroke_opacity=0.6),
        "Kit/Input": rounded(linear("#0e090c", "#2a1a1c"), 7, stroke=GOLD_DARK, stroke_width=1.5),
        "Kit/InputFocused": rounded(linear("#0e090c", "#2a1a1c"), 7, stroke=palette.GOLD_LIGHT, stroke_width=2),
        "Kit/LockCover": rounded(INK, 9, fill_opacity=0.7),
        "Kit/White": rounded(palette.WHITE, 9),
        "ForceInfoBg_Deactivate": lacquer(SIZE, SIZE, linear("#564c4a", "#2e2828")),
        "Ui_Inventory_Inpo_Box": lacquer(SIZE, SIZE, linear("#5a342c", "#2a171a")),
    }
    for key, body in squares.items():
        yield Sprite(key, SIZE, SIZE, body, border=BORDER)

    yield Sprite("Kit/Plaque", 96, 42, lacquer(96, 42), border=BORDER)
    yield Sprite("Kit/Frame", 160, 160, frame(160), border=50)
    yield Sprite("Kit/Dialog", 128, 128, dialog(128, linear(palette.CARD_LIGHT, palette.GROUND_LIGHT)), border=32)
    yield Sprite("Kit/DialogDark", 128, 128, dialog(128, linear("#33201f", palette.LACQUER_DARK)), border=32)
    yield Sprite("Kit/Toast", 320, SIZE, band(INK, 0.9), border=(80, 6, 80, 6))
    yield Sprite("Kit/BandRed", 320, SIZE, band("#a82618", 0.95), border=(80, 6, 80, 6))

    pill = rect(0.5, 0.5, 63, 31, INK, 15.5, fill_opacity=0.85)
    pill_edge = rect(0.5, 0.5, 63, 31, "none", 15.5, stroke=GOLD_DARK)
    yield Sprite("Kit/Pill", SIZE, 32, pill + pill_edge, border=(16, 15, 16, 15))
    yield Sprite("Kit/PillPlain", SIZE, 32, pill, border=(16, 15, 16, 15))

    dock = rect(0, 0, SIZE, 80, linear("#3a2424", "#1a1015")) + rect(0, 0, SIZE, 2, LACQUER_EDGE)
    yield Sprite("Kit/Dock", SIZE, 80, dock + rect(0, 4, SIZE, 1, GOLD, opacity=0.3), border=(4, 8, 4, 4))
