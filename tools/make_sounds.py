#!/usr/bin/env python3
"""Makes the game's sound clips: one WAV file per sound name in assets/sound.

    tools/make_sounds.py           writes every clip (22050 Hz, mono, 16-bit)
    tools/make_sounds.py --check   checks the clips on disk and prints what it measured

Everything is synthesised here from sine waves and seeded noise, so the same script always
writes the same bytes. The two music tracks are rendered on a circular buffer: a note that rings
past the end of the loop carries on at its start, so the loop has no seam.
"""

import argparse
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050
NYQUIST = RATE / 2
SOUND_FOLDER = Path(__file__).resolve().parent.parent / "assets" / "sound"
PEAK = 0.89  # -1 dBFS for effects: loud enough, with room left before clipping
MUSIC_PEAK = 0.71  # -3 dBFS: the music sits under the effects


def midi(note):
    """The frequency of a MIDI note number (69 is A4, 440 Hz)."""
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


# --- The buffer every sound is mixed into ---------------------------------------------------


class Track:
    """Seconds of mono sound as floats. A looping track wraps what is added past its end."""

    def __init__(self, seconds, loop=False):
        self.samples = [0.0] * int(round(seconds * RATE))
        self.loop = loop

    def add(self, start, sound, gain=1.0):
        offset = int(round(start * RATE))
        length = len(self.samples)
        for i, value in enumerate(sound):
            index = offset + i
            if self.loop:
                index %= length
            elif index >= length:
                break
            self.samples[index] += value * gain


# --- Sound sources --------------------------------------------------------------------------


def envelope(count, attack, decay, release=0.02):
    """An attack ramp, then an exponential fall with time constant `decay`, and a short release
    at the very end so that nothing stops with a click."""
    out = []
    attack_n = max(1, int(attack * RATE))
    release_n = max(1, min(int(release * RATE), count // 2))
    for i in range(count):
        t = i / RATE
        level = min(1.0, i / attack_n) * math.exp(-max(0.0, t - attack) / decay)
        level *= min(1.0, (count - i) / release_n)
        out.append(level)
    return out


def partials(freq, seconds, harmonics, attack=0.005, decay=0.3, vibrato=0.0, glide_to=None,
             release=0.02):
    """A tone from (ratio, level) partials, band-limited below the Nyquist frequency. The pitch
    may glide exponentially to `glide_to` and wobble by `vibrato` semitones at 5.5 Hz."""
    count = int(seconds * RATE)
    env = envelope(count, attack, decay, release)
    out = [0.0] * count
    phase = 0.0
    for i in range(count):
        t = i / RATE
        f = freq
        if glide_to is not None:
            f = freq * (glide_to / freq) ** (t / seconds)
        if vibrato:
            f *= 2.0 ** (vibrato * math.sin(2 * math.pi * 5.5 * t) / 12.0)
        phase += 2 * math.pi * f / RATE
        value = 0.0
        for ratio, level in harmonics:
            if f * ratio < NYQUIST:
                value += level * math.sin(phase * ratio)
        out[i] = value * env[i]
    return out


SINE = [(1, 1.0)]
BELL = [(1, 1.0), (2.76, 0.35), (5.40, 0.15), (8.93, 0.06)]
PLUCK = [(1, 1.0), (2, 0.45), (3, 0.2), (4, 0.1)]
MARIMBA = [(1, 1.0), (4, 0.25), (9.2, 0.05)]
SQUARE = [(n, 1.0 / n) for n in range(1, 16, 2)]
SAW = [(n, 1.0 / n) for n in range(1, 12)]
BRASS = [(n, 1.0 / n ** 1.3) for n in range(1, 9)]
TRIANGLE = [(n, (-1) ** (n // 2) / n ** 2) for n in range(1, 10, 2)]


def noise(rng, seconds):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(seconds * RATE))]


def lowpass(sound, cutoff):
    """One-pole low-pass filter."""
    k = 1.0 - math.exp(-2 * math.pi * cutoff / RATE)
    out, state = [], 0.0
    for value in sound:
        state += k * (value - state)
        out.append(state)
    return out


def highpass(sound, cutoff):
    low = lowpass(sound, cutoff)
    return [a - b for a, b in zip(sound, low)]


def bandpass(sound, centre, q, sweep_to=None):
    """A resonant band-pass (biquad, constant peak gain); the centre may sweep exponentially."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    count = max(1, len(sound))
    for i, x in enumerate(sound):
        f = centre if sweep_to is None else centre * (sweep_to / centre) ** (i / count)
        w = 2 * math.pi * min(f, NYQUIST * 0.9) / RATE
        alpha = math.sin(w) / (2 * q)
        a0 = 1 + alpha
        y = (alpha * x - alpha * x2 - (-2 * math.cos(w)) * y1 - (1 - alpha) * y2) / a0
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def shaped(sound, attack, decay):
    env = envelope(len(sound), attack, decay)
    return [a * b for a, b in zip(sound, env)]


def mix(*parts):
    """Adds (start, sound, gain) parts into one sound as long as the latest ending part."""
    length = max(int(round(start * RATE)) + len(sound) for start, sound, _ in parts)
    track = Track(length / RATE)
    for start, sound, gain in parts:
        track.add(start, sound, gain)
    return track.samples


def kick(seconds=0.25, top=120.0, bottom=48.0, decay=0.06):
    return partials(top, seconds, SINE, attack=0.002, decay=decay, glide_to=bottom)


def knock(rng, freq, seconds=0.08):
    body = partials(freq, seconds, [(1, 1.0), (1.51, 0.5)], attack=0.001, decay=0.014)
    tick = shaped(highpass(noise(rng, 0.01), 2500), 0.0005, 0.003)
    return mix((0, body, 1.0), (0, tick, 0.4))


# --- Effects --------------------------------------------------------------------------------


def click(rng):
    tone = partials(1900, 0.06, [(1, 1.0), (2.1, 0.3)], attack=0.001, decay=0.008)
    tick = shaped(highpass(noise(rng, 0.006), 3000), 0.0005, 0.0015)
    return mix((0, tone, 1.0), (0, tick, 0.5))


def push(rng):
    whoosh = bandpass(noise(rng, 0.45), 500, 2.2, sweep_to=2600)
    return shaped(whoosh, 0.09, 0.08)


def digitaldie(rng):
    notes = [83, 78, 74, 71, 66, 62, 59, 54]  # a falling run, as in old arcade machines
    parts = [(i * 0.085, partials(midi(n), 0.11, SQUARE, attack=0.002, decay=0.08), 1.0)
             for i, n in enumerate(notes)]
    parts.append((len(notes) * 0.085,
                  partials(midi(47), 0.6, SQUARE, attack=0.002, decay=0.14, vibrato=0.6,
                           glide_to=midi(35)), 1.0))
    sound = mix(*parts)
    # Hold every fourth sample: the gritty edge of a cheap sound chip.
    return [sound[i - i % 4] for i in range(len(sound))]


def get_key(rng):
    notes = [84, 88, 91, 96]  # C6 E6 G6 C7
    parts = [(i * 0.06, partials(midi(n), 0.36, BELL, attack=0.002, decay=0.12), 1.0)
             for i, n in enumerate(notes)]
    sparkle = shaped(highpass(noise(rng, 0.3), 6000), 0.01, 0.08)
    return mix(*parts, (0.18, sparkle, 0.15))


def open_door(rng):
    rise = partials(midi(55), 0.38, TRIANGLE, attack=0.03, decay=0.5, glide_to=midi(67))
    whoosh = shaped(bandpass(noise(rng, 0.5), 300, 1.5, sweep_to=1400), 0.15, 0.12)
    chime = partials(midi(86), 0.45, BELL, attack=0.002, decay=0.14)
    return mix((0, rise, 0.6), (0, whoosh, 0.5), (0.3, chime, 0.7))


def doorshut(rng):
    thud = kick(0.3, 95, 50)
    latch = shaped(bandpass(noise(rng, 0.04), 2100, 4), 0.0005, 0.008)
    rattle1 = shaped(bandpass(noise(rng, 0.03), 2600, 5), 0.0005, 0.006)
    rattle2 = shaped(bandpass(noise(rng, 0.03), 2400, 5), 0.0005, 0.005)
    return mix((0, thud, 1.0), (0, latch, 0.9), (0.07, rattle1, 0.5), (0.13, rattle2, 0.3))


def kata(rng):
    return mix((0, knock(rng, 1150), 1.0), (0.09, knock(rng, 980), 0.8))


def gameover(rng):
    melody = [(67, 0.0, 0.42), (66, 0.45, 0.42), (65, 0.9, 0.42)]  # G4 F#4 F4, then E4
    parts = [(start, partials(midi(n), length, BRASS, attack=0.03, decay=0.5), 1.0)
             for n, start, length in melody]
    parts.append((1.35, partials(midi(64), 1.3, BRASS, attack=0.03, decay=0.38, vibrato=0.35),
                  1.0))
    return lowpass(mix(*parts), 2500)


def applaud(rng):
    length = 2.6
    track = Track(length)
    for _ in range(32):  # a room of people, each clapping at a pace of their own
        pace = rng.uniform(0.17, 0.26)
        centre = rng.uniform(900, 2600)
        t = rng.uniform(0.0, pace)
        while t < length - 0.1:
            clap = shaped(bandpass(noise(rng, 0.04), centre, 1.3), 0.0005, 0.009)
            track.add(t, clap, rng.uniform(0.4, 1.0))
            t += pace * rng.uniform(0.85, 1.15)
    swell = envelope(len(track.samples), 0.25, 1.4, release=0.3)
    return [a * b for a, b in zip(track.samples, swell)]


def star(note):
    def make(rng):
        ding = partials(midi(note), 0.6, BELL, attack=0.002, decay=0.18)
        glint = partials(midi(note + 12), 0.3, SINE, attack=0.002, decay=0.06)
        shimmer = shaped(highpass(noise(rng, 0.25), 7000), 0.005, 0.05)
        return mix((0, ding, 1.0), (0.04, glint, 0.35), (0, shimmer, 0.12))

    return make


def walk(rng):
    step = shaped(lowpass(noise(rng, 0.2), 900), 0.002, 0.022)
    thump = kick(0.2, 140, 70, decay=0.03)
    return mix((0, step, 1.0), (0, thump, 0.5))


# --- Music ----------------------------------------------------------------------------------


def bgmusic(rng):
    """Light and cheerful: C major, 120 beats a minute, eight bars (16 s)."""
    beat = 0.5
    track = Track(8 * 4 * beat, loop=True)
    chords = [(48, [60, 64, 67]), (45, [57, 60, 64]), (41, [57, 60, 65]), (43, [55, 59, 62]),
              (48, [60, 64, 67]), (45, [57, 60, 64]), (38, [57, 62, 65]), (43, [55, 59, 62])]
    for bar, (root, triad) in enumerate(chords):
        at = bar * 4 * beat
        for offset, step in [(0, 0), (1.5, 7), (2, 12), (3, 7)]:  # a bouncing bass line
            track.add(at + offset * beat,
                      partials(midi(root + step), 0.45, TRIANGLE, attack=0.005, decay=0.2), 0.42)
        for offbeat in range(4):  # chord plucks on the offbeats
            for note in triad:
                track.add(at + (offbeat + 0.5) * beat,
                          partials(midi(note), 0.25, MARIMBA, attack=0.002, decay=0.07), 0.09)
    melody = [  # (beat, MIDI note, beats long)
        (0, 76, 1), (1, 79, 1), (2, 84, 1), (3, 79, 1),
        (4, 81, 2), (6, 79, 1), (7, 76, 1),
        (8, 77, 1), (9, 81, 1), (10, 84, 1), (11, 81, 1),
        (12, 79, 3), (15, 74, 1),
        (16, 76, 0.5), (16.5, 77, 0.5), (17, 79, 1), (18, 76, 1), (19, 72, 1),
        (20, 76, 1), (21, 81, 1), (22, 79, 2),
        (24, 77, 1), (25, 76, 1), (26, 74, 1), (27, 77, 1),
        (28, 74, 2), (30, 71, 1), (31, 67, 1),
    ]
    for start, note, beats in melody:
        track.add(start * beat,
                  partials(midi(note), beats * beat + 0.3, PLUCK, attack=0.01, decay=0.35), 0.22)
    for b in range(32):
        at = b * beat
        if b % 2 == 0:
            track.add(at, kick(), 0.45)
        else:
            clap = shaped(bandpass(noise(rng, 0.09), 1500, 1.0), 0.001, 0.02)
            track.add(at, clap, 0.35)
        for half in (0, 0.5):
            hat = shaped(highpass(noise(rng, 0.04), 6000), 0.0005, 0.008)
            track.add(at + half * beat, hat, 0.25 if half else 0.15)
    return track.samples


def seebad(rng):
    """Tense: A minor with chromatic steps, 96 beats a minute, eight bars (20 s)."""
    beat = 60.0 / 96.0
    length = 8 * 4 * beat
    track = Track(length, loop=True)
    # A low drone whose frequencies and swell make whole cycles over the loop, so it joins up.
    swell_rate = 4 / length
    for i in range(len(track.samples)):
        t = i / RATE
        swell = 0.6 + 0.4 * math.sin(2 * math.pi * swell_rate * t)
        track.samples[i] += swell * (0.16 * math.sin(2 * math.pi * 55.0 * t) +
                                     0.08 * math.sin(2 * math.pi * 82.5 * t) +
                                     0.03 * math.sin(2 * math.pi * 110.0 * t))
    ostinato = [0, 0, 3, 0, 1, 0, 7, 6]  # root, minor third, minor second, fifth, tritone
    roots = [45, 45, 45, 45, 41, 41, 40, 40]  # A A A A F F E E
    for bar, root in enumerate(roots):
        at = bar * 4 * beat
        for eighth, step in enumerate(ostinato):
            note = partials(midi(root + step), 0.3, SAW, attack=0.004, decay=0.09)
            track.add(at + eighth * beat / 2, lowpass(note, 900), 0.32)
        for b in range(4):  # a heartbeat: lub-dub on every beat, heavier on the first
            weight = 0.55 if b == 0 else 0.35
            track.add(at + b * beat, kick(0.22, 90, 40), weight)
            track.add(at + b * beat + 0.16, kick(0.18, 80, 38), weight * 0.6)
        for tick in range(8):  # a clock ticking
            track.add(at + tick * beat / 2, knock(rng, 2400, 0.03), 0.05)
    half = length / 2  # trembling high strings over the second half, fading out by the end
    for note in (69, 70):  # A4 against B-flat 4
        string = partials(midi(note), half, SAW[:6], attack=3.0, decay=20.0, vibrato=0.1,
                          release=3.0)
        tremolo = [s * (0.6 + 0.4 * math.sin(2 * math.pi * 7.0 * i / RATE))
                   for i, s in enumerate(string)]
        track.add(half, lowpass(tremolo, 2200), 0.15)
    return track.samples


# --- The sound set --------------------------------------------------------------------------

EFFECTS = {
    "click": click,
    "push": push,
    "digitaldie": digitaldie,
    "getKey": get_key,
    "open": open_door,
    "doorshut": doorshut,
    "kata": kata,
    "gameover": gameover,
    "applaud": applaud,
    "star0": star(84),  # C6, E6, G6: each star rings higher
    "star1": star(88),
    "star2": star(91),
    "walk": walk,
}
MUSIC = {"bgmusic": bgmusic, "seebad": seebad}
LONG_EFFECTS = {"applaud", "gameover"}  # the only effects allowed 1.5 s or more


def render(name):
    """The clip as 16-bit integers, normalised to the common peak level."""
    maker = EFFECTS.get(name) or MUSIC[name]
    rng = random.Random(f"turnabout-{name}")  # a fixed seed per clip
    samples = maker(rng)
    mean = sum(samples) / len(samples)
    samples = [s - mean for s in samples] if name in MUSIC else samples
    if name in EFFECTS:  # start and end on silence
        fade = int(0.002 * RATE)
        for i in range(min(fade, len(samples))):
            samples[i] *= i / fade
            samples[-1 - i] *= i / fade
    peak = max(abs(s) for s in samples)
    target = MUSIC_PEAK if name in MUSIC else PEAK
    return [int(round(s / peak * target * 32767)) for s in samples]


def write(name, samples):
    path = SOUND_FOLDER / f"{name}.wav"
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(struct.pack(f"<{len(samples)}h", *samples))
    return path


def read(path):
    with wave.open(str(path), "rb") as clip:
        layout = (clip.getframerate(), clip.getnchannels(), clip.getsampwidth())
        frames = clip.readframes(clip.getnframes())
    if layout != (RATE, 1, 2):
        return layout, []
    return layout, list(struct.unpack(f"<{len(frames) // 2}h", frames))


# --- Checks ---------------------------------------------------------------------------------


def decibels(level):
    return 20 * math.log10(max(level, 1e-9))


def rms(values):
    return math.sqrt(sum(v * v for v in values) / len(values))


def seam_sharpness(samples):
    """How sharply the wave moves where the loop joins its end to its start, against how it
    moves within 5 ms on either side: the first difference (a jump) and the second (a kink).
    Either shows as a click; a seamless loop scores about 1 or less."""
    window = int(0.005 * RATE)
    step_at = samples[0] - samples[-1]
    bend_at = samples[1] - 2 * samples[0] + samples[-1]
    sides = (samples[-window:], samples[:window])
    steps = [b - a for side in sides for a, b in zip(side, side[1:])]
    bends = [c - 2 * b + a for side in sides for a, b, c in zip(side, side[1:], side[2:])]
    return abs(step_at) / max(rms(steps), 1.0), abs(bend_at) / max(rms(bends), 1.0)


def measure(name, samples):
    """What is wrong with one clip (a list of complaints) and a line of its figures."""
    problems = []
    seconds = len(samples) / RATE
    full = 32767.0
    peak = max(abs(s) for s in samples) / full
    level = rms(samples) / full
    mean = sum(samples) / len(samples) / full
    crossings = sum(1 for a, b in zip(samples, samples[1:]) if (a < 0) != (b < 0))
    brightness = crossings / seconds / 2  # about the main frequency, in Hz
    clipped = sum(1 for s in samples if abs(s) >= 32767)
    figures = (f"{name:11} {seconds:6.2f} s  peak {decibels(peak):6.1f} dBFS  "
               f"rms {decibels(level):6.1f} dBFS  ~{brightness:6.0f} Hz")

    if clipped:
        problems.append(f"{clipped} samples at full scale (clipping)")
    if not 0.5 <= peak <= 0.97:
        problems.append(f"peak {decibels(peak):.1f} dBFS is outside -6 to -0.3 dBFS")
    if abs(mean) > 0.01:
        problems.append(f"DC offset {mean:.3f}")
    if name in MUSIC:
        if not 15 <= seconds <= 30:
            problems.append(f"music loop of {seconds:.2f} s, not 15 to 30 s")
        step, bend = seam_sharpness(samples)
        figures += f"  seam step {step:.1f}x bend {bend:.1f}x"
        if step > 3 or bend > 3:
            problems.append(f"the loop seam jumps ({step:.1f} and {bend:.1f} times the usual "
                            "step and bend around it)")
    else:
        limit = 3.0 if name in LONG_EFFECTS else 1.5
        if seconds >= limit:
            problems.append(f"effect of {seconds:.2f} s, not under {limit} s")
        if max(abs(samples[0]), abs(samples[-1])) / full > 0.01:
            problems.append("starts or ends away from silence (a click)")
        tail = max(abs(s) for s in samples[-int(0.01 * RATE):]) / full
        if tail > 0.05:
            problems.append(f"is cut off while still sounding ({decibels(tail):.0f} dBFS in "
                            "its last 10 ms)")
    return problems, figures


def similarity(a, b):
    """Correlation of two clips over their common length, ignoring level."""
    count = min(len(a), len(b))
    dot = sum(x * y for x, y in zip(a[:count], b[:count]))
    norm = math.sqrt(sum(x * x for x in a[:count]) * sum(y * y for y in b[:count]))
    return abs(dot) / norm if norm else 1.0


def check():
    failures = 0
    passed = 0
    clips = {}
    for name in [*EFFECTS, *MUSIC]:
        path = SOUND_FOLDER / f"{name}.wav"
        if not path.exists():
            print(f"FAIL {name}: {path} is missing")
            failures += 1
            continue
        layout, samples = read(path)
        if not samples:
            print(f"FAIL {name}: {path} is {layout} (rate, channels, bytes), not 22050 Hz mono "
                  "16-bit, or empty")
            failures += 1
            continue
        problems, figures = measure(name, samples)
        if samples != render(name):
            problems.append("differs from what this script makes now: run it again")
        print(("FAIL " if problems else "ok   ") + figures)
        for problem in problems:
            print(f"       {problem}")
        failures += bool(problems)
        passed += not problems
        clips[name] = samples
    effects = [n for n in EFFECTS if n in clips]
    for i, a in enumerate(effects):
        for b in effects[i + 1:]:
            if similarity(clips[a], clips[b]) > 0.9:
                print(f"FAIL {a} and {b} sound nearly the same")
                failures += 1
    print(f"{passed} clips passed, {failures} checks failed")
    return failures == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="check the clips on disk")
    arguments = parser.parse_args()
    if arguments.check:
        return 0 if check() else 1
    SOUND_FOLDER.mkdir(parents=True, exist_ok=True)
    for name in [*EFFECTS, *MUSIC]:
        path = write(name, render(name))
        print(f"wrote {path.relative_to(SOUND_FOLDER.parent.parent)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
