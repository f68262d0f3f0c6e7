#!/usr/bin/env python3
"""Writes every sound effect of laserboard into data/sounds/ as a WAV file.

The sounds are synthesized here from sine waves and a little noise, so that
they are ours and can be changed by editing a number. The output is
deterministic (the noise has a fixed seed), so running this again without
changes gives the same files byte for byte. Run from anywhere:
    python3 art/sounds.py
Every file is 22050 Hz, mono, 16-bit, which is what the game opens the mixer
with, so nothing is converted when a sound is loaded.
"""
import math
import os
import random
import struct
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data", "sounds")
RATE = 22050


def envelope(t, length, attack=0.004, release=0.03):
    """A soft start and end, so no effect clicks when it starts or stops."""
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (length - t) / release) if release > 0 else 1.0
    return max(0.0, min(a, r))


def tone(freq_at, length, volume, decay=0.0, noise=0.0, seed=1, harmonics=(1.0,)):
    """Samples of a tone whose frequency follows freq_at(t), falling off by
    exp(-decay * t), with some noise mixed in."""
    rng = random.Random(seed)
    out, phase = [], 0.0
    for n in range(int(length * RATE)):
        t = n / RATE
        phase += 2 * math.pi * freq_at(t) / RATE
        s = sum(h * math.sin((k + 1) * phase) for k, h in enumerate(harmonics))
        s /= sum(harmonics)
        s = s * (1 - noise) + noise * rng.uniform(-1, 1)
        out.append(volume * s * math.exp(-decay * t) * envelope(t, length))
    return out


def mix(*tracks):
    """Adds tracks sample by sample; the shorter ones are padded with silence."""
    length = max(len(t) for t in tracks)
    return [sum(t[n] for t in tracks if n < len(t)) for n in range(length)]


def delayed(samples, seconds):
    """The samples, starting after a pause."""
    return [0.0] * int(seconds * RATE) + samples


def step():
    """A piece set down on a neighbouring square: a short wooden knock."""
    return mix(tone(lambda t: 190 - 300 * t, 0.09, 0.55, decay=40, harmonics=(1, 0.4, 0.2)),
               tone(lambda t: 900, 0.02, 0.2, noise=0.8, seed=2))


def turn():
    """A quarter turn: two quick ratchet ticks, the second higher."""
    tick = lambda f, seed: tone(lambda t: f, 0.035, 0.45, decay=60, noise=0.35, seed=seed,
                                harmonics=(1, 0.5))
    return mix(tick(620, 3), delayed(tick(820, 4), 0.06))


def beam():
    """The laser while it runs: a steady hum that loops without a seam (every
    frequency is a whole number of cycles in the loop's 0.25 s)."""
    length = 0.25
    out = []
    for n in range(int(length * RATE)):
        t = n / RATE
        s = (0.55 * math.sin(2 * math.pi * 880 * t) + 0.3 * math.sin(2 * math.pi * 1320 * t)
             + 0.15 * math.sin(2 * math.pi * 1760 * t))
        wobble = 0.8 + 0.2 * math.sin(2 * math.pi * 8 * t)
        out.append(0.25 * s * wobble)
    return out


def capture():
    """A piece struck and removed: a falling zap with a crackle."""
    return mix(tone(lambda t: 1400 * math.exp(-7 * t) + 120, 0.28, 0.5, decay=6, noise=0.25,
                    seed=5, harmonics=(1, 0.6, 0.3)),
               tone(lambda t: 0, 0.12, 0.3, noise=1.0, decay=25, seed=6))


def pharaoh():
    """A pharaoh struck: a long low fall under a burst of noise."""
    return mix(tone(lambda t: 520 * math.exp(-2.2 * t) + 60, 0.7, 0.55, decay=2.5, noise=0.15,
                    seed=7, harmonics=(1, 0.7, 0.5, 0.3)),
               tone(lambda t: 0, 0.25, 0.35, noise=1.0, decay=12, seed=8),
               delayed(tone(lambda t: 98, 0.45, 0.35, decay=4, harmonics=(1, 0.5)), 0.12))


def popup():
    """The message box: a two-note chime, rising a fifth."""
    note = lambda f: tone(lambda t: f, 0.22, 0.35, decay=9, harmonics=(1, 0.35, 0.15))
    return mix(note(660), delayed(note(990), 0.1))


def refused():
    """A move the rules do not allow: a short, low double buzz, falling."""
    buzz = lambda f, seed: tone(lambda t: f, 0.07, 0.4, decay=8, noise=0.1, seed=seed,
                                harmonics=(1, 0.8, 0.6, 0.4))
    return mix(buzz(180, 9), delayed(buzz(135, 10), 0.09))


SOUNDS = {"step": step, "turn": turn, "beam": beam, "capture": capture,
          "pharaoh": pharaoh, "popup": popup, "refused": refused}


def write(name, samples):
    """Stores the samples as data/sounds/NAME.wav, clipped to 16 bits."""
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767))))
                      for s in samples)
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in SOUNDS.items():
        write(name, make())
    print(f"sounds: wrote {len(SOUNDS)} effects into data/sounds/")


if __name__ == "__main__":
    main()
