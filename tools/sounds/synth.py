"""Signals, and the instruments made of them. A signal is an array of samples from -1 to 1; times are seconds."""

import re
import zlib
from functools import cache

import numpy as np

RATE = 32_000
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def key_of(name):
    """The piano key of a note such as "F#4" or "Bb2". A4 is 69."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental]


def hertz(key):
    return 440 * 2 ** ((key - 69) / 12)


def gain(decibels):
    return 10 ** (decibels / 20)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def chance(name):
    """A generator that gives the same draws on every run."""
    return np.random.RandomState(zlib.crc32(name.encode()))


def decay(seconds, time_constant):
    return np.exp(-clock(seconds) / time_constant)


def shaped(signal, attack=0.003, release=0.02):
    """Eases it in and out, so that it starts and ends without a click."""
    time = np.arange(signal.shape[-1]) / RATE
    ramp = np.minimum(1, time / attack) * np.minimum(1, time[::-1] / release)
    return signal * np.sin(ramp * np.pi / 2) ** 2


def glide(seconds, start, end, time_constant):
    """A frequency that slides from one value towards another."""
    return end + (start - end) * decay(seconds, time_constant)


def tone(frequency, harmonics=(1,)):
    """Follows a frequency that is given for every sample."""
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    audible = [(n, level) for n, level in enumerate(harmonics, 1) if n * frequency.max() < RATE * 0.45]
    return sum(level * np.sin(n * phase) for n, level in audible)


def filtered(signal, low, high):
    """Keeps a band, falling off by 12 dB an octave below it and by 24 above."""
    frequency = np.maximum(np.fft.rfftfreq(signal.shape[-1], 1 / RATE), 1e-9)
    response = ((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 8)) ** -0.5
    return np.fft.irfft(np.fft.rfft(signal) * response, signal.shape[-1])


def noise(name, seconds, low, high):
    band = filtered(chance(name).standard_normal(samples(seconds)), low, high)
    return band / (3 * band.std())


def place(mix, signal, at):
    """Adds a signal into a mix, as far as it fits."""
    start = max(0, samples(at))
    count = min(signal.shape[-1], mix.shape[-1] - start)
    mix[..., start : start + count] += signal[..., :count]


def mixed(*parts):
    """Of (start, signal) pairs."""
    mix = np.zeros(max(samples(at) + len(signal) for at, signal in parts))
    for at, signal in parts:
        place(mix, signal, at)
    return mix


def reverberation(signal, seconds, name="room"):
    """Only the room's answer: as loud as the signal, and that much longer."""
    room = noise(name, seconds, 220, 3500) * decay(seconds, seconds / 7) * (clock(seconds) > 0.018)
    length = len(signal) + len(room)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(room / np.linalg.norm(room), size))[:length]


def in_room(signal, seconds, wet):
    return mixed((0, signal), (0, wet * reverberation(signal, seconds)))


# Each instrument takes a piano key and how long the note is held, and rings on after that.


def struck(key, seconds, partials):
    """Of partials that each die away: (multiple of the pitch, level, time constant)."""
    time = clock(seconds)
    audible = [partial for partial in partials if partial[0] * hertz(key) < RATE * 0.3]
    wave = sum(level * np.sin(2 * np.pi * n * hertz(key) * time) * np.exp(-time / ring) for n, level, ring in audible)
    return shaped(wave, release=seconds / 4)


def blown(key, seconds, harmonics, attack):
    time = clock(seconds + 0.1)
    vibrato = 0.004 * np.sin(2 * np.pi * 5.1 * time) * np.clip((time - 0.2) / 0.4, 0, 1)
    swell = 0.75 + 0.25 * np.exp(-time / 0.35)
    return shaped(tone(hertz(key) * (1 + vibrato), harmonics) * swell, attack, release=0.14)


@cache
def harp(key, seconds):
    return struck(key, seconds + 1.1, [(n, n**-1.5, 0.6 / n**0.8) for n in range(1, 9)])


@cache
def lute(key, seconds):
    return struck(key, seconds + 0.25, [(n, n**-1.1, 0.24 / n**0.6) for n in range(1, 13)])


@cache
def marimba(key, seconds):
    return struck(key, seconds + 0.5, [(1, 1, 0.26), (2, 0.08, 0.1), (4, 0.25, 0.05), (9.9, 0.05, 0.012)])


@cache
def bell(key, seconds):
    ring = (seconds + 0.5) / 3
    return struck(key, seconds + 0.5, [(1, 1, ring), (2, 0.25, ring / 2), (3, 0.1, ring / 3), (5.4, 0.04, 0.04)])


@cache
def flute(key, seconds):
    return blown(key, seconds, (0.8, 0.2, 0.09, 0.03), attack=0.06)


@cache
def horn(key, seconds):
    return blown(key, seconds, (0.62, 0.42, 0.27, 0.15, 0.08, 0.04, 0.02), attack=0.035)


@cache
def strings(key, seconds):
    steady = np.full(samples(seconds + 0.6), hertz(key))
    harmonics = [n**-1.4 for n in range(1, 9)]
    players = [(0.9965, 0.25), (1, 0.45), (1.0042, 0.25)]
    return shaped(sum(level * tone(steady * tuning, harmonics) for tuning, level in players), 0.45, 0.7)


@cache
def bass(key, seconds):
    # Rich in overtones, which are all that a phone's speaker gives of it.
    wave = struck(key, seconds + 0.04, [(1, 0.8, 1.1), (2, 0.5, 0.5), (3, 0.28, 0.3), (4, 0.14, 0.16), (5, 0.06, 0.1)])
    return shaped(wave, attack=0.008)


def drum(seconds, start, end, ring):
    return shaped(tone(glide(seconds, start, end, 0.025), (1, 0.2)) * decay(seconds, ring), 0.002)


def rattle(name, seconds, low, high, ring, attack=0.002):
    return shaped(noise(name, seconds, low, high) * decay(seconds, ring), attack)
