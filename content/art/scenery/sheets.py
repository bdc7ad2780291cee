"""Contact sheets of the maps, each tiled twice as the game lays it, and of the backdrops."""

import base64

from scenery import backdrops, lobby
from scenery.maps.chapters import CHAPTER_MAPS
from scenery.maps.landscape import FEET, TILE
from scenery.maps.trials import TRIAL_MAPS
from studio.palette import INK, VERMILION
from studio.sprite import Sprite
from studio.svg import line, place, rect

STRIP_SCALE = 0.4
STRIP_REACH = 400
GAP = 8


def picture(sprite, x=0, y=0, scale=1):
    """A sprite cut off at its edges, as the game shows it. Qt has no clipping, but it can draw an embedded file."""
    data = base64.b64encode(sprite.content().encode()).decode()
    box = f'x="{x}" y="{y}" width="{sprite.width * scale}" height="{sprite.height * scale}"'
    return f'<image xmlns:xlink="http://www.w3.org/1999/xlink" {box} xlink:href="data:image/svg+xml;base64,{data}"/>'


def grid(name, sprites, columns, scale):
    """A sheet of equally sized sprites."""
    pitch_x = round(sprites[0].width * scale) + GAP
    pitch_y = round(sprites[0].height * scale) + GAP
    width = columns * pitch_x
    height = -(-len(sprites) // columns) * pitch_y
    cells = (picture(sprite, i % columns * pitch_x, i // columns * pitch_y, scale) for i, sprite in enumerate(sprites))
    return Sprite(name, width, height, rect(0, 0, width, height, INK) + "".join(cells))


def _strip(name, landscape):
    """The built layers laid side by side, with a notch at the height of the fighters' feet under the join."""
    sky, *layers, _ = landscape.sprites(name)
    body = picture(sky, TILE - sky.pivot[0], -sky.pivot[1])
    body += "".join(picture(layer, x, -layer.pivot[1]) for layer in layers for x in (0, TILE))
    body += line(f"M{TILE - 20} {FEET}h40", VERMILION, 3)
    return Sprite(name, sky.width, 2 * STRIP_REACH, place(body, sky.pivot[0] - TILE, STRIP_REACH))


def sheets():
    """The chapters, the special stages, their previews and the backdrops."""
    for name, maps in (("Scenery_Chapters", CHAPTER_MAPS), ("Scenery_Trials", TRIAL_MAPS)):
        yield grid(name, [_strip(key, paint()) for key, paint in maps.items()], 2, STRIP_SCALE)
    previews = [list(paint().sprites(key))[-1] for key, paint in (CHAPTER_MAPS | TRIAL_MAPS).items()]
    yield grid("Scenery_Previews", previews, 4, 0.8)
    yield grid("Scenery_Backdrops", [lobby.backdrop_sprite("Lobby", lobby.school()), *backdrops.sprites()], 2, 0.6)
