"""The four pets."""

from figures import portraits
from figures.creatures import beasts, bird, quadruped
from figures.rigging import timing
from figures.rigging.figure import Figure
from studio.geometry import fitted
from studio.palette import AZURE, JADE, LANTERN
from studio.sprite import Sprite

TIGER, RED_BIRD, PANDA, FOX = 1000, 2000, 3000, 4000
PORTRAIT_TINTS = {TIGER: AZURE, RED_BIRD: LANTERN, PANDA: JADE, FOX: "#9360d7"}
ICON_SIZE = 64
BEASTS = {TIGER: (beasts.white_tiger, 0.8), PANDA: (beasts.panda, 0.72), FOX: (beasts.nine_tailed_fox, 0.72)}


def pet(pet_id):
    """A pet's figure."""
    name = f"Pet_{pet_id}"
    if pet_id == RED_BIRD:
        return bird.red_bird(name)
    draw, size = BEASTS[pet_id]
    beast = draw()
    action = quadruped.pounce(timing.PET_BLOW, timing.PET_ACTION)
    clips = timing.pet_clips(quadruped.idle, quadruped.gallop, action, strikes=pet_id == TIGER)
    return Figure(name, quadruped.skeleton(beast), quadruped.parts(beast), clips, size, face=(13, -8, 58))


def sprites():
    """Each pet's rig, parts and pictures."""
    for pet_id, tint in PORTRAIT_TINTS.items():
        figure = pet(pet_id)
        yield from figure.products()
        yield portraits.portrait(f"PetName_Title_{pet_id}", figure, tint)
        yield portraits.standing(f"PetFull/{pet_id}", figure, largest_scale=2.2)
    yield Sprite("RedBird", ICON_SIZE, ICON_SIZE, fitted(pet(RED_BIRD).draw(), ICON_SIZE, ICON_SIZE, 1))
