"""What a topic module yields: sprites, and data files that go with them."""

import json
from dataclasses import dataclass
from pathlib import Path

from studio.svg import document

ART_ROOT = Path(__file__).resolve().parent.parent
CONTENT_ROOT = ART_ROOT.parent


@dataclass(frozen=True)
class Sprite:
    """One picture of the sprite table. `pivot` is in pixels from the top left; `border` makes it a nine-slice."""

    key: str
    width: float
    height: float
    body: str
    pivot: tuple | None = None
    border: int | tuple | None = None

    @property
    def file(self):
        """Its path below the built art folder."""
        return f"{self.key}.svg" if "/" in self.key else f"General/{self.key}.svg"

    def content(self):
        """The text of its file."""
        return document(self.width, self.height, self.body)

    def entry(self):
        """Its row in the sprite table."""
        row = {"file": self.file, "width": self.width, "height": self.height}
        if self.pivot is not None:
            row["pivot"] = [round(coordinate, 2) for coordinate in self.pivot]
        if self.border is not None:
            row["border"] = self.border
        return row


@dataclass(frozen=True)
class DataFile:
    """A JSON file below the built art folder, such as a figure's rig."""

    file: str
    value: object

    def content(self):
        """The text of the file."""
        return json.dumps(self.value, ensure_ascii=False, separators=(",", ":")) + "\n"
