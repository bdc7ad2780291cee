"""The game's colours, and the shared gradients that give one material the same look everywhere."""

from studio.svg import linear

INK = "#160f14"
WHITE = "#ffffff"
BLACK = "#000000"
LACQUER_LIGHT = "#3a2424"
LACQUER_DARK = "#1a1015"
GOLD_LIGHT = "#fbe7a8"
GOLD = "#e3b65c"
GOLD_DARK = "#94652a"
PAPER = "#f4e7c8"
CARD_LIGHT = "#fffaea"
CARD_DARK = "#f4e5c2"
CARD_EDGE = "#b8945a"
GROUND_LIGHT = "#ead8b0"
GROUND_DARK = "#dcc394"
VERMILION_LIGHT = "#ee6238"
VERMILION = "#d9442a"
VERMILION_DARK = "#b02a1a"
VERMILION_LIP = "#5c140e"
JADE_LIGHT = "#45b88e"
JADE = "#3fae86"
JADE_DARK = "#1d765c"
JADE_LIP = "#0e3a2e"
AZURE = "#3a82d8"
LANTERN = "#ff9a3c"
SKIN = "#f1d5b0"

DUSK_SKY = ("#1f2444", "#54406a", "#c86c6c", "#f6b27c")
DUSK_RANGES = ("#a86c84", "#664c74", "#352c4a")
NIGHT_SKY = ("#0e1630", "#1f4660", "#6fa8a8", "#b4d4c4")
NIGHT_RANGES = ("#4c8090", "#2f5c70")
GRADES = ("#9aa7c4", "#3db78d", "#3d6bb7", "#9360d7", "#de3333", "#ff8a00")

GOLD_FILL = linear(GOLD_LIGHT, GOLD, "#a8722c")
RED_FILL = linear("#f2693f", "#a82618")
JADE_FILL = linear("#7fe0b8", "#1d7e62")
BLUE_FILL = linear("#9fe4ff", "#2f6fc8")
VIOLET_FILL = linear("#d2a8ff", "#6a3ab0")
PAPER_FILL = linear("#fff6dd", "#dcc08c")
WOOD_FILL = linear("#c08650", "#6e4022")
STEEL_FILL = linear(WHITE, "#9db4c4", to=(1, 0))
IRON_FILL = linear("#c8d8e4", "#55687e")
SILVER_FILL = linear(WHITE, "#c4d0dc", "#7c8ca4")
FIRE_FILL = linear("#ffe27a", LANTERN, VERMILION)
SKIN_FILL = linear("#ffe6c0", "#dca070")
LACQUER_FILL = linear("#4a2c2c", LACQUER_DARK)


def mix(start, end, amount):
    """The colour `amount` (0 to 1) of the way from `start` to `end`."""
    channels = zip(bytes.fromhex(start[1:]), bytes.fromhex(end[1:]))
    return "#" + bytes(round(first + (last - first) * amount) for first, last in channels).hex()


def lighten(colour, amount):
    """`colour` moved towards white."""
    return mix(colour, WHITE, amount)


def darken(colour, amount):
    """`colour` moved towards ink."""
    return mix(colour, INK, amount)


def shaded(colour):
    """A gradient of `colour`, lit from above."""
    return linear(lighten(colour, 0.35), colour, darken(colour, 0.4))
