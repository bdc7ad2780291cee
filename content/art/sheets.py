"""Composes contact sheets as SVG: a grid for each family of built sprites, and those that `sheets()` hooks yield."""

import argparse
import importlib
import json
import re
from collections import defaultdict
from pathlib import Path

from studio.palette import PAPER
from studio.sprite import ART_ROOT
from studio.svg import place, rect, text
from studio.topics import find_topics

SHEET_WIDTH = 1600
PAGE_HEIGHT = 1400
SMALLEST_CELL = 128
LARGEST_CELL = 400
CAPTION_HEIGHT = 22
MARGIN = 8
LARGEST_ZOOM = 1.75
BACKGROUND = "#4a4650"
GENERAL_FAMILIES = ("Icon", "Equipment", "Costume")
# These are painted past their edges and would spill over a grid; their topics yield sheets of their own.
BLEEDING = re.compile(r"^Map/|/CutScene|^Scene/(Lobby|Title|Menu)$")
SVG_CONTENT = re.compile(r"<svg[^>]*>(?:<defs>(.*?)</defs>)?(.*)</svg>", re.DOTALL)
GRADIENT = re.compile(r"<(?:linear|radial)Gradient.*?Gradient>")


def family_of(key):
    """The sheet that a sprite belongs on."""
    if "/" in key:
        return key.partition("/")[0]
    prefix = key.partition("_")[0]
    return f"General_{prefix}" if prefix in GENERAL_FAMILIES else "General_Other"


def grid_page(rows, art, cell):
    """An SVG file that shows each (key, table row) in a captioned cell."""
    columns = SHEET_WIDTH // cell
    pitch = cell + CAPTION_HEIGHT
    height = -(-len(rows) // columns) * pitch
    gradients = set()
    body = rect(0, 0, SHEET_WIDTH, height, BACKGROUND)
    for index, (key, row) in enumerate(rows):
        definitions, drawing = SVG_CONTENT.search((art / row["file"]).read_text("utf-8")).groups("")
        gradients.update(GRADIENT.findall(definitions))
        zoom = min(LARGEST_ZOOM, (cell - 2 * MARGIN) / max(row["width"], row["height"]))
        x = (index % columns + 0.5) * cell
        y = index // columns * pitch + cell / 2
        body += place(drawing, x - row["width"] * zoom / 2, y - row["height"] * zoom / 2, zoom)
        caption = key.split("/", 1)[-1][-(cell // 6) :]
        body += text(x, y + cell / 2 + 10, caption, 10, PAPER, family="Noto Sans CJK SC")
    opening = f'<svg xmlns="http://www.w3.org/2000/svg" width="{SHEET_WIDTH}" height="{height}">'
    return f"{opening}<defs>{''.join(sorted(gradients))}</defs>{body}</svg>\n"


def grid_sheets(art):
    """(name, SVG) for each page of each family in the sprite table."""
    families = defaultdict(list)
    for key, row in json.loads((art / "sprites.json").read_text("utf-8")).items():
        if not BLEEDING.search(key):
            families[family_of(key)].append((key, row))
    for family, rows in families.items():
        sizes = sorted(max(row["width"], row["height"]) for _, row in rows)
        cell = int(min(LARGEST_CELL, max(SMALLEST_CELL, sizes[len(sizes) // 2])))
        per_page = (SHEET_WIDTH // cell) * (PAGE_HEIGHT // (cell + CAPTION_HEIGHT))
        for page, first in enumerate(range(0, len(rows), per_page), start=1):
            yield f"{family}_{page}", grid_page(rows[first : first + per_page], art, cell)


def hooked_sheets():
    """(name, SVG) for each Sprite that a module's `sheets()` yields."""
    for topic in find_topics(ART_ROOT, "sheets"):
        for sheet in importlib.import_module(topic).sheets():
            yield sheet.key.replace("/", "_"), sheet.content()


def main():
    """The command line; prints each file it writes."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("art", type=Path, help="the folder of built art")
    parser.add_argument("output", type=Path, help="where the sheets go")
    parser.add_argument("prefix", nargs="?", default="", help="only the sheets whose names start with this")
    arguments = parser.parse_args()
    arguments.output.mkdir(parents=True, exist_ok=True)
    for name, markup in (*grid_sheets(arguments.art), *hooked_sheets()):
        if name.startswith(arguments.prefix):
            target = arguments.output / f"{name}.svg"
            target.write_text(markup, "utf-8")
            print(target)


if __name__ == "__main__":
    main()
