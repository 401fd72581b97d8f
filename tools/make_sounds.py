#!/usr/bin/env python3
"""Synthesises the game's sounds as WAV files under assets/Resources/Sounds/Clips.

Every clip is mono, 16-bit, 22050 Hz, made from sines, plucked strings and filtered noise with a
fixed seed, so a run always writes the same bytes. The sound definitions beside the clips
(assets/Resources/Sounds/*.json: volumes, priorities, fades) are authored by hand. Only the
standard library is used. Run from anywhere; the output is committed, so rerun it after
changing a recipe.

    tools/make_sounds.py            writes the clips
    tools/make_sounds.py --check    exits 1 when a committed clip differs from its recipe
"""

import argparse
import io
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
PEAK = 0.89  # every clip is normalised to this peak; loudness is the definitions' business
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Resources",
                   "Sounds", "Clips")


# ----------------------------------------------------------------------------------------------
# Building blocks: a clip is a list of floats at RATE.

def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(target, source, at_seconds=0.0, gain=1.0, wrap=False):
    """Adds source into target from a time on; with wrap, what runs past the end comes round to
    the start (for loops)."""
    start = int(round(at_seconds * RATE))
    for i, value in enumerate(source):
        j = start + i
        if j >= len(target):
            if not wrap:
                break
            j %= len(target)
        target[j] += value * gain


def tone(freq, seconds, decay, partials=((1.0, 1.0),), attack=0.002):
    """A struck tone: partials (ratio, amplitude) each decaying exponentially (decay: seconds to
    1/e, shorter for higher partials), with a short attack against clicks."""
    out = []
    n = int(round(seconds * RATE))
    # Partials the rate cannot carry would fold back as harsh tones.
    audible = [(r, a) for r, a in partials if freq * r < 0.45 * RATE]
    for i in range(n):
        t = i / RATE
        value = 0.0
        for ratio, amplitude in audible:
            value += amplitude * math.sin(2 * math.pi * freq * ratio * t) * \
                math.exp(-t * ratio ** 0.5 / decay)
        out.append(value * min(1.0, t / attack))
    return out


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(round(seconds * RATE)))]


def lowpass(samples, cutoff):
    """One-pole low-pass; cutoff in Hz, or a function of the sample index."""
    out, y = [], 0.0
    for i, x in enumerate(samples):
        c = cutoff(i) if callable(cutoff) else cutoff
        a = 1.0 - math.exp(-2 * math.pi * c / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - y for x, y in zip(samples, low)]


def envelope(samples, attack, release):
    """A linear attack from 0 at the start and a linear release to 0 at the end."""
    n = len(samples)
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i, x in enumerate(samples):
        g = min(1.0, i / a)
        g = min(g, (n - i) / r)
        out.append(x * max(g, 0.0))
    return out


def pluck(freq, seconds, rng, brightness=0.5):
    """A plucked string (Karplus-Strong): a burst of noise circulating in a delay line that
    averages neighbours, so it dulls and decays like a string."""
    period = max(2, int(round(RATE / freq)))
    line = [rng.uniform(-1.0, 1.0) for _ in range(period)]
    line = lowpass(line, 2000 + 6000 * brightness)
    out = []
    damping = 0.996
    for i in range(int(round(seconds * RATE))):
        j = i % period
        value = line[j]
        out.append(value)
        line[j] = damping * 0.5 * (value + line[(j + 1) % period])
    return envelope(out, 0.001, 0.02)


def normalise(samples, peak=PEAK):
    top = max(abs(x) for x in samples) or 1.0
    return [x * peak / top for x in samples]


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


# ----------------------------------------------------------------------------------------------
# The sounds.

def coins(variant):
    """Two or three coins clinking, a little apart: bright inharmonic partials."""
    rng = random.Random(100 + variant)
    out = silence(0.45)
    count = 2 + variant % 2
    at = 0.0
    for _ in range(count):
        f = rng.uniform(1800, 2300)
        ting = tone(f, 0.3, 0.07, ((1.0, 1.0), (2.76, 0.45), (4.4, 0.2)))
        mix_into(out, ting, at, rng.uniform(0.7, 1.0))
        at += rng.uniform(0.06, 0.1)
    return normalise(envelope(out, 0.001, 0.05))


def purchase():
    """A rising chime: C, E, G and C an octave up, each a small bell."""
    out = silence(1.1)
    for k, note in enumerate((84, 88, 91, 96)):
        bell = tone(midi(note), 0.8, 0.35, ((1.0, 1.0), (2.0, 0.35), (3.01, 0.15)))
        mix_into(out, bell, 0.085 * k, 0.8 + 0.1 * k)
    return normalise(envelope(out, 0.001, 0.2))


def click():
    """A short, dry tick."""
    rng = random.Random(7)
    body = tone(1700, 0.03, 0.006, ((1.0, 1.0), (2.3, 0.3)), attack=0.0005)
    grit = [x * math.exp(-i / (0.002 * RATE)) * 0.4
            for i, x in enumerate(highpass(noise(0.03, rng), 3000))]
    return normalise([a + b for a, b in zip(body, grit)])


def popup():
    """A soft whoosh: noise whose band slides up, swelling and fading."""
    rng = random.Random(11)
    n = int(0.32 * RATE)
    raw = noise(0.32, rng)
    swept = lowpass(raw, lambda i: 400 + 3600 * (i / n) ** 1.5)
    band = highpass(swept, 250)
    shaped = [x * math.sin(math.pi * i / n) ** 2 for i, x in enumerate(band)]
    return normalise(shaped)


def engine():
    """A diesel idle, one second that loops: harmonics of 40 Hz beating at the firing rate,
    over a low rumble. Every frequency fits the second a whole number of times, and the noise
    is blended round the loop point, so the loop has no seam."""
    rng = random.Random(13)
    n = RATE
    out = []
    for i in range(n):
        t = i / RATE
        firing = 0.75 + 0.25 * math.sin(2 * math.pi * 12 * t)
        value = sum(a * math.sin(2 * math.pi * 40 * h * t + h)
                    for h, a in ((1, 1.0), (2, 0.6), (3, 0.45), (4, 0.3), (6, 0.15), (8, 0.08)))
        out.append(value * firing)
    fade = int(0.1 * RATE)
    rumble = lowpass(noise(1.1, rng), 180)
    # The start blends from what follows the end into itself.
    looped = rumble[:n]
    for i in range(fade):
        looped[i] = rumble[i] * (i / fade) + rumble[n + i] * (1 - i / fade)
    return normalise([a * 0.8 + b * 1.6 for a, b in zip(out, looped)])


def horn():
    """A two-tone bus horn, a minor third, reedy and a little muffled."""
    out = []
    seconds = 0.55
    for i in range(int(seconds * RATE)):
        t = i / RATE
        value = 0.0
        for f in (311.1, 370.0):
            value += sum(math.sin(2 * math.pi * f * h * t) / h for h in range(1, 7))
        out.append(value)
    return normalise(envelope(lowpass(out, 1800), 0.02, 0.08))


def door():
    """The pneumatic door: a soft thump, then air hissing out."""
    rng = random.Random(17)
    hiss = highpass(noise(0.65, rng), 2500)
    hiss = [x * min(1.0, i / (0.02 * RATE)) * math.exp(-i / (0.22 * RATE))
            for i, x in enumerate(hiss)]
    thump = tone(85, 0.12, 0.04, ((1.0, 1.0), (2.0, 0.3)))
    out = list(hiss)
    mix_into(out, thump, 0.0, 1.6)
    return normalise(out)


def barrier():
    """The entry barrier: a small motor whirring up, and the arm's clack as it stops."""
    rng = random.Random(19)
    seconds = 1.0
    n = int(seconds * RATE)
    motor, phase = [], 0.0
    for i in range(n):
        f = 110 + 40 * i / n
        phase += 2 * math.pi * f / RATE
        motor.append(sum(math.sin(phase * h) / h for h in range(1, 6)))
    motor = envelope(lowpass(motor, 1200), 0.08, 0.15)
    clack = [x * math.exp(-i / (0.015 * RATE)) for i, x in enumerate(noise(0.12, rng))]
    clack = lowpass(clack, 2500)
    out = motor + silence(0.15)
    mix_into(out, clack, 0.9, 2.5)
    mix_into(out, tone(620, 0.12, 0.03), 0.9, 0.8)
    return normalise(out)


def lift():
    """The hydraulic lift: a hum that rises as the platform goes up, and a soft clunk at the
    top."""
    rng = random.Random(23)
    seconds = 1.6
    n = int(seconds * RATE)
    hum, phase = [], 0.0
    for i in range(n):
        f = 95 + 25 * i / n
        phase += 2 * math.pi * f / RATE
        hum.append(math.sin(phase) + 0.5 * math.sin(2 * phase) + 0.25 * math.sin(3 * phase))
    hiss = lowpass(noise(seconds, rng), 600)
    body = envelope([a + 0.6 * b for a, b in zip(hum, hiss)], 0.25, 0.3)
    out = body + silence(0.25)
    mix_into(out, tone(70, 0.2, 0.05, ((1.0, 1.0), (2.5, 0.4))), 1.5, 1.2)
    return normalise(out)


def music():
    """The depot's tune: eight bars at 120 beats a minute (16 s) that loop, C - Am - F - G twice,
    plucked chords on the off-beats, a round bass, a marimba melody that answers itself in the
    second half, and a soft shaker. Tails run round the loop point into its start."""
    rng = random.Random(29)
    beat = 0.5
    bars = 8
    out = silence(bars * 4 * beat)
    chords = [(48, (60, 64, 67)), (45, (57, 60, 64)), (41, (57, 60, 65)), (43, (59, 62, 67))]
    # Melody: (beat within the 16-beat phrase, midi note, beats long); the second phrase changes
    # its ending.
    first = [(0, 76, 1), (1, 79, 1), (2, 76, 0.5), (2.5, 74, 0.5), (3, 72, 1),
             (4, 69, 1.5), (6, 72, 1), (7, 74, 1),
             (8, 77, 1), (9, 76, 0.5), (9.5, 74, 0.5), (10, 72, 1), (11, 69, 1),
             (12, 71, 1), (13, 74, 1), (14, 79, 2)]
    second = first[:12] + [(12, 74, 1), (13, 71, 1), (14, 72, 2)]
    for bar in range(bars):
        root, triad = chords[bar % 4]
        start = bar * 4 * beat
        for b in (0, 2):
            bass = tone(midi(root), 1.0, 0.35, ((1.0, 1.0), (2.0, 0.25)), attack=0.01)
            mix_into(out, bass, start + b * beat, 0.55, wrap=True)
        for b in range(4):
            for k, note in enumerate(triad):
                string = pluck(midi(note), 0.45, rng, brightness=0.35)
                mix_into(out, string, start + (b + 0.5) * beat + 0.008 * k, 0.16, wrap=True)
        for eighth in range(8):
            shake = [x * math.exp(-i / (0.012 * RATE))
                     for i, x in enumerate(highpass(noise(0.06, rng), 5000))]
            mix_into(out, shake, start + eighth * beat / 2, 0.06 if eighth % 2 else 0.035,
                     wrap=True)
        kick = [math.sin(2 * math.pi * (60 + 50 * math.exp(-i / (0.02 * RATE))) * i / RATE) *
                math.exp(-i / (0.08 * RATE)) for i in range(int(0.25 * RATE))]
        for b in (0, 2):
            mix_into(out, kick, start + b * beat, 0.35, wrap=True)
    for phrase, notes in enumerate((first, second)):
        for at, note, length in notes:
            marimba = tone(midi(note), length * beat + 0.6, 0.28,
                           ((1.0, 1.0), (3.98, 0.25), (9.1, 0.05)), attack=0.003)
            mix_into(out, marimba, (phrase * 16 + at) * beat, 0.42, wrap=True)
    return normalise(out, 0.8)


CLIPS = {
    "Coins1": lambda: coins(1),
    "Coins2": lambda: coins(2),
    "Coins3": lambda: coins(3),
    "Purchase": purchase,
    "Click": click,
    "Popup": popup,
    "Engine": engine,
    "Horn": horn,
    "Door": door,
    "Barrier": barrier,
    "Lift": lift,
    "DepotTheme": music,
}


# ----------------------------------------------------------------------------------------------

def wav_bytes(samples):
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, x)) * 32767)))
                      for x in samples)
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
    return buffer.getvalue()


def same_clip(committed, data):
    """Whether two WAV files hold the same clip, each sample within one step: the recipes'
    floating point may differ in its last bit from one maths library to another."""
    try:
        with wave.open(io.BytesIO(committed)) as a, wave.open(io.BytesIO(data)) as b:
            if a.getparams() != b.getparams():
                return False
            x = a.readframes(a.getnframes())
            y = b.readframes(b.getnframes())
    except (wave.Error, EOFError):
        return False
    count = len(x) // 2
    xs = struct.unpack("<%dh" % count, x)
    ys = struct.unpack("<%dh" % count, y)
    return all(abs(p - q) <= 1 for p, q in zip(xs, ys))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="compare the committed clips with their recipes instead of writing")
    args = parser.parse_args()
    stale = []
    os.makedirs(OUT, exist_ok=True)
    for name, recipe in CLIPS.items():
        data = wav_bytes(recipe())
        path = os.path.join(OUT, name + ".wav")
        if args.check:
            try:
                with open(path, "rb") as committed:
                    if not same_clip(committed.read(), data):
                        stale.append(name)
            except OSError:
                stale.append(name)
        else:
            with open(path, "wb") as out:
                out.write(data)
    if stale:
        print("make_sounds.py: these clips differ from their recipes (rerun tools/make_sounds.py):"
              " " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
