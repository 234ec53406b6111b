"""The game's effects, all mono. How loud each is played, and at which pitches, is up to its event.

Those that a battle plays many times a second are short, and keep out of the ear's sharpest range, 3 to 5 kHz.
"""

import numpy as np

from synth import (bell, clock, decay, drum, glide, harp, horn, in_room, key_of, marimba, mixed, noise, rattle, samples,
                   shaped, strings, struck, tone)


def run(instrument, notes, step, hold):
    """Notes one after another."""
    return mixed(*[(i * step, instrument(key_of(note), hold)) for i, note in enumerate(notes.split())])


def cut(signal, seconds):
    return shaped(signal[: samples(seconds)], release=seconds * 0.7)


def blip(seconds, start, end, harmonics=(1, 0.15)):
    return shaped(tone(glide(seconds, start, end, seconds / 4), harmonics) * decay(seconds, seconds / 3.5))


def whoosh(name, seconds, bands):
    """Noise that swells through one band after another."""
    share = clock(seconds) / seconds
    peaks = np.linspace(0.25, 0.6, len(bands))
    swells = [np.exp(-(((share - peak) / 0.17) ** 2)) for peak in peaks]
    return shaped(sum(noise(name, seconds, *band) * swell for band, swell in zip(bands, swells)), 0.02, 0.05)


def click():
    return mixed((0, blip(0.06, 1250, 780)), (0, 0.25 * rattle("click", 0.03, 1200, 3000, 0.005)))


def window(notes, bands):
    return mixed((0, 0.3 * whoosh("window", 0.2, bands)), (0.02, cut(run(marimba, notes, 0.065, 0), 0.3)))


def cast():
    return mixed((0, blip(0.18, 380, 980, (1, 0.3, 0.1))), (0, 0.3 * rattle("cast", 0.14, 900, 2400, 0.04, 0.015)))


def zap():
    time = clock(0.24)
    buzz = glide(0.24, 1300, 240, 0.05) * (1 + 0.22 * np.sin(2 * np.pi * 72 * time))
    crackle = rattle("zap", 0.2, 1400, 4200, 0.05) * (0.5 + 0.5 * np.sin(2 * np.pi * 47 * clock(0.2)))
    return mixed((0, shaped(tone(buzz, (1, 0.4, 0.3, 0.12)) * decay(0.24, 0.07))), (0, 0.8 * crackle))


def explosion():
    return mixed(
        (0, 0.7 * drum(0.5, 170, 58, 0.11)),
        (0, 1.5 * rattle("rumble", 0.7, 90, 480, 0.15, 0.006)),
        (0, 0.8 * rattle("blast", 0.3, 400, 1700, 0.06)))


def hit(name, pitch):
    return mixed((0, drum(0.09, 2.2 * pitch, pitch, 0.022)), (0, 0.7 * rattle(name, 0.06, 600, 2200, 0.012)))


def hurt():
    groan = blip(0.24, 330, 150, (1, 0.7, 0.5, 0.3, 0.2, 0.1))
    return mixed((0, groan), (0, 0.9 * rattle("hurt", 0.1, 250, 1300, 0.03)))


def death():
    return mixed((0, blip(0.08, 240, 620)), (0.045, 0.8 * blip(0.14, 520, 170)),
                 (0.04, 0.35 * rattle("splat", 0.12, 350, 1400, 0.03)))


def pickup():
    return struck(key_of("D5"), 0.16, [(1, 1, 0.045), (2, 0.3, 0.03), (3, 0.08, 0.015)])


def coin():
    chink = [(1, 1, 0.07), (2, 0.12, 0.03), (2.76, 0.06, 0.015)]
    return mixed((0, 0.7 * struck(key_of("D6"), 0.1, chink)), (0.06, struck(key_of("A6"), 0.28, chink)))


def heal():
    return in_room(cut(run(harp, "G4 B4 D5 G5 B5", 0.06, 0), 0.8), 0.6, 0.4)


def level_up():
    return in_room(mixed((0, run(marimba, "D5 F#5 A5", 0.08, 0)), (0.24, run(bell, "D6 A5", 0.01, 0.4))), 0.8, 0.3)


def victory():
    return in_room(mixed(
        (0, run(horn, "A3 D4 F#4", 0.15, 0.09)),
        (0.45, run(horn, "A4", 0, 0.24)),
        (0.75, run(horn, "F#4", 0, 0.09)),
        (0.9, 0.6 * run(horn, "D5 A4 F#4 D4", 0.005, 1)),
        (0.9, 0.9 * drum(0.6, 150, 73, 0.16)),
        (0.9, 0.3 * run(bell, "D5 F#5 A5 D6", 0.09, 0.6))), 1.3, 0.3)


def defeat():
    return in_room(mixed(
        (0, run(horn, "A4 G4 F4", 0.36, 0.28)),
        (1.08, run(horn, "D4", 0, 0.9)),
        (0.9, 0.5 * run(strings, "D3 A3 F3", 0, 1)),
        (1.08, 0.7 * drum(0.7, 110, 55, 0.2))), 1.3, 0.35)


EFFECTS = {
    "Click": click,
    "WindowOpen": lambda: window("D5 A5", [(300, 700), (700, 1600)]),
    "WindowClose": lambda: window("D5 G4", [(600, 1400), (250, 600)]),
    "Cast": cast,
    "Swing": lambda: whoosh("swing", 0.2, [(1100, 2400), (600, 1400), (280, 700)]),
    "Zap": zap,
    "Explosion": explosion,
    "HitA": lambda: hit("hit a", 230),
    "HitB": lambda: hit("hit b", 290),
    "Hurt": hurt,
    "Death": death,
    "Pickup": pickup,
    "Coin": coin,
    "Heal": heal,
    "LevelUp": level_up,
    "Victory": victory,
    "Defeat": defeat,
}
