"""Writes the game's effects and music into content/audio: those that are named, or else all. See scripts/sounds."""

import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import numpy as np

from effects import EFFECTS
from music import PIECES, Band
from synth import RATE, filtered, gain, shaped

AUDIO = Path(__file__).resolve().parents[2] / "content" / "audio"
PEAK = gain(-2)
MUSIC_LOUDNESS = gain(-19)


def write_wav(path, signal):
    channels = np.atleast_2d(signal)
    with wave.open(str(path), "wb") as file:
        file.setparams((len(channels), 2, RATE, 0, "NONE", ""))
        file.writeframes(np.round(channels.T * 32767).astype("<i2").tobytes())


def make_effect(name):
    signal = shaped(filtered(EFFECTS[name](), 40, 9000), attack=0.001, release=0.01)
    write_wav(AUDIO / "clips" / f"{name}.wav", signal * PEAK / np.abs(signal).max())


def make_music(name):
    signal = Band(name, PIECES[name]()).play()
    # All pieces are equally loud, and their few highest peaks are rounded off.
    signal = PEAK * np.tanh(signal * MUSIC_LOUDNESS / signal.std() / PEAK)
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        write_wav(file.name, signal)
        target = AUDIO / "music" / f"{name}.ogg"
        subprocess.run(["oggenc", "--quiet", "--quality=2", "--serial=1", "-o", target, file.name], check=True)


if __name__ == "__main__":
    for name in sys.argv[1:] or [*EFFECTS, *PIECES]:
        if name not in EFFECTS and name not in PIECES:
            sys.exit(f"There is no sound named {name}.")
        (make_effect if name in EFFECTS else make_music)(name)
