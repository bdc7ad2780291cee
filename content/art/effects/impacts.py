"""What shows where a blow lands."""

import random

from effects.light import BLOOD, CORE, FIRE, FROST, GOLDEN, VOID, WIND, cut, effect, ray, rays, scatter, specks
from studio.brush import brush, crescent
from studio.palette import INK
from studio.shapes import around, glow, sparkle
from studio.svg import circle, path, place


def burst(radius, hue, count):
    """A star of light with flying specks."""
    chance = random.Random(radius)
    return (
        glow(0, 0, radius * 0.85, radius * 0.85, hue.bright, 0.85)
        + rays(chance, count // 2, radius * 1.05, radius / 7, (hue.deep, hue.bright))
        + rays(chance, count, radius, radius / 14, (CORE, hue.pale))
        + glow(0, 0, radius * 0.35, radius * 0.35, CORE)
        + scatter(chance, count, radius * 0.45, radius, specks(INK, hue.bright, hue.pale))
    )


def shock_ring(radius, width, fill):
    """A ring of three brush strokes."""
    return around(crescent(0, 0, radius, radius, 0, 150, width, fill), 0, 0, 3)


def skill_hits():
    """Four different marks of a force: a cross, a whirl, a fan of cuts and a thunderbolt."""
    cross = place(cut(290, 30, FIRE), rotate=34) + place(cut(290, 30, FIRE), rotate=-38)
    yield burst(70, FIRE, 10) + cross
    blade = crescent(20, 0, 92, 70, -150, 30, 28, WIND.bright) + crescent(20, 0, 95, 72, -130, 24, 11, CORE)
    yield burst(64, WIND, 10) + around(blade, 0, 0, 3)
    yield burst(66, FROST, 10) + "".join(place(cut(270, 19, FROST, 22), 0, turn, 1, turn - 14) for turn in (-30, 0, 30))
    bolt = "M34-140L-40 6L-4 2L-36 140L46-26L8-20Z"
    lightning = path(bolt, VOID.pale, stroke=VOID.deep, stroke_width=6) + place(path(bolt, CORE), scale=(0.5, 0.85))
    yield burst(92, VOID, 12) + place(lightning, rotate=14)


def skill_flash():
    """The ring that bursts from the hero when he calls a force."""
    spokes = around(ray(0, 96, 176, 7, GOLDEN.pale) + ray(11, 110, 150, 4, FIRE.bright), 0, 0, 16)
    return glow(0, 0, 170, 170, FIRE.pale, 0.7) + spokes + shock_ring(112, 16, FIRE.bright) + shock_ring(110, 7, CORE)


def claw():
    """The tiger's three gashes."""
    gashes = "".join(place(cut(150 - abs(step) * 26, 17, FROST, 16), 0, 24 * step) for step in (-1, 0, 1))
    return glow(0, 0, 76, 76, FROST.bright, 0.55) + place(gashes, rotate=62)


def ink_burst():
    """The blot that a foe leaves behind."""
    chance = random.Random("ink")
    blot = scatter(chance, 22, 6, 38, [circle(0, 0, 24, INK)])
    for angle in range(0, 360, 24):
        length, drop = chance.uniform(66, 128), chance.uniform(4, 9)
        splash = brush([(20, 0, 30), (length * 0.65, 2, 4), (length, 0, drop)], INK) + circle(length, 0, drop, INK)
        blot += place(splash, rotate=angle + chance.uniform(-8, 8))
    drops = scatter(chance, 34, 70, 136, [circle(0, 0, 7, INK), *specks(INK, BLOOD.bright)])
    return glow(0, 0, 128, 128, CORE, 0.55) + rays(chance, 9, 146, 9, BLOOD[:2]) + blot + drops


def sprites():
    """The sparks, the marks of forces, the claw and the blot."""
    yield effect("Spark", burst(62, GOLDEN, 12))
    yield effect("Critical", burst(110, FIRE, 18))
    yield effect("UpgradeCritical", shock_ring(96, 13, VOID.pale) + burst(140, VOID, 22) + sparkle(0, 0, 96, CORE))
    for index, drawing in enumerate(skill_hits()):
        yield effect(f"Skill_{index}", drawing)
    yield effect("SkillLine", glow(0, 0, 200, 22, GOLDEN.bright, 0.7) + cut(480, 12, GOLDEN))
    yield effect("SkillCut", glow(0, 6, 130, 40, BLOOD.bright, 0.6) + cut(310, 30, BLOOD, 26))
    yield effect("SkillFlash", skill_flash())
    yield effect("Claw", claw())
    yield effect("InkBurst", ink_burst())
