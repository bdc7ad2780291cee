"""A jointed figure: how it is drawn in a pose, and how it is written for the game (see docs/art.md)."""

from dataclasses import dataclass
from typing import Callable, NamedTuple

from figures.rigging.motion import Move
from studio.geometry import bounds, trimmed
from studio.shapes import polar
from studio.sprite import DataFile
from studio.svg import place

SAMPLE_SECONDS = 0.01
# How far a baked track may stray from its motion.
TOLERANCES = Move(x=0.3, y=0.3, rotation=0.4, scale=0.005, alpha=0.02)


class Bone(NamedTuple):
    """A joint, placed in its parent's space."""

    name: str
    parent: str | None
    x: float = 0
    y: float = 0
    order: int = 0


class Clip(NamedTuple):
    """An animation: `motion` maps a time to {bone name: Move}; events are (time, name)."""

    length: float
    motion: Callable
    loop: bool = False
    events: tuple = ()


def essential_keys(samples, tolerance):
    """The fewest (time, value) samples whose straight joins stay within `tolerance` of all the others."""
    (start, first), (end, last) = samples[0], samples[-1]
    errors = [abs(first + (last - first) * (time - start) / (end - start) - value) for time, value in samples]
    worst = errors.index(max(errors))
    if errors[worst] <= tolerance:
        return [samples[0], samples[-1]]
    return essential_keys(samples[: worst + 1], tolerance)[:-1] + essential_keys(samples[worst:], tolerance)


@dataclass(frozen=True)
class Figure:
    """Bones, a drawing for some of them, and clips. All is made facing right; `size` and `faces_left` apply last."""

    name: str
    bones: tuple
    parts: dict
    clips: dict
    size: float = 1
    faces_left: bool = False
    # The centre (in the head bone's space) and the radius of what a portrait shows.
    face: tuple = (1, -23, 51)

    def part(self, name):
        """A bone's drawing, at the figure's size and facing its way."""
        return place(self.parts[name], scale=self.size, flip=self.faces_left)

    def _local(self, bone, moves):
        move = moves.get(bone.name, Move())
        side = -1 if self.faces_left else 1
        x, y = (bone.x + move.x) * self.size * side, (bone.y + move.y) * self.size
        return move._replace(x=x, y=y, rotation=move.rotation * side)

    def joints(self, clip="Idle", time=0):
        """Where each bone is in the figure's space, by name."""
        moves = self.clips[clip].motion(time)
        placed = {None: Move()}
        for bone in self.bones:
            parent, local = placed[bone.parent], self._local(bone, moves)
            offset = complex(local.x, local.y) * complex(*polar(0, 0, parent.scale, parent.rotation))
            placed[bone.name] = Move(
                parent.x + offset.real,
                parent.y + offset.imag,
                parent.rotation + local.rotation,
                parent.scale * local.scale,
                parent.alpha * local.alpha,
            )
        return placed

    def draw(self, clip="Idle", time=0, only=None):
        """The figure (or `only` some bones) at a moment of a clip, standing on the origin."""
        joints = self.joints(clip, time)
        drawing = ""
        for bone in sorted(self.bones, key=lambda bone: bone.order):
            if bone.name in self.parts and (only is None or bone.name in only):
                x, y, rotation, scale, alpha = joints[bone.name]
                drawing += place(self.part(bone.name), x, y, scale, rotation, opacity=alpha if alpha < 1 else None)
        return drawing

    def _anchors(self):
        joints = self.joints()
        top = bounds(self.draw(only=("head", "body")))[1]
        left, _, right, _ = bounds(self.draw(only=self.parts.keys() - {"weapon", "hair", "cape", "sash", "tail"}))
        return {
            "headTop": [round(joints["head"].x), round(top)],
            "hitPoint": [round(joints["body"].x), round(min(joints["body"].y, top * 0.55))],
            "shadowWidth": round((right - left) * 1.4),
        }

    def _tracks(self, clip, rest):
        steps = round(clip.length / SAMPLE_SECONDS)
        frames = [(time, clip.motion(time)) for time in (clip.length * step / steps for step in range(steps + 1))]
        for index, bone in enumerate(self.bones):
            channels = zip(*(self._local(bone, moves) for _, moves in frames))
            for name, values, resting, tolerance in zip(Move._fields, channels, rest[index], TOLERANCES):
                if any(abs(value - resting) > tolerance for value in values):
                    keys = essential_keys([(time, value) for (time, _), value in zip(frames, values)], tolerance)
                    times = [round(time, 3) for time, _ in keys]
                    yield {"bone": index, "property": name, "times": times, "values": [round(v, 2) for _, v in keys]}

    def rig(self, skins):
        """The rig's file. `skins` holds, by bone name, the fields that say what a bone shows."""
        names = [bone.name for bone in self.bones]
        rest = [self._local(bone, self.clips["Idle"].motion(0)) for bone in self.bones]
        bones = [
            {"name": bone.name, "parent": names.index(bone.parent) if bone.parent else -1}
            | {name: round(getattr(pose, name), 2) for name in ("x", "y", "rotation", "scale")}
            | skins.get(bone.name, {})
            for bone, pose in zip(self.bones, rest)
        ]
        clips = {
            name: {
                "length": clip.length,
                "loop": clip.loop,
                "events": [{"time": time, "name": event} for time, event in clip.events],
                "tracks": list(self._tracks(clip, rest)),
            }
            for name, clip in self.clips.items()
        }
        return DataFile(f"figures/{self.name}.json", {"anchors": self._anchors(), "bones": bones, "clips": clips})

    def products(self):
        """The sprites and the rig of a figure that always wears the same parts."""
        keys = {name: f"Figure/{self.name}/{name}" for name in self.parts}
        yield from (trimmed(key, self.part(name)) for name, key in keys.items())
        shown = [bone for bone in self.bones if bone.name in keys]
        yield self.rig({bone.name: {"sprite": keys[bone.name], "order": bone.order} for bone in shown})
