"""Contact sheets of the figures, and a strip of frames for each clip."""

from figures.costumes import COSTUMES
from figures.foes import NAMES, foe
from figures.hero import WEAPON_TYPES, dressed
from figures.pets import PORTRAIT_TINTS, pet
from studio.palette import NIGHT_SKY, PAPER
from studio.sprite import Sprite
from studio.svg import linear, place, rect, text

CELL_WIDTH = 400
CELL_HEIGHT = 410
GROUND = 380
FRAMES = 8
SHEET_WIDTH = 2000


def _sheet(name, cells, columns):
    """A grid of (caption, drawing), each against scenery that runs from night to mist."""
    body = ""
    rows = -(-len(cells) // columns)
    for row in range(rows):
        body += rect(0, row * CELL_HEIGHT, columns * CELL_WIDTH, CELL_HEIGHT, linear(*NIGHT_SKY))
        body += rect(0, row * CELL_HEIGHT + GROUND, columns * CELL_WIDTH, CELL_HEIGHT - GROUND, NIGHT_SKY[0])
    for index, (caption, drawing) in enumerate(cells):
        cell = drawing + text(0, 22, caption, 18, PAPER)
        body += place(cell, (index % columns + 0.5) * CELL_WIDTH, index // columns * CELL_HEIGHT + GROUND)
    scale = SHEET_WIDTH / (columns * CELL_WIDTH)
    return Sprite(name, SHEET_WIDTH, round(rows * CELL_HEIGHT * scale), place(body, scale=scale))


def _strips(name, figure, clips):
    cells = []
    for clip in clips:
        length, loop = figure.clips[clip].length, figure.clips[clip].loop
        times = [length * frame / (FRAMES if loop else FRAMES - 1) for frame in range(FRAMES)]
        cells += [(f"{clip} {time:.2f}", figure.draw(clip, time)) for time in times]
    return _sheet(f"Strip_{name}", cells, FRAMES)


def sheets():
    """Every costume, foe and pet, and the frames of their clips."""
    yield _sheet("Figures_Costumes", [(str(number), dressed(look).draw()) for number, look in COSTUMES.items()], 6)
    for weapon_type, costume in zip(WEAPON_TYPES, (100, 1000, 1200, 2100)):
        hero = dressed(COSTUMES[costume])
        yield _strips(f"Hero_{weapon_type}", hero, [clip for clip in hero.clips if clip.endswith(weapon_type)])
    foes = [foe(name) for name in NAMES]
    pets = [pet(pet_id) for pet_id in PORTRAIT_TINTS]
    first_colourings = [figure for figure in foes if figure.name.endswith("_1")]
    recolourings = [figure for figure in foes if figure.name.endswith("_2")]
    for name, figures in (("Foes", first_colourings), ("Recolourings", recolourings), ("Pets", pets)):
        yield _sheet(f"Figures_{name}", [(figure.name, figure.draw()) for figure in figures], min(len(figures), 6))
    for figure in first_colourings + pets:
        yield _strips(figure.name, figure, figure.clips)
