"""The six music loops: sparse, low, 32 s each, built on a ring buffer so each loop is seamless to the sample."""
import numpy as np

from synth import SR, env_adsr, env_exp, highpass, lowpass, noise, rng, room, saw, seconds, sine, t_axis

LOOP = 32.0  # seconds; every tempo below fits a whole number of beats into it

NOTE = {n: i for i, n in enumerate(["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"])}


def hz(name, octave):
    return 440.0 * 2 ** ((NOTE[name] + 12 * (octave + 1) - 69) / 12)


def chord(root, octave, kind):
    steps = {"m": (0, 3, 7), "M": (0, 4, 7), "sus": (0, 5, 7), "dim": (0, 3, 6)}[kind]
    f = hz(root, octave)
    return [f * 2 ** (s / 12) for s in steps]


class Ring:
    """A stereo loop buffer: whatever runs past the end comes round to the start."""

    def __init__(self, dur=LOOP):
        self.n = seconds(dur)
        self.lr = np.zeros((2, self.n))

    # every event comes a little after its beat, so the seam falls in the quiet just before a downbeat
    OFFSET = 0.12

    def add(self, at, sig, gain=1.0, pan=0.0):
        i = seconds(at + self.OFFSET) % self.n
        idx = (np.arange(len(sig)) + i) % self.n
        left, right = np.cos((pan + 1) * np.pi / 4), np.sin((pan + 1) * np.pi / 4)
        np.add.at(self.lr[0], idx, sig * gain * left * np.sqrt(2))
        np.add.at(self.lr[1], idx, sig * gain * right * np.sqrt(2))


# ---------------------------------------------------------------- instruments

def pad(freqs, dur, bright=900.0, seed=0):
    r = rng(seed)
    x = np.zeros(seconds(dur))
    for f in freqs:
        for det in (-0.006, 0.006):
            x += saw(f * (1 + det + r.uniform(-0.001, 0.001)), dur, harmonics=12)
    x = lowpass(x, bright, order=2)
    return x * env_adsr(dur, min(2.0, dur * 0.3), 0.5, 0.8, min(2.5, dur * 0.35)) / len(freqs)


def pluck(f, dur=2.5, tone=2500.0, seed=0):
    t = t_axis(dur)
    x = np.zeros(len(t))
    for k in range(1, 9):
        if k * f > tone * 2:
            break
        x += np.sin(2 * np.pi * k * f * t) * np.exp(-t * (1.5 + k * 0.9)) / k
    attack = np.clip(t / 0.004, 0, 1)
    return x * attack


def bell(f, dur=3.0, seed=0):
    t = t_axis(dur)
    x = sum(a * np.sin(2 * np.pi * f * m * t) * np.exp(-t / d) for m, a, d in ((1, 1, 1.2), (2.76, 0.3, 0.5), (5.4, 0.12, 0.25)))
    return x * np.clip(t / 0.003, 0, 1)


def sub(f, dur):
    return sine(f, dur) * env_adsr(dur, 0.05, 0.2, 0.7, 0.3)


def tom(seed, f=90.0, dur=0.8):
    t = t_axis(dur)
    return sine(f * (1 + 0.8 * np.exp(-t / 0.02)), dur) * env_exp(dur, 0.18, 0.002) + \
        lowpass(noise(dur, seed, "pink"), 600) * env_exp(dur, 0.05) * 0.3


def kick(seed, dur=0.5):
    t = t_axis(dur)
    return sine(48 * (1 + 2.5 * np.exp(-t / 0.015)), dur) * env_exp(dur, 0.12, 0.001)


def hat(seed, dur=0.08):
    return highpass(noise(dur, seed), 7000, order=3) * env_exp(dur, 0.012, 0.0005)


def blip(f, dur=0.18):
    t = t_axis(dur)
    x = np.sin(2 * np.pi * f * t) + 0.3 * np.sin(2 * np.pi * 2 * f * t)
    return lowpass(x * env_exp(dur, 0.05, 0.002), 3000)


# ---------------------------------------------------------------- the tracks

def progression(ring, chords, bpm, bright, gain, seed, octave_bass=1):
    beat = 60 / bpm
    per = LOOP / len(chords)
    for i, (root, kind) in enumerate(chords):
        notes = chord(root, 3, kind)
        ring.add(i * per, pad(notes, per + 2.5, bright, seed + i), gain, pan=-0.3 if i % 2 else 0.3)
        ring.add(i * per, sub(hz(root, octave_bass + 1), per), gain * 0.8)
    return beat


def melody(ring, chords, bpm, seed, density, octave, instr, gain):
    r = rng(seed)
    beat = 60 / bpm
    beats = int(round(LOOP / beat))
    per = beats // len(chords)
    for b in range(beats):
        if r.random() < density:
            root, kind = chords[b // per]
            f = r.choice(chord(root, octave, kind)) * r.choice([1, 1, 2])
            ring.add(b * beat + (beat / 2 if r.random() < 0.3 else 0), instr(f), gain * r.uniform(0.6, 1.0), pan=r.uniform(-0.6, 0.6))


def finish(ring, seed, reverb=0.45, decay=3.5, rms_db=-28.0, peak_db=-6.0):
    out = []
    for ch in range(2):
        x = room(ring.lr[ch], decay=decay, wet=reverb, seed=seed + ch, damp=3000, circular=True)
        x = highpass(x, 30, circular=True)  # no sub rumble a phone cannot play
        out.append(x)
    x = np.stack(out, axis=1)
    rms = np.sqrt(np.mean(x ** 2))
    x *= 10 ** (rms_db / 20) / (rms + 1e-12)
    peak = np.max(np.abs(x))
    if peak > 10 ** (peak_db / 20):
        x *= 10 ** (peak_db / 20) / peak
    return x


def menu():
    ring = Ring()
    ch = [("D", "m"), ("A#", "M"), ("G", "m"), ("A", "sus")]
    progression(ring, ch, 60, 800, 0.5, 10)
    melody(ring, ch, 60, 11, 0.22, 4, lambda f: pluck(f, 3.0), 0.35)
    return finish(ring, 12)


def find():
    ring = Ring()
    ch = [("A", "m"), ("A", "m"), ("F", "M"), ("E", "sus")]
    beat = progression(ring, ch, 75, 700, 0.45, 20)
    for b in range(int(round(LOOP / beat))):
        ring.add(b * beat, hat(21 + b), 0.12 if b % 2 else 0.2, pan=0.4)
    melody(ring, ch, 75, 22, 0.15, 4, lambda f: bell(f, 2.5), 0.22)
    return finish(ring, 23)


def destroy():
    ring = Ring()
    ch = [("E", "m"), ("F", "M"), ("E", "m"), ("D", "M")]
    beat = progression(ring, ch, 90, 600, 0.45, 30, octave_bass=0)
    for b in range(int(round(LOOP / beat))):
        if b % 4 == 0:
            ring.add(b * beat, tom(31 + b, 80), 0.8, pan=-0.2)
        if b % 8 == 6:
            ring.add(b * beat + beat / 2, tom(32 + b, 110), 0.5, pan=0.3)
    melody(ring, ch, 90, 33, 0.08, 3, lambda f: pluck(f, 3.0, 1500), 0.3)
    return finish(ring, 34)


def kill():
    ring = Ring()
    ch = [("C", "m"), ("G#", "M"), ("D#", "M"), ("A#", "M")]
    beat = progression(ring, ch, 105, 750, 0.4, 40, octave_bass=0)
    per = int(round(LOOP / beat)) // len(ch)
    for b in range(int(round(LOOP / beat))):
        root = ch[b // per][0]
        ring.add(b * beat, kick(41 + b), 0.5)
        for half in (0, 0.5):
            ring.add((b + half) * beat, lowpass(saw(hz(root, 2), 0.22, 10), 500) * env_exp(0.22, 0.08, 0.003), 0.35)
        if b % 2 == 1:
            ring.add(b * beat, hat(42 + b), 0.15, pan=0.5)
    melody(ring, ch, 105, 43, 0.06, 4, lambda f: bell(f, 2.0), 0.2)
    return finish(ring, 44)


def hack():
    ring = Ring()
    ch = [("F#", "m"), ("D", "M"), ("A", "M"), ("E", "M")]
    beat = progression(ring, ch, 90, 650, 0.4, 50)
    r = rng(51)
    steps = int(round(LOOP / beat)) * 4
    per = steps // len(ch)
    pattern = [0, 2, 1, 2, 0, 1, 2, 1]
    for s in range(steps):
        if r.random() < 0.55:
            root, kind = ch[s // per]
            f = chord(root, 5, kind)[pattern[s % 8]]
            ring.add(s * beat / 4, blip(f), 0.16, pan=0.5 * np.sin(s * 0.4))
    return finish(ring, 52)


def bomb():
    ring = Ring()
    ch = [("B", "m"), ("C", "M"), ("B", "m"), ("F", "M")]
    beat = progression(ring, ch, 120, 900, 0.4, 60, octave_bass=0)
    for b in range(int(round(LOOP / beat))):
        ring.add(b * beat, hat(61 + b), 0.22, pan=0.3)
        ring.add(b * beat + beat / 2, hat(62 + b), 0.1, pan=-0.3)
        if b % 2 == 0:  # a heartbeat: two soft kicks
            ring.add(b * beat, kick(63 + b), 0.45)
            ring.add(b * beat + beat * 0.3, kick(64 + b), 0.3)
    return finish(ring, 65)


TRACKS = {"MusicMenu": menu, "MusicFind": find, "MusicDestroy": destroy, "MusicKill": kill, "MusicHack": hack,
          "MusicBomb": bomb}
