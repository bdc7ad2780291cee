"""The wooden training post of the damage test."""

from figures.ink import dot, finish, stroke
from figures.rigging import timing
from figures.rigging.figure import Bone, Figure
from figures.rigging.motion import Move, accelerate, brake, keyed, smooth, wave
from studio.palette import INK, PAPER, RED_FILL, VERMILION, WOOD_FILL
from studio.svg import circle, ellipse, line, linear, path, place

TIMBER = linear("#5c361e", "#c08650", "#8a5630", to=(1, 0))
STRAW = linear("#e8cc84", "#a07c3c")
BONES = (
    Bone("base", None, 0, 0, 40),
    Bone("body", "base", 0, -14, 30),
    Bone("arm", "body", 14, -160, 20),
    Bone("low_arm", "body", 14, -112, 21),
    Bone("head", "body", 0, -190, 50),
    Bone("hair", "head", -22, -34, 10),
)


def _parts():
    rope = line("".join(f"M-25 {y}Q0 {y + 7} 25 {y}" for y in (-84, -78, -72, -182, -176)), "#d8b870", 4.5)
    grain = line("M-12-60Q-8-36-13-10M6-64Q10-40 7-22M-16-110L-2-98M4-170L16-160", "#4a2a1c", 1.2)
    rings = ((24, PAPER), (16, VERMILION), (8, PAPER))
    target = "".join(ellipse(3, -134, size * 0.8, size, fill) for size, fill in rings)
    knee = stroke(WOOD_FILL, (16, -58, 13), (46, -50, 13), (56, -14, 11))
    arm = path("M0-7L66-5Q73 0 66 5L0 7Z", WOOD_FILL) + line("M48-5L48 5M54-5L54 5", PAPER, 2)
    face = line("M2-26L10-18M10-26L2-18M17-25L23-19M23-25L17-19M6-9L20-9M10-12L10-6M16-12L16-6", INK, 1.7)
    head = path("M-8-44L-16-62L-4-54L0-66L5-54L16-61L8-44Z", STRAW) + circle(0, -22, 26, STRAW) + face
    nails = "".join(dot(x, -9, 2.2, "#c8d8e4") for x in (-36, -12, 12, 36))
    drawings = {
        "base": path("M-56 0L-48-20L48-20L56 0Z", linear("#7c8494", "#3c404c")) + nails,
        "body": knee + path("M-24 0L-24-190Q0-198 24-190L24 0Z", TIMBER) + grain + rope + target,
        "arm": arm,
        "low_arm": place(arm, scale=0.85),
        "head": head + stroke(RED_FILL, (-25, -32, 7), (0, -37, 8), (23, -35, 6)),
        "hair": stroke(RED_FILL, (0, 0, 6), (-20, 14, 9), (-42, 14, 6), (-60, 30, 0)),
    }
    return {name: finish(drawing) for name, drawing in drawings.items()}


def _rocking(angle, flutter=0, alpha=1):
    return {
        "base": Move(alpha=alpha),
        "body": Move(rotation=angle),
        "head": Move(rotation=angle * 0.8),
        "arm": Move(rotation=-12 + angle),
        "low_arm": Move(rotation=8 - angle),
        "hair": Move(rotation=8 * wave(flutter) - angle),
    }


def dummy(name):
    """The post's figure, which rocks on its base."""
    rebound = keyed(0, (0.12, -12, smooth), (timing.FOE_BLOW, 19, accelerate), (timing.FOE_ATTACK, 0, smooth))
    wobble = keyed(0, (0.06, -11, brake), (0.16, 5, smooth), (timing.HIT, 0, smooth))
    clips = timing.foe_clips(
        lambda phase: _rocking(wave(phase), phase),
        lambda time: _rocking(rebound(time)),
        lambda time: _rocking(wobble(time)),
        lambda time: _rocking(-80 * smooth(time / timing.DEATH), alpha=1 - accelerate(time / timing.DEATH)),
    )
    return Figure(name, BONES, _parts(), clips, faces_left=True, face=(0, -20, 52))
