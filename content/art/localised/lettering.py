"""The four regions, and how words are measured, broken into lines and painted."""

import re
import unicodedata
from typing import NamedTuple

from studio.palette import INK
from studio.svg import place, text
from texts import TEXT_DIR, read_lines

# Qt scales a text's stroke by its size over 100, so all words are set at that size and then shrunk.
EM = 100
NARROW = " .,:;'!iljtfrI-"
BROAD = "mwMW"
CLOSING_MARKS = "，。：；！？、”」"
WORD = re.compile(r"\S+\s*")
HAN_CHARACTER = re.compile(f"[“「]?.[{CLOSING_MARKS}]*")
CLAUSE_END = tuple(".,:?!”" + CLOSING_MARKS)
CLAUSE_BONUS = 12


class Region(NamedTuple):
    """A folder of localised pictures, the column of the text tables that fills it, and its typeface."""

    folder: str
    column: str
    family: str
    pieces: re.Pattern

    def key(self, atlas, name):
        """The key of one of its sprites."""
        return f"{self.folder}/Atlases/{atlas}/{name}"

    def texts(self, file):
        """Its words in a file below content/text, by id."""
        return {row["id"]: row[self.column] for _, row in read_lines(TEXT_DIR / file)}

    def letter(self, words, x, y, size, fill, room, rims=((INK, 14),)):
        """Words centred on (x, y), shrunk to fit `room`. `rims` are (colour, width in hundredths of the size)."""
        size = min(size, room / ems(words))
        baseline = 0.36 * EM
        passes = [{"fill": colour, "stroke": colour, "stroke_width": width} for colour, width in rims]
        painted = "".join(
            text(0, baseline, words, EM, family=self.family, stroke_linejoin="round", **paint)
            for paint in (*passes, {"fill": fill})
        )
        return place(painted, x, y, size / EM)

    def lines(self, words, room):
        """`words` as one line if they fit `room` ems, or else two of like length, broken after a clause if possible."""
        if ems(words) <= room:
            return [words]
        pieces = self.pieces.findall(words)
        breaks = [["".join(pieces[:i]).strip(), "".join(pieces[i:])] for i in range(1, len(pieces))]

        def awkwardness(pair):
            longest = max(map(ems, pair))
            return longest > room, longest - CLAUSE_BONUS * pair[0].endswith(CLAUSE_END)

        return min(breaks, key=awkwardness)


REGIONS = (
    Region("ko-KR", "ko", "Noto Serif CJK KR", WORD),
    Region("en-US", "en", "Noto Serif CJK KR", WORD),
    Region("zh-CN", "zh-hans", "Noto Serif CJK SC", HAN_CHARACTER),
    Region("zh-TW", "zh-hant", "Noto Serif CJK TC", HAN_CHARACTER),
)


def _advance(character):
    if unicodedata.east_asian_width(character) in "WF":
        return 1
    if character in NARROW:
        return 0.36
    if character in BROAD:
        return 1
    return 0.74 if character.isupper() else 0.61


def ems(words):
    """A slightly generous estimate of the width of `words`, in multiples of their size."""
    return sum(map(_advance, words))
