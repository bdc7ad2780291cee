"""Everything that is earned or spent."""

from icons import arms, crests, glyphs, things
from icons.style import badged, flat, hexagon, icon, icons, inset, roundel, shine
from studio.palette import GOLD_FILL, GRADES, INK, JADE_FILL, PAPER_FILL, RED_FILL, VIOLET_FILL, WHITE, lighten, shaded
from studio.shapes import around, mirrored, sparkle, star
from studio.svg import circle, line, linear, path, radial, rect

RIFT = "#8a5ae0"
HARD_RIFT = "#e8403c"


def soul(colour):
    """A demon's soul: a flame that glares."""
    eyes = mirrored(path("M19 37L29 42Q24 48 20 44Z", INK), 32)
    return glyphs.flame(shaded(colour), core="none") + flat(circle(32, 44, 13, lighten(colour, 0.7)), eyes)


def shard(colour):
    """Crystals from a rift."""
    crystal = path("M32 3L43 17L39 56H25L21 17Z", shaded(colour))
    crystal += flat(path("M32 5L32 55H26L22.5 17Z", WHITE, opacity=0.35))
    sides = inset(crystal, 0.66, 17, 41, rotate=-30) + inset(crystal, 0.66, 47, 41, rotate=30)
    return sides + inset(crystal, 1.02, y=33) + sparkle(51, 12, 7, WHITE)


def pearl():
    """The pearl of experience."""
    orb = circle(32, 32, 26, radial("#e8fff4", "#4fd0a0", "#176a54", centre=(0.4, 0.35), radius=0.65))
    return orb + star(32, 32, 21, 7.5, GOLD_FILL, points=4, stroke_width=1.8) + shine("M13 25Q16 15 25 12")


def knot():
    """The lucky knot that loyal customers collect."""
    weave = rect(19, 15, 26, 26, RED_FILL, 4) + line("M28 16V40M36 16V40M20 24H44M20 32H44", "#fbd990", 1.5)
    loops = around(circle(0, -19, 6.5, RED_FILL), 32, 27, 4)
    return path("M28 46H36L41 61H23Z", GOLD_FILL) + loops + inset(weave, 1.05, 29, 30, rotate=45)


def red_envelope():
    """The envelope given at festivals."""
    envelope = rect(13, 5, 38, 54, RED_FILL, 4) + line("M14 17Q32 31 50 17", "#fbd990", 2)
    return inset(envelope + inset(things.coin(), 0.42, y=26) + line("M24 45H40M28 51H36", "#fbd990", 2), 1, rotate=10)


def festival_coin(face, crest):
    """A milled coin that bears a beast."""
    rim = star(32, 32, 30, 27, GOLD_FILL, points=16)
    return rim + circle(32, 32, 23, face, stroke_width=1.4) + inset(crest, 0.62)


def sprites():
    """Every coin, ticket and kind of price."""
    for kind, colour in arms.COLOURS.items():
        yield icon(f"{kind}Point", hexagon(colour) + inset(arms.weapon(kind), 0.72))
    for step, colour in enumerate(GRADES[1:], start=1):
        skip = badged(things.hourglass(colour, shaded(colour)), inset(glyphs.chevrons(GOLD_FILL), 1, rotate=90))
        yield icon(f"TrainingSkip_{step * 100}", skip)
    yield from icons(
        {
            "Gold": things.coin(),
            "Gem": things.gem(),
            "TrainingPoint": things.tally(),
            "Exp": pearl(),
            "WeaponPoint": hexagon("#b8862c") + inset(arms.crossed("Axe", "Sword"), 0.66),
            "Vip_Point": hexagon("#b02a1a") + inset(glyphs.crown(), 0.6, y=31),
            "MileagePoint": knot(),
            "DemonSoul": soul("#4aa8e8"),
            "HardDemonSoul": soul("#d8307a"),
            "RiftPoint": shard(RIFT),
            "RiftHardPoint": shard(HARD_RIFT),
            "RaidPoint": roundel("#5a3a70") + inset(glyphs.demon_mask(), 0.68),
            "DailyStageTicket": things.ticket(JADE_FILL, arms.crossed()),
            "RiftStageTicket": things.ticket(VIOLET_FILL, glyphs.vortex(RIFT)),
            "RiftHardStageTicket": things.ticket(RED_FILL, glyphs.vortex(HARD_RIFT)),
            "RaidStageTicket": things.ticket(linear("#6a6488", "#2c2840"), glyphs.demon_mask()),
            "LimitUpgradeTicket": things.ticket(GOLD_FILL, glyphs.chevrons(RED_FILL, PAPER_FILL)),
            "Event_GoldDragon": festival_coin(RED_FILL, crests.dragon(GOLD_FILL)),
            "Event_BlackTiger": festival_coin(JADE_FILL, crests.tiger(linear("#4a4458", "#221c2a"), "#fbe7a8")),
            "Event_EventCoin": red_envelope(),
            "Cash": things.ingot(),
            "First_Cash": badged(things.ingot(), things.gift()),
            "Reward_Ads": things.screen(),
        }
    )
