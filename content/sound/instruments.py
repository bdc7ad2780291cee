"""Instruments. Pitches are MIDI notes and lengths seconds; the cached signals are shared, so never change one."""

import functools

import numpy as np

from synthesis import RATE, contour, faded, hertz, mix, noise, phase_of, struck, timeline

HIGHEST_PARTIAL = 9000


def _partials(frequency, seconds, partials):
    """Decaying sines, given as (frequency ratio, level, ring in seconds)."""
    time = timeline(seconds).astype(np.float32)
    total = np.zeros(len(time))
    for ratio, level, ring in partials:
        if frequency * ratio < HIGHEST_PARTIAL:
            total += level * np.exp(-time / ring) * np.sin(2 * np.pi * frequency * ratio * time)
    return faded(total, attack=0.0015, release=seconds / 4)


def _string(note, seconds, plucked_at, ring):
    """A slightly stiff string, plucked at a fraction of its length."""
    partials = [
        (n * (1 + 0.00004 * n * n), np.sin(np.pi * n * plucked_at) / n**1.1, ring / (1 + 0.45 * (n - 1)))
        for n in range(1, 17)
    ]
    return mix(_partials(hertz(note), seconds, partials), 0.12 * struck(noise(0.04, 2600), 0.006))


@functools.cache
def zither(note, seconds=2.2):
    """A long silk string."""
    return 0.8 * _string(note, seconds, 0.17, seconds / 3)


@functools.cache
def lute(note, seconds=0.7):
    """A short, bright string."""
    return _string(note, seconds, 0.09, seconds / 2.6)


def tremolo(note, seconds):
    """The lute holding a long note the only way it can: by plucking it again and again."""
    if seconds < 0.5:
        return lute(note)
    repeats = [(start, 0.36 * lute(note, 0.3)) for start in np.arange(0.085, seconds - 0.1, 0.085)]
    return mix(lute(note), *repeats)


@functools.cache
def flute(note, seconds):
    """A bamboo flute: it scoops up into the note, and its vibrato blooms on a long one."""
    seconds += 0.06
    time = timeline(seconds)
    vibrato = 0.2 * np.clip((time - 0.22) / 0.5, 0, 1) * np.sin(2 * np.pi * 5.2 * time)
    phase = phase_of(hertz(note + vibrato - 0.7 * np.exp(-time / 0.035)))
    tone = sum(level * np.sin(n * phase) for n, level in enumerate((1, 0.3, 0.17, 0.05, 0.03), 1))
    breath = noise(seconds, hertz(note) * 3) * (0.07 + 0.3 * np.exp(-time / 0.05))
    return 0.5 * faded((tone + breath) * contour(seconds, 0.8, 1, 0.9, 0.65), attack=0.04, release=0.1)


@functools.cache
def bell(note, seconds=0.9):
    """A small chime."""
    return 0.6 * _partials(hertz(note), seconds, [(1, 1, seconds / 4), (2.76, 0.3, seconds / 9), (5.4, 0.12, 0.04)])


@functools.cache
def gong(note, seconds=2.5):
    """A bronze gong, shimmering after the blow."""
    ratios = (1, 1.012, 1.52, 2.03, 2.47, 2.98, 3.61, 4.33, 5.19, 6.4, 7.9)
    body = _partials(hertz(note), seconds, [(ratio, 0.4 / ratio**0.7, seconds / (2.5 + ratio / 2)) for ratio in ratios])
    return mix(body, 0.1 * faded(struck(noise(seconds, 2400), seconds / 6), attack=0.12))


@functools.cache
def steel(note, seconds=0.5):
    """Struck metal: a blade when high, an anvil when low."""
    ratios = (1, 1.41, 2.09, 2.72, 3.47, 4.6)
    ring = _partials(hertz(note), seconds, [(ratio, 0.4 / ratio**0.6, seconds / (3 + ratio)) for ratio in ratios])
    return mix(ring, 0.6 * struck(noise(0.05, 4500), 0.008))


@functools.cache
def wood(note):
    """A wood block."""
    knock = _partials(hertz(note), 0.13, [(1, 0.8, 0.024), (2.4, 0.3, 0.012), (3.9, 0.12, 0.006)])
    return mix(knock, 0.2 * struck(noise(0.03, 2500), 0.004))


@functools.cache
def drum(note, seconds=0.6):
    """A barrel drum, whose skin drops in pitch as it settles."""
    phase = phase_of(hertz(note) * (1 + 0.9 * np.exp(-timeline(seconds) / 0.022)))
    skin = struck(np.sin(phase), seconds / 4.5) + 0.4 * struck(np.sin(2.3 * phase), seconds / 10)
    return mix(0.8 * skin, 0.5 * struck(noise(0.12, 700, 1.6), 0.018))


def whoosh(seconds, *centres):
    """Moving air that swells and passes, its pitch travelling through `centres`."""
    position = np.linspace(0, len(centres) - 1, len(timeline(seconds)))
    air = sum(noise(seconds, centre, 0.8) * np.maximum(0, 1 - abs(position - i)) for i, centre in enumerate(centres))
    return air * np.hanning(len(air))


def glide(seconds, *notes):
    """A pure tone that slides through `notes`."""
    phase = phase_of(hertz(contour(seconds, *notes)))
    return 0.4 * (np.sin(phase) + 0.2 * np.sin(2 * phase)) * np.hanning(len(phase))


def growl(seconds, *notes):
    """A rough throat that slides through `notes`."""
    phase = phase_of(hertz(contour(seconds, *notes) + 2.5 * noise(seconds, 40)))
    throat = sum(np.sin(n * phase) / n**0.8 for n in range(1, 14)) + 1.5 * noise(seconds, 650)
    flutter = 0.75 + 0.25 * np.sin(2 * np.pi * 27 * np.arange(len(phase)) / RATE)
    return 0.35 * faded(throat * flutter, attack=seconds / 8, release=seconds / 2)


def run(instrument, notes, gap):
    """The notes one after another, `gap` seconds apart."""
    return mix(*[(i * gap, instrument(note)) for i, note in enumerate(notes)])
