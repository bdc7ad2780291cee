"""The raw material of every sound: time, noise, filters, mixing and a hall. A signal is an array of samples."""

import functools

import numpy as np

RATE = 44100


def samples(seconds):
    """The number of samples in `seconds`."""
    return round(seconds * RATE)


def timeline(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def hertz(note):
    """The frequency of a MIDI note."""
    return 440 * 2 ** ((note - 69) / 12)


def phase_of(frequencies):
    """The running phase of an oscillator whose frequency changes from sample to sample."""
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def contour(seconds, *levels):
    """A line through evenly spaced levels."""
    return np.interp(timeline(seconds), np.linspace(0, seconds, len(levels)), levels)


def faded(signal, attack=0.002, release=0.02):
    """The signal with ends that cannot click."""
    time = np.arange(len(signal)) / RATE
    return signal * np.minimum(1, time / attack) * np.minimum(1, time[::-1] / release)


def struck(signal, ring):
    """The signal dying away, to about a third every `ring` seconds."""
    return faded(signal * np.exp(-np.arange(len(signal)) / RATE / ring), attack=0.001)


def noise(seconds, centre, octaves=1.0):
    """A band of noise round `centre` hertz. It is periodic, so it loops as it is."""
    count = samples(seconds)
    spectrum = np.fft.rfft(np.random.default_rng([count, int(centre)]).standard_normal(count))
    distance = np.log2(np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1) / centre) / octaves
    band = np.fft.irfft(spectrum * np.exp(-2 * distance**2), count)
    return band / band.std() / 3


def mix(*layers):
    """Sums layers, each a signal or a (start in seconds, signal) pair."""
    timed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros(max(samples(start) + len(signal) for start, signal in timed))
    for start, signal in timed:
        total[samples(start) : samples(start) + len(signal)] += signal
    return total


def wrapped(signal, seconds):
    """A loop of `seconds`: whatever rings on past its end is heard at its start."""
    count = samples(seconds)
    return np.pad(signal, (0, -len(signal) % count)).reshape(-1, count).sum(axis=0)


@functools.cache
def _hall_response(seconds, seed):
    time = timeline(seconds)
    scatter = np.random.default_rng(seed).standard_normal(len(time))
    response = np.convolve(scatter, np.hanning(9), "same") * np.exp(-6 * time / seconds) * np.minimum(1, time / 0.03)
    return response / np.sqrt(np.sum(response**2))


def in_hall(signal, seconds=0.7, wet=0.15, seed=0):
    """The signal with a reverberation of `seconds`; halls of different seeds differ as two ears do."""
    response = _hall_response(seconds, seed)
    count = len(signal) + len(response)
    size = 1 << count.bit_length()
    echo = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size))[:count]
    return mix(signal, wet * echo)
