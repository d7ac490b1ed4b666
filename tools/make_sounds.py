#!/usr/bin/env python3
"""Writes the game's music and sounds to data/audio. The results are committed; run this only to change them."""
import array
import math
import pathlib
import wave

RATE = 11025
FOLDER = pathlib.Path(__file__).resolve().parent.parent / "data" / "audio"

# Overtones as (multiple of the pitch, loudness, how fast it dies away).
LUTE = [(1, 1, 3), (2, 0.45, 5), (3, 0.2, 8), (4, 0.08, 11)]
BASS = [(1, 1, 1.4), (2, 0.25, 3)]
BELL = [(1, 1, 3), (2.01, 0.5, 4), (2.76, 0.35, 6), (4.1, 0.15, 9)]
KNOCK = [(1, 1, 16), (1.6, 0.7, 24), (2.7, 0.5, 40), (4.3, 0.3, 60)]
MAJOR = [0, 2, 4, 5, 7, 9, 11]
DORIAN = [0, 2, 3, 5, 7, 9, 10]


def strike(samples, at, note, voice, loudness, seconds=2.5):
    """What rings past the end wraps round to the start, so that music loops without a seam."""
    pitch = 440 * 2 ** ((note - 69) / 12)
    for i in range(int(seconds * RATE)):
        t = i / RATE
        edge = min(1, t / 0.004, (seconds - t) / 0.05)
        tone = sum(level * math.exp(-decay * t) * math.sin(2 * math.pi * pitch * multiple * t)
                   for multiple, level, decay in voice)
        samples[(int(at * RATE) + i) % len(samples)] += loudness * edge * tone


def tune(key, scale, beat, chords, melody):
    """Bars of six beats. Digits are steps of the scale, and a dot is a rest."""
    def note(step):
        return key + 12 * (step // 7) + scale[step % 7]

    samples = [0.0] * int(len(chords) * 6 * beat * RATE)
    for bar, (chord, steps) in enumerate(zip(map(int, chords), melody.split())):
        strike(samples, bar * 6 * beat, note(chord - 14), BASS, 0.8)
        for count, step in enumerate(steps):
            at = (bar * 6 + count) * beat
            strike(samples, at, note(chord - 7 + (0, 2, 4, 7, 4, 2)[count]), LUTE, 0.3)
            if step != ".":
                strike(samples, at, note(int(step)), LUTE, 0.8)
    return samples


def effect(seconds, voice, *notes):
    samples = [0.0] * int(seconds * RATE)
    for at, note in notes:
        strike(samples, at, note, voice, 1, seconds - at)
    return samples


def write(name, samples):
    gain = 12000 / max(map(abs, samples))
    with wave.open(str(FOLDER / f"{name}.wav"), "wb") as out:
        out.setparams((1, 2, RATE, 0, "NONE", ""))
        out.writeframes(array.array("h", (int(sample * gain) for sample in samples)).tobytes())


FOLDER.mkdir(exist_ok=True)
write("bgm1", tune(62, DORIAN, 0.36, "06300640", "0.24.4 3.16.5 5.37.5 4..... 7.74.7 8.63.1 4.32.1 0....."))
write("bgm2", tune(67, MAJOR, 0.27, "03040340", "024420 3.55.3 247742 1..4.. 420247 5.75.3 4.14.6 7....."))
write("bgm3", tune(64, DORIAN, 0.42, "02630240", "4..7.. 6.42.. 3..1.. 3.5... 4..7.. 9.86.. 4..1.. 0....."))
write("bgm4", tune(65, MAJOR, 0.3, "05340540", "7.42.4 5.7... 5.30.3 4.1... 2.47.9 7.5... 6.41.6 7....."))
write("home", tune(60, MAJOR, 0.48, "030430", "2..4.. 5..3.. 4..2.. 1..... 3..5.. 0....."))
write("bell", effect(1.5, BELL, (0, 84), (0.14, 88)))
write("chat", effect(0.15, KNOCK, (0, 76)))
write("door", effect(0.6, KNOCK, (0, 43), (0.11, 38)))
