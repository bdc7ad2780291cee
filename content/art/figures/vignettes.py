"""Stills of the hero that decorate a menu."""
from figures.cast import posed
from studio.sprite import Sprite

WIDTH = 224
HEIGHT = 290


def sprites():
    """The hero in the crane stance."""
    crane = posed("Hero", WIDTH / 2 - 4, HEIGHT - 50, scale=0.52, clip="Attack2", time=0.6)
    yield Sprite("HeroFull/Crane", WIDTH, HEIGHT, crane)
