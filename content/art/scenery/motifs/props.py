"""Things that people have left along the road."""

from random import Random

from scenery.motifs.sky import flame
from studio.brush import brush
from studio.palette import GOLD, GOLD_FILL, GOLD_LIGHT, INK, LANTERN, PAPER, darken, lighten
from studio.shapes import glow, lantern, mirrored, sparkle
from studio.svg import circle, ellipse, line, linear, path, place, rect


def balustrade(span, tone):
    """One post with the rails to the next."""
    rails = rect(0, -42, span + 1, 4, tone) + rect(0, -20, span + 1, 4, tone)
    return rails + rect(-4.5, -52, 9, 54, tone) + circle(0, -54, 6, tone)


def rope_fence(span, tone):
    """One stake with the rope to the next."""
    ropes = line(f"M0-40q{span / 2} 20 {span} 0M0-22q{span / 2} 16 {span} 0", tone, 2)
    return ropes + path("M-4 2L-5-48L4-51L5 2Z", tone)


def stake(tone, seed):
    """One sharpened log of a palisade."""
    height = Random(seed).uniform(96, 122)
    log = path(f"M-9 0V{16 - height:.0f}l9-18l9 18V0Z", tone)
    return log + line(f"M5-4V{18 - height:.0f}", lighten(tone, 0.18), 2) + rect(-10, -66, 20, 5, darken(tone, 0.3))


def banner(pole, cloth, height=190):
    """A long war flag."""
    swallowtail = "M2 0H44Q38 30 46 58Q40 84 48 108L34 98L26 112L16 98L4 108Q8 54 2 0Z"
    flag = path(swallowtail, linear(cloth, darken(cloth, 0.3)))
    flag += circle(24, 34, 11, "none", stroke=PAPER, stroke_width=2, opacity=0.8) + path("M24 27l5 7l-5 7l-5-7Z", PAPER)
    staff = line(f"M0 0V{-height}M-4 {14 - height}H48", pole, 3.5) + path(f"M-4 {-height}l4-18l4 18Z", pole)
    return place(flag, 0, 15 - height) + staff


def lamp_post(tone):
    """A crooked pole with a paper lantern."""
    pole = brush([(0, 2, 7), (-3, -90, 5), (4, -150, 4), (24, -166, 3), (46, -162, 2)], tone, 4)
    return pole + lantern(38, -154, 1.3)


def lantern_string(span, tone):
    """A cord of lanterns that sags from the origin to `span` on its right."""
    lamps = "".join(lantern(span * i / 5, 6 + span * i * (5 - i) / 62.5, 0.8) for i in range(1, 5))
    return line(f"M0 0q{span / 2} {span / 5} {span} 0", tone, 1.5) + lamps


def brazier(tone, core="#fff2b8", edge=LANTERN):
    """A fire bowl on a tripod."""
    stand = line("M-16 0L4-44M16 0L-4-44", tone, 4) + path("M-22-54H22Q18-38 0-38Q-18-38-22-54Z", tone)
    return place(flame(core, edge), 0, -52, 1.1) + stand


def chain(span, tone):
    """Links that sag from the origin to `span` on its right."""
    course = f"M0 0q{span / 2} {span / 2.6:.0f} {span} 0"
    return line(course, tone, 2.5) + line(course, tone, 7, stroke_dasharray="7 13")


def cage(tone, drop):
    """An iron cage that hangs `drop` below the origin."""
    bars = "M0 0Q-30 4-30 34V86H30V34Q30 4 0 0Q-14 8-14 34V86M0 0Q14 8 14 34V86M0 0V86M-30 36H30"
    body = line(bars, tone, 2.6) + rect(-35, 84, 70, 7, tone, 2)
    return line(f"M0 0V{drop}", tone, 3) + place(body, 0, drop)


def cell_door(tone, light):
    """A barred arch."""
    bars = "".join(f"M{x} 0V-86" for x in (-18, -6, 6, 18)) + "M-30-30H30M-30-58H30"
    return path("M-28 0V-56Q-28-86 0-86Q28-86 28-56V0Z", linear(darken(light, 0.5), light)) + line(bars, tone, 3.5)


def great_sword(tone):
    """A blade driven into the ground, 300 high."""
    blade = path("M-12 0L-17-214H17L12 0Z", tone) + path("M0 0V-214H17L12 0Z", lighten(tone, 0.2))
    guard = path("M-44-232Q-20-220 0-230Q20-220 44-232L36-210H-36Z", darken(tone, 0.12))
    return blade + guard + rect(-6, -286, 12, 60, tone) + circle(0, -292, 11, darken(tone, 0.12))


def weapon_rack(tone, steel):
    """A spear, a glaive, an axe and a mace."""
    frame = line("M-54 0V-70M54 0V-70M-62-62H62M-54-16H54", tone, 5)
    shafts = line("M-34 0V-112M-11 0V-100M12 0V-116M35 0V-100", tone, 3)
    heads = "M-34-138l6 20l-6 8l-6-8ZM-14-98V-122Q-12-136 0-142Q-2-112-8-98ZM12-112q10 0 16-8q8 14 0 28q-6-8-16-8Z"
    return frame + shafts + path(heads, steel) + sparkle(35, -106, 15, steel) + circle(35, -106, 8, steel)


def war_drum(tone, skin):
    """A great drum on its stand."""
    stand = line("M-30 0L-14-40M30 0L14-40M-26-12H26", tone, 5)
    swirl = line("M0-76Q14-72 10-60Q2-52-6-60Q-6-66 0-65", tone, 3)
    return stand + circle(0, -64, 33, tone) + circle(0, -64, 26, skin) + swirl


def notice_board(tone):
    """A roofed board of wanted posters."""
    face = circle(0, -2, 5, INK) + path("M-10-4L0-12L10-4ZM-8 10Q0 0 8 10Z", INK) + rect(-8, 13, 16, 2, "#b02a1a")
    poster = rect(-13, -18, 26, 36, PAPER) + face
    board = line("M-46 0V-100M46 0V-100", tone, 6) + rect(-50, -96, 100, 56, tone)
    posters = "".join(place(poster, x, -68, 1, tilt, opacity=0.85) for x, tilt in ((-31, -4), (0, 3), (31, -2)))
    return board + path("M-66-94L-48-112H48L66-94Z", darken(tone, 0.2)) + posters


def hoard(reach, seed):
    """A heap of gold."""
    spread = Random(seed).uniform
    heap = path(f"M{-reach} 0Q{-reach / 2} {-reach / 5} 0 {-reach / 2}Q{reach / 2} {-reach / 4} {reach} 0Z", GOLD_FILL)
    for index in range(int(reach / 3)):
        x = spread(-0.8, 0.8) * reach
        y = -spread(0.1, 0.85) * (reach - abs(x)) / 2
        heap += ellipse(x, y, 4.5, 2, GOLD_LIGHT if index % 2 else "#a8722c")
    glint = sparkle(reach / 5, -reach / 2, 9, "#fffbe0")
    return glow(0, -reach / 4, reach * 1.4, reach * 0.8, GOLD, 0.5) + heap + glint


def chest(tone):
    """An open treasure chest."""
    return (
        path("M-26-28L-22-56Q0-62 22-56L26-28Z", darken(tone, 0.3), stroke=GOLD, stroke_width=2)
        + glow(0, -32, 46, 34, GOLD_LIGHT, 0.9)
        + ellipse(0, -28, 24, 8, GOLD_FILL)
        + rect(-28, -28, 56, 28, tone, 2, stroke=GOLD, stroke_width=2)
        + rect(-5, -28, 10, 13, GOLD, 2)
    )


def boat(tone, sail=None):
    """A fisherman's sampan or, with a sail, a junk."""
    hull = path("M-62-16Q-30-4 0-5Q36-5 64-20Q50 4 0 4Q-44 4-62-16Z", tone)
    if sail:
        battens = line("M0-4V-112M-20-26L44-22M-18-48L42-50M-14-70L34-78M-10-90L20-102", tone, 2)
        return path("M-20-18Q-20-70-8-102L14-112Q50-70 44-16Z", sail) + battens + hull
    fisher = path("M30-6L33-28H41L44-8ZM24-28L37-38L50-28Z", tone) + line("M26-44L62 8", tone, 1.6)
    return hull + path("M-34-6Q-34-28-12-28Q10-28 10-4Z", tone) + fisher


def camel(tone):
    """A laden camel, walking to the right."""
    body = "M-30-34Q-32-52-20-56Q-14-70-6-56Q2-70 10-54"
    body += "Q22-42 26-56Q26-70 36-70L48-64L46-60L36-60Q36-34 16-32Q-8-26-30-34Z"
    legs = line("M-26-36L-32-18L-30 0M-20-34L-18-16L-22 0M8-34L6-16L2 0M14-34L20-18L20 0M-30-44L-36-30", tone, 3.5)
    return path(body, tone) + legs + rect(-15, -56, 16, 20, "#b8483a", 3, opacity=0.8)


def stone_sage(tone, light):
    """A colossal seated statue, 300 high."""
    half = path("M-1-204H22Q26-190 58-182Q80-172 84-120Q92-78 118-56Q142-36 128 0H-1Z", tone)
    half += ellipse(37, -226, 6, 22, tone) + line("M7-234Q15-229 24-235", light, 2.4)
    half += line("M56-150Q60-100 14-84M110-40Q60-56 8-30", lighten(tone, 0.16), 3)
    halo = circle(0, -236, 74, "none", stroke=light, stroke_width=3, opacity=0.45)
    halo += glow(0, -236, 110, 110, light, 0.35)
    head = ellipse(0, -234, 35, 42, tone) + circle(0, -280, 16, tone)
    face = circle(0, -248, 2.6, light) + line("M-7-210Q0-207 7-210M-20-190Q10-140 50-176", lighten(tone, 0.2), 2.4)
    return halo + head + mirrored(half) + face


def demon_idol(tone, eyes):
    """A horned mask on a stepped altar, 300 high."""
    half = path("M-1 0H130V-24H104V-48H78V-72H40L46-120Q72-150 62-204Q40-232-1-232Z", tone)
    half += brush([(44, -208, 30), (88, -232, 22), (100, -272, 12), (82, -310, 0)], tone, 4)
    half += glow(28, -176, 34, 24, eyes, 0.8) + path("M10-168L48-190Q44-164 10-168Z", lighten(eyes, 0.5))
    half += path("M-1-136L10-126L18-138L28-114L38-144Q34-100-1-100Z", eyes, opacity=0.85)
    return mirrored(half)


def serpent_pillar(tone, eyes):
    """A column with a stone snake coiled round it, 220 high."""
    coils = [(-24, -16, 2), (20, -44, 12), (-20, -84, 14), (20, -124, 14), (-16, -168, 13)]
    snake = brush([*coils, (-2, -206, 13), (22, -208, 16), (42, -200, 4)], lighten(tone, 0.16), 5)
    column = rect(-13, -180, 26, 180, tone) + rect(-22, -12, 44, 13, tone)
    return column + snake + glow(24, -210, 12, 12, eyes) + circle(24, -210, 2.2, lighten(eyes, 0.6))


def tusk(tone):
    """A great curved bone."""
    return brush([(0, 2, 18), (-12, -50, 14), (0, -100, 8), (30, -132, 0)], tone, 5)


def milestone(tone):
    """An inscribed stele."""
    slab = path("M-22 0V-8H-15V-52Q0-68 15-52V-8H22V0Z", tone)
    return slab + line("M-5-48h10M0-51v9M-5-36h10l-9 8M-5-21h10", lighten(tone, 0.35), 1.6)
