"""The game's music, in stereo and in four-four time.

A repeat of an event starts a frame or two late, so nothing here is a seamless loop: each piece opens quietly and ends
on a chord that dies away. It has two themes, which change hands and accompaniment every eight bars.
"""

import re
from dataclasses import dataclass

import numpy as np

from synth import (bass, bell, chance, drum, flute, harp, horn, key_of, lute, marimba, place, rattle,
                   reverberation, samples, shaped, strings)

EIGHTHS_PER_BAR = 8
LAST_CHORD_SECONDS = 3.5
BASS_LEVEL = 0.17


@dataclass
class Theme:
    chords: str  # one a bar
    melody: str  # bars of NOTE:EIGHTHS, with "-" for a rest


@dataclass
class Lead:
    instrument: callable
    level: float
    octave: int = 0


@dataclass
class Section:
    theme: Theme
    lead: Lead = None
    arpeggio: str = ""  # for each eighth, a note of the chord counted from its root, or "."
    bassline: str = "0-------"  # the same; "-" holds
    drums: dict = None  # for each drum, sixteen steps: "x" loud, "o" soft
    bars: int = 8


@dataclass
class Piece:
    tempo: int
    accompaniment: callable
    last_chord: str
    sections: list


def chord_keys(chord, lowest):
    """Two octaves of a chord such as "Bb" or "F#m", from its first root at or above a note."""
    root, minor = re.fullmatch(r"([A-G][#b]?)(m?)", chord).groups()
    floor = key_of(lowest)
    base = floor + (key_of(root + "0") - floor) % 12
    return [base + octave + step for octave in (0, 12) for step in (0, 3 if minor else 4, 7)]


def notes_of(bar):
    """(first eighth, eighths, key) for each note of a bar of melody."""
    start = 0
    for note in bar.split():
        name, length = note.split(":")
        if name != "-":
            yield start, int(length), key_of(name)
        start += int(length)
    if start != EIGHTHS_PER_BAR:
        raise ValueError(f"This bar has {start} eighths: {bar}")


def steps_of(pattern):
    """(first eighth, eighths, place in the chord) for each note of an arpeggio or a bass line."""
    return [(note.start(), len(note.group()), int(note.group()[0])) for note in re.finditer(r"\d-*", pattern)]


# The sound, its level and its pan.
DRUMS = {
    "kick": (drum(0.25, 150, 56, 0.07), 0.34, 0),
    "tom": (drum(0.3, 230, 125, 0.08), 0.24, -0.3),
    "snare": (rattle("snare", 0.2, 500, 4200, 0.042) + 0.4 * drum(0.2, 280, 190, 0.03), 0.3, 0.1),
    "shaker": (rattle("shaker", 0.09, 5200, 9000, 0.022, attack=0.008), 0.14, 0.45),
}


class Band:
    """Plays a piece bar by bar, a little unevenly."""

    def __init__(self, name, piece):
        self.piece = piece
        self.eighth = 30 / piece.tempo
        self.bar_seconds = EIGHTHS_PER_BAR * self.eighth
        self.now = 0
        self.unevenness = chance(name)
        length = samples(sum(section.bars for section in piece.sections) * self.bar_seconds + LAST_CHORD_SECONDS)
        self.dry = np.zeros((2, length))
        self.room = np.zeros(length)

    def sound(self, signal, eighth, level, pan=0, wet=0.3):
        at = self.now + eighth * self.eighth + self.unevenness.uniform(0, 0.006)
        signal = signal * level * self.unevenness.uniform(0.86, 1)
        angle = (pan + 1) * np.pi / 4
        place(self.dry, np.outer([np.cos(angle), np.sin(angle)], signal), at)
        place(self.room, signal * wet, at)

    def play_pad(self, chord, seconds):
        # Folded into one octave, so that the voices move little from chord to chord.
        floor = key_of("G3")
        voices = sorted(floor + (key - floor) % 12 for key in chord_keys(chord, "G3")[:3])
        for key, pan in zip(voices, (-0.6, 0.1, 0.6)):
            self.sound(strings(key, seconds), 0, 0.075, pan, wet=0.5)

    def play_bar(self, section, chord, melody):
        self.play_pad(chord, self.bar_seconds)
        for start, length, step in steps_of(section.bassline):
            note = bass(chord_keys(chord, "A1")[step], length * self.eighth * 0.9)
            self.sound(note, start, BASS_LEVEL, wet=0.03)
        for start, length, step in steps_of(section.arpeggio):
            note = self.piece.accompaniment(chord_keys(chord, "D3")[step], length * self.eighth)
            self.sound(note, start, 0.12 if start % 2 else 0.15, pan=step * 0.16 - 0.55)
        for name, pattern in (section.drums or {}).items():
            signal, level, pan = DRUMS[name]
            for hit in re.finditer("[xo]", pattern):
                self.sound(signal, hit.start() / 2, level if hit.group() == "x" else level / 2, pan, wet=0.1)
        if lead := section.lead:
            for start, length, key in notes_of(melody):
                note = lead.instrument(key + 12 * lead.octave, length * self.eighth * 0.92)
                self.sound(note, start, lead.level, pan=0.15, wet=0.45)
        self.now += self.bar_seconds

    def play_last_chord(self):
        self.play_pad(self.piece.last_chord, 1.6)
        self.sound(bass(chord_keys(self.piece.last_chord, "A1")[0], 2), 0, BASS_LEVEL, wet=0.03)
        for step, key in enumerate(chord_keys(self.piece.last_chord, "D3")):
            self.sound(harp(key, 1.2), step * 0.2, 0.12, pan=step * 0.16 - 0.4)

    def play(self):
        for section in self.piece.sections:
            bars = list(zip(section.theme.chords.split(), section.theme.melody.split("|"), strict=True))
            for chord, melody in bars[: section.bars]:
                self.play_bar(section, chord, melody)
        self.play_last_chord()
        hall = np.array([reverberation(self.room, 2, side)[: len(self.room)] for side in ("left", "right")])
        return shaped(self.dry + 0.7 * hall, attack=0.02, release=0.8)


FLUTE = Lead(flute, 0.2)
HORN = Lead(horn, 0.24, octave=-1)
MARIMBA = Lead(marimba, 0.3)
BELL = Lead(bell, 0.17)

SHAKER = {"shaker": "o.x.o.x.o.x.o.xo"}
WALK = {"kick": "x.......x.......", "tom": "......o.......o.", **SHAKER}
MARCH = {"kick": "x.....o.x.......", "snare": "....x.......x..o", **SHAKER}
RUN = {"kick": "x...x...x...x...", "snare": "....x.......x...", "shaker": "oox.oox.oox.ooxo"}
STOMP = {"kick": "x.....x...x.....", "tom": "...o....x...o.oo", "snare": "............x...", **SHAKER}


def campfire():
    a = Theme("D A Bm G D G Em A",
              "F#5:3 E5:1 D5:2 A4:2 | C#5:3 D5:1 E5:4 | D5:3 C#5:1 B4:2 F#4:2 | G4:2 B4:2 D5:4 |"
              "F#5:3 G5:1 A5:2 F#5:2 | G5:2 D5:2 B4:4 | E5:3 D5:1 B4:2 G4:2 | A4:6 -:2")
    b = Theme("G D Em Bm G D A A",
              "B4:2 D5:2 G5:3 F#5:1 | F#5:4 D5:2 A4:2 | G4:2 B4:2 E5:3 D5:1 | D5:2 C#5:2 B4:4 |"
              "B4:2 D5:2 G5:2 B5:2 | A5:4 F#5:2 D5:2 | E5:3 F#5:1 E5:2 C#5:2 | E5:6 -:2")
    return Piece(88, harp, "D", [
        Section(a, None, "0.2.3.2.", bars=4),
        Section(a, FLUTE, "02343232"),
        Section(b, FLUTE, "02345432", "0---2---", SHAKER),
        Section(a, None, "0.24.53."),
        Section(b, BELL, "0.2.3.2."),
        Section(a, HORN, "02343232", "0---2---", SHAKER),
    ])


def battle(tempo, accompaniment, last_chord, a, b, leads, groove, bassline):
    """The form that the battle's pieces share. Half of it has no tune, which wears the ear more than anything."""
    first, second = leads
    return Piece(tempo, accompaniment, last_chord, [
        Section(a, None, "0.2.3.2.", drums=SHAKER, bars=4),
        Section(a, None, "02320232", bassline, WALK),
        Section(a, first, "02320232", bassline, groove),
        Section(b, second, "02343242", "0--0--2-", groove),
        Section(b, None, "3.24.53.", "0-----2-", SHAKER),
        Section(a, None, "03243542", bassline, groove),
        Section(b, first, "0.2.3.2.", "0--0--2-", WALK),
        Section(a, second, "02343242", bassline, groove),
    ])


def march():
    a = Theme("Dm Dm Bb C Dm F Gm A",
              "D5:3 D5:1 F5:2 A5:2 | G5:1 F5:1 E5:1 F5:1 D5:4 | D5:3 D5:1 F5:2 Bb5:2 | G5:3 F5:1 E5:2 C5:2 |"
              "D5:3 E5:1 F5:2 A5:2 | C6:3 A5:1 F5:4 | G5:2 Bb5:2 G5:1 F5:1 D5:2 | E5:4 C#5:2 A4:2")
    b = Theme("F C Gm Dm Bb F Gm A",
              "A5:4 G5:2 F5:2 | E5:3 F5:1 G5:4 | Bb5:4 A5:2 G5:2 | F5:3 E5:1 D5:4 |"
              "D5:2 F5:2 Bb5:3 A5:1 | A5:2 F5:2 C5:4 | D5:2 G5:2 Bb5:2 G5:2 | A5:6 -:2")
    return battle(122, lute, "Dm", a, b, (HORN, FLUTE), MARCH, "0-.00-2.")


def chase():
    a = Theme("Em C G D Em C Am B",
              "E5:1 -:1 G5:1 B5:2 A5:1 G5:2 | E5:3 G5:1 E5:2 C5:2 | D5:1 -:1 G5:1 B5:2 A5:1 G5:2 | F#5:3 E5:1 D5:4 |"
              "E5:1 -:1 G5:1 B5:2 A5:1 G5:2 | G5:2 E5:2 G5:2 C6:2 | A5:3 G5:1 E5:2 C5:2 | D#5:2 F#5:2 B4:4")
    b = Theme("C D Bm Em C D G B",
              "G5:6 E5:2 | F#5:4 A5:4 | F#5:3 D5:3 B4:2 | E5:6 -:2 |"
              "E5:3 G5:3 C6:2 | A5:3 F#5:3 D5:2 | G5:3 B5:3 G5:2 | F#5:6 -:2")
    return battle(134, lute, "Em", a, b, (MARIMBA, HORN), RUN, "00300302")


def wilds():
    a = Theme("Am G D Am Am G C D",
              "A4:2 C5:1 D5:1 E5:3 G5:1 | D5:3 B4:1 G4:4 | A4:1 D5:1 F#5:2 E5:1 D5:1 F#5:2 | E5:6 -:2 |"
              "A5:2 G5:1 E5:1 C5:2 E5:2 | D5:2 G5:2 B4:3 D5:1 | E5:3 C5:1 G4:2 C5:2 | D5:6 -:2")
    b = Theme("C G Am Em C G D D",
              "G5:3 E5:1 G5:2 A5:2 | B5:3 A5:1 G5:4 | E5:3 C5:1 E5:2 A5:2 | G5:3 F#5:1 E5:4 |"
              "C5:2 E5:2 G5:4 | B4:2 D5:2 G5:4 | F#5:3 E5:1 D5:2 A4:2 | D5:6 -:2")
    return battle(114, marimba, "Am", a, b, (FLUTE, BELL), STOMP, "0--0-2-3")


PIECES = {"Campfire": campfire, "March": march, "Chase": chase, "Wilds": wilds}
