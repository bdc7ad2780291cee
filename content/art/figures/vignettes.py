"""Stills of the hero that decorate a menu."""
from figures.cast import posed
from studio.sprite import Sprite

WIDTH = 204
HEIGHT = 230


def sprites():
    """The crane stance of the mind hall."""
    crane = posed("Hero", WIDTH / 2, HEIGHT - 8, scale=0.68, clip="Attack2", time=0.6)
    yield Sprite("HeroFull/Crane", WIDTH, HEIGHT, crane)
