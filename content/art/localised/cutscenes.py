"""The pages of the cut scenes with their captions, and the gallery's previews."""

from localised.lettering import REGIONS
from localised.stagecraft import HEIGHT, WIDTH
from localised.storyboard import storyboard
from scenery.sheets import grid
from studio.check import ArtError
from studio.palette import GOLD, INK, PAPER
from studio.shapes import mirrored, sparkle
from studio.sprite import CONTENT_ROOT, Sprite
from studio.svg import line, linear, place, rect
from texts import read_lines

CAPTION_SIZE = 28
CAPTION_ROOM = 960
CAPTION_MIDDLE = 654
LINE_PITCH = 40
PREVIEW_SIZE = (320, 180)


def _caption(region, words):
    shade = rect(0, 560, WIDTH, HEIGHT - 560, linear((INK, 0), (INK, 0.9, 0.3), INK))
    rule = mirrored(line("M240 602H622", GOLD, opacity=0.5), WIDTH / 2) + sparkle(WIDTH / 2, 602, 9, GOLD)
    lines = region.lines(words, CAPTION_ROOM / CAPTION_SIZE)
    top = CAPTION_MIDDLE - LINE_PITCH * (len(lines) - 1) / 2
    lettered = (
        region.letter(row, WIDTH / 2, top + LINE_PITCH * index, CAPTION_SIZE, PAPER, CAPTION_ROOM, rims=())
        for index, row in enumerate(lines)
    )
    return shade + rule + "".join(lettered)


def pages_of(region, scenes):
    """A region's pages, as the CutScene chart names them."""
    captions = region.texts("string/cutscenes.tsv")
    for origin, row in read_lines(CONTENT_ROOT / "charts" / "CutScene.tsv"):
        names = row["CutScene_Name"].split(",")
        drawings = scenes.get(row["CutScene_Point"], ())
        if len(drawings) != len(names):
            raise ArtError(f"{origin}: the chart names {len(names)} pages, but the storyboard has {len(drawings)}")
        for name, drawing in zip(names, drawings):
            yield Sprite(region.key("CutScene", name), WIDTH, HEIGHT, drawing + _caption(region, captions[name]))


def previews_of(region, scenes):
    """The middle of each scene's first page."""
    for scene, drawings in scenes.items():
        preview = place(drawings[0], -22, -2, 0.285)
        yield Sprite(region.key("CutScenePreview", f"{scene}_Preview"), *PREVIEW_SIZE, preview)


def sprites():
    """Every page and preview of every region."""
    scenes = storyboard()
    for region in REGIONS:
        yield from pages_of(region, scenes)
        yield from previews_of(region, scenes)


def sheets():
    """The whole story in each language, twelve pages to a sheet, and the previews."""
    scenes = storyboard()
    yield grid("Story_Previews", list(previews_of(REGIONS[0], scenes)), 5, 1)
    for region in REGIONS:
        pages = list(pages_of(region, scenes))
        for number, first in enumerate(range(0, len(pages), 12), start=1):
            yield grid(f"Story_{region.folder}_{number}", pages[first : first + 12], 3, 0.42)
