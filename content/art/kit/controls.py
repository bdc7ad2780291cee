"""Buttons, tabs, switches and bars."""

from studio import palette
from studio.palette import BLACK, GOLD, GOLD_DARK, GOLD_FILL, INK, WHITE, darken, lighten
from studio.shapes import around, glow, sparkle
from studio.sprite import Sprite
from studio.svg import circle, ellipse, line, linear, path, place, radial, rect

HAIRLINE = "#fbd990"
TRACK = "#1c1216"
PRESS_DEPTH = 4

# Top, bottom, lip, and the strength of the gold hairline.
BUTTONS = {
    "Red": (palette.VERMILION_LIGHT, palette.VERMILION_DARK, palette.VERMILION_LIP, 0.75),
    "Jade": (palette.JADE_LIGHT, palette.JADE_DARK, palette.JADE_LIP, 0.75),
    "Gold": ("#f0c060", "#b0741f", "#5c3410", 0.9),
    "Blue": ("#549ae8", "#28549e", "#14284e", 0.75),
    "Dark": ("#48302c", "#2a1a1c", "#120a0c", 0.25),
    "Disabled": ("#7c726c", "#564c4a", "#2e2828", 0.25),
}
BAR_FILLS = {
    "Health": palette.VERMILION,
    "Mana": palette.AZURE,
    "Progress": palette.JADE,
    "Gold": "#e0a840",
    "White": "#e4e4e4",
}


def button(top, bottom, lip, hairline, pressed=False):
    """A glossy key on a darker lip; pressed, it sinks onto the lip and dims."""
    fill = linear(darken(top, 0.25), darken(bottom, 0.1)) if pressed else linear(top, bottom)
    face = rect(1, 1, 62, 57, fill, 9, stroke=lip, stroke_width=1.5)
    face += rect(4, 4, 56, 51, "none", 6.5, stroke=HAIRLINE, opacity=hairline)
    if not pressed:
        face += rect(5, 5, 54, 22, linear((WHITE, 0.2), (WHITE, 0.02)), 6)
    return rect(1, 5, 62, 58, lip, 9) + place(face, 0, PRESS_DEPTH if pressed else 0)


def medal(face, rim=GOLD_FILL):
    """A round button in a metal rim."""
    return (
        circle(48, 50, 46, BLACK, opacity=0.35)
        + circle(48, 48, 45, rim, stroke=INK, stroke_width=1.5)
        + circle(48, 48, 41, face, stroke=INK)
        + circle(48, 48, 37, "none", stroke=GOLD, opacity=0.25)
    )


def seal(face, rim, halo):
    """The great petalled button that starts a battle."""
    petal = path("M-13-62Q0-86 13-62Z", rim, stroke="#3c220c")
    return (
        glow(90, 90, 90, 90, "#ff7a30", halo)
        + around(petal, 90, 90, 16)
        + circle(90, 90, 67, rim, stroke="#3c220c", stroke_width=1.5)
        + circle(90, 90, 61, face, stroke="#3c120e", stroke_width=2)
        + circle(90, 90, 55, "none", stroke=HAIRLINE, opacity=0.6)
        + ellipse(90, 62, 42, 24, linear((WHITE, 0.25), (WHITE, 0)))
    )


def tab(top, bottom, lip, hairline):
    """A tab that stands on the panel below it."""
    face = path("M1 56V11Q1 1 11 1H53Q63 1 63 11V56Z", linear(top, bottom), stroke=lip, stroke_width=1.5)
    return face + line("M4.5 56V12Q4.5 4.5 12 4.5H52Q59.5 4.5 59.5 12V56", HAIRLINE, opacity=hairline)


def toggle(is_on):
    """A sliding switch."""
    groove = linear(palette.JADE_DARK, palette.JADE_LIGHT) if is_on else linear(TRACK, "#48383a")
    knob_x = 64 if is_on else 24
    return (
        rect(2, 4, 84, 40, groove, 20, stroke=GOLD_DARK, stroke_width=2)
        + circle(knob_x, 26, 17, BLACK, opacity=0.35)
        + circle(knob_x, 24, 16.5, GOLD_FILL if is_on else linear("#d8d0c8", "#7c726c"), stroke=INK, stroke_width=1.5)
        + circle(knob_x, 24, 11, "none", stroke=INK, opacity=0.25)
    )


def check_box(is_checked):
    """A square box, with or without its tick."""
    box = rect(4, 4, 32, 32, linear("#0e090c", "#33201f"), 6, stroke="#b98a44", stroke_width=2)
    tick = "M11 20L18 28L33 9"
    return box + (line(tick, INK, 8) + line(tick, "#8ff0c4", 4.5) if is_checked else "")


def step_bead(is_lit):
    """One step of a row that counts progress."""
    bead = path("M16 2L30 16L16 30L2 16Z", GOLD_FILL if is_lit else "#564c4a", stroke=INK, stroke_width=1.5)
    core = path("M16 7.5L24.5 16L16 24.5L7.5 16Z", palette.RED_FILL if is_lit else TRACK)
    return bead + core + (sparkle(14, 13, 4, WHITE) if is_lit else "")


def buttons():
    """Everything that is pressed."""
    for name, colours in BUTTONS.items():
        yield Sprite(f"Kit/Button{name}", 64, 64, button(*colours), border=14)
        yield Sprite(f"Kit/Button{name}Pressed", 64, 64, button(*colours, pressed=True), border=14)
    yield Sprite("Ui_Compose_Btn_0_0", 64, 64, button(*BUTTONS["Red"]), border=14)
    yield Sprite("Kit/TabOn", 64, 56, tab(*BUTTONS["Red"]), border=14)
    yield Sprite("Kit/TabOff", 64, 56, tab(*BUTTONS["Dark"]), border=14)

    tarnished = linear("#b8aca0", "#6a5e58")
    yield Sprite("Kit/Medal", 96, 96, medal(palette.LACQUER_FILL))
    yield Sprite("Kit/MedalPressed", 96, 96, medal(linear("#0e090c", "#33201f"), linear(GOLD_DARK, GOLD)))
    yield Sprite("Kit/MedalOn", 96, 96, medal(palette.RED_FILL))
    yield Sprite("Kit/MedalOff", 96, 96, medal(linear("#564c4a", "#2e2828"), tarnished))
    yield Sprite("Kit/Seal", 180, 180, seal(linear("#f46c3e", "#961c14"), GOLD_FILL, 0.8))
    yield Sprite("Kit/SealPressed", 180, 180, seal(linear("#8a1a12", "#c8442a"), linear(GOLD, GOLD_DARK), 0.5))
    yield Sprite("Kit/SealOff", 180, 180, seal(linear("#6a5e5a", "#2e2828"), tarnished, 0))


def switches():
    """Everything that is on or off."""
    for state, step, is_on in (("On", "Activate", True), ("Off", "Deactivate", False)):
        yield Sprite(f"Kit/Toggle{state}", 88, 48, toggle(is_on))
        yield Sprite(f"Setting_Set_Btn_{state}_0", 88, 48, toggle(is_on))
        yield Sprite(f"Kit/Check{state}", 40, 40, check_box(is_on))
        yield Sprite(f"BasicStep_{step}_0", 32, 32, step_bead(is_on))


def bars():
    """Gauges, sliders and scroll bars."""
    yield Sprite("Kit/BarTrack", 40, 20, rect(0.5, 0.5, 39, 19, TRACK, 4, stroke=GOLD_DARK), border=5)
    for name, colour in BAR_FILLS.items():
        fill = linear(lighten(colour, 0.45), (colour, 1, 0.45), darken(colour, 0.35))
        yield Sprite(f"Kit/Bar{name}", 32, 16, rect(0, 0, 32, 16, fill, 2), border=(3, 2, 3, 2))
    yield Sprite("Kit/ScrollTrack", 6, 24, rect(0, 0, 6, 24, "#5a3a1c", 3, opacity=0.2), border=(2, 4, 2, 4))
    yield Sprite("Kit/ScrollThumb", 6, 24, rect(0, 0, 6, 24, GOLD_DARK, 3), border=(2, 4, 2, 4))
    knob = circle(20, 20, 17, GOLD_FILL, stroke=INK, stroke_width=1.5)
    yield Sprite("Kit/Knob", 40, 40, knob + circle(20, 20, 9, radial("#f2693f", "#a82618"), stroke=GOLD_DARK))


def sprites():
    """Every control."""
    yield from buttons()
    yield from switches()
    yield from bars()
