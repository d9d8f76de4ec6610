"""Building blocks for the game's synthesised sounds: noise, oscillators, envelopes, filters and rooms.

Everything is numpy; filters work in the frequency domain. For one-shots the signal is padded so nothing
wraps; for loops the wrap is wanted, which is what makes a loop seamless to the sample.
"""
import wave

import numpy as np

SR = 44100


def seconds(n):
    return int(round(n * SR))


def t_axis(dur):
    return np.arange(seconds(dur)) / SR


def rng(seed):
    return np.random.default_rng(seed)


# ---------------------------------------------------------------- spectra and filters

def _apply(x, resp, circular=False):
    """Filter x by a magnitude response resp(freqs) (zero phase)."""
    n = len(x)
    m = n if circular else int(2 ** np.ceil(np.log2(n + SR // 2)))
    spectrum = np.fft.rfft(x, m)
    f = np.fft.rfftfreq(m, 1 / SR)
    y = np.fft.irfft(spectrum * resp(f), m)
    return y[:n]


def lowpass(x, fc, order=2, circular=False):
    return _apply(x, lambda f: 1 / np.sqrt(1 + (f / fc) ** (2 * order)), circular)


def highpass(x, fc, order=2, circular=False):
    return _apply(x, lambda f: 1 / np.sqrt(1 + (fc / np.maximum(f, 1e-3)) ** (2 * order)), circular)


def bandpass(x, fc, q=2.0, circular=False):
    """Resonant band: a peak of width fc/q around fc."""
    return _apply(x, lambda f: 1 / np.sqrt(1 + (q * (f / fc - fc / np.maximum(f, 1e-3))) ** 2), circular)


def formants(x, peaks, circular=False):
    """Sum of resonances [(freq, q, gain)], as a vocal tract shapes a buzz."""
    def resp(f):
        r = np.zeros_like(f)
        for fc, q, gain in peaks:
            r += gain / np.sqrt(1 + (q * (f / fc - fc / np.maximum(f, 1e-3))) ** 2)
        return r
    return _apply(x, resp, circular)


def sweep_filter(x, centre, q=3.0, frame=1024):
    """Time-varying band-pass: centre(t) in Hz per frame, by windowed overlap-add."""
    hop = frame // 4
    win = np.hanning(frame)
    pad = np.concatenate([np.zeros(frame), x, np.zeros(frame)])
    out = np.zeros_like(pad)
    norm = np.zeros_like(pad)
    f = np.fft.rfftfreq(frame, 1 / SR)
    for start in range(0, len(pad) - frame, hop):
        t = max(0.0, (start - frame + frame / 2) / SR)
        fc = max(40.0, centre(t))
        seg = pad[start:start + frame] * win
        resp = 1 / np.sqrt(1 + (q * (f / fc - fc / np.maximum(f, 1e-3))) ** 2)
        out[start:start + frame] += np.fft.irfft(np.fft.rfft(seg) * resp, frame) * win
        norm[start:start + frame] += win ** 2
    out /= np.maximum(norm, 1e-6)
    return out[frame:frame + len(x)]


# ---------------------------------------------------------------- sources

def noise(dur, seed, colour="white"):
    r = rng(seed)
    x = r.standard_normal(seconds(dur))
    if colour == "pink":
        x = _apply(x, lambda f: 1 / np.sqrt(np.maximum(f, 20) / 20))
    elif colour == "brown":
        x = _apply(x, lambda f: 20 / np.maximum(f, 20))
    return x / (np.max(np.abs(x)) + 1e-9)


def phase_of(freq, dur):
    """Running phase (cycles) for a frequency that is a number or an array over time."""
    n = seconds(dur)
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,)) if np.ndim(freq) == 0 else np.asarray(freq)[:n]
    return np.cumsum(f) / SR


def sine(freq, dur, phase0=0.0):
    return np.sin(2 * np.pi * (phase_of(freq, dur) + phase0))


def saw(freq, dur, harmonics=24):
    """Band-limited sawtooth, summed from harmonics under Nyquist."""
    ph = phase_of(freq, dur)
    fmax = float(np.max(freq)) if np.ndim(freq) else float(freq)
    out = np.zeros(len(ph))
    for k in range(1, harmonics + 1):
        if k * fmax > SR / 2.2:
            break
        out += np.sin(2 * np.pi * k * ph) / k
    return out * 0.6


def glottal(freq, dur, seed, jitter=0.02, rough=0.3):
    """A throat's buzz: a saw with wandering pitch and breath, for the zombies' voices."""
    r = rng(seed)
    n = seconds(dur)
    wobble = lowpass(r.standard_normal(n), 12) * 40
    f = np.asarray(freq, dtype=float) * (1 + jitter * wobble)
    buzz = saw(f, dur, harmonics=40)
    breath = highpass(r.standard_normal(n), 500) * rough * 0.3
    grit = 1 + rough * lowpass(r.standard_normal(n), 60) * 3
    return buzz * grit + breath


def partials(freqs, decays, dur, seed=0, amps=None):
    """Inharmonic ringing (metal, glass): sines with their own exponential decays."""
    t = t_axis(dur)
    r = rng(seed)
    out = np.zeros(len(t))
    amps = amps or [1.0] * len(freqs)
    for f, d, a in zip(freqs, decays, amps):
        out += a * np.sin(2 * np.pi * f * t + r.uniform(0, 2 * np.pi)) * np.exp(-t / d)
    return out * np.clip(t / 0.0005, 0, 1)  # a struck thing still takes a moment to start moving


# ---------------------------------------------------------------- envelopes and shaping

def env_exp(dur, decay, attack=0.001):
    t = t_axis(dur)
    a = np.clip(t / max(attack, 1e-4), 0, 1)
    return a * np.exp(-t / decay)


def env_adsr(dur, a, d, s, r):
    t = t_axis(dur)
    e = np.where(t < a, t / max(a, 1e-4), np.where(t < a + d, 1 - (1 - s) * (t - a) / max(d, 1e-4), s))
    rel_start = dur - r
    e = np.where(t > rel_start, e * np.clip((dur - t) / max(r, 1e-4), 0, 1), e)
    return e


def env_bell(dur, peak=0.5, width=0.25):
    t = t_axis(dur) / dur
    return np.exp(-((t - peak) / width) ** 2)


def fit(x, dur):
    n = seconds(dur)
    return x[:n] if len(x) >= n else np.concatenate([x, np.zeros(n - len(x))])


def mix(dur, *parts):
    """Add (offset_seconds, signal, gain) parts into one buffer of dur seconds."""
    out = np.zeros(seconds(dur))
    for off, sig, gain in parts:
        i = seconds(off)
        j = min(len(out), i + len(sig))
        if j > i:
            out[i:j] += sig[: j - i] * gain
    return out


def saturate(x, drive=2.0):
    return np.tanh(x * drive) / np.tanh(drive)


def room(x, size=0.6, decay=0.8, wet=0.3, seed=7, damp=4000.0, circular=False):
    """A simple room: convolution with a decaying, darkening noise burst."""
    r = rng(seed)
    n = seconds(decay * 1.6)
    t = np.arange(n) / SR
    ir = r.standard_normal(n) * np.exp(-t / (decay / 6.9))
    ir = lowpass(ir, damp)
    ir[: seconds(0.004 * size * 10)] = 0  # pre-delay: the first reflections come a little later
    ir /= np.sqrt(np.sum(ir ** 2)) + 1e-9
    if circular:
        m = len(x)
        irp = np.zeros(m)
        irp[: min(m, n)] = ir[: min(m, n)]
        y = np.fft.irfft(np.fft.rfft(x) * np.fft.rfft(irp), m)
    else:
        m = int(2 ** np.ceil(np.log2(len(x) + n)))
        y = np.fft.irfft(np.fft.rfft(x, m) * np.fft.rfft(ir, m), m)[: len(x)]
    return x * (1 - wet) + y * wet * 3


def fade_edges(x, fade_in=0.001, fade_out=0.01):
    """One-shots start and end at zero, so nothing clicks when they start or are cut."""
    x = x.copy()
    a, b = seconds(fade_in), seconds(fade_out)
    if a:
        x[:a] *= np.linspace(0, 1, a)
    if b:
        x[-b:] *= np.linspace(1, 0, b) ** 2
    return x


def trim_tail(x, floor_db=-60.0, keep=0.02):
    """Cut the silent end of a one-shot."""
    thr = np.max(np.abs(x)) * 10 ** (floor_db / 20)
    idx = np.nonzero(np.abs(x) > thr)[0]
    end = min(len(x), (idx[-1] if len(idx) else len(x)) + seconds(keep))
    return x[:end]


def normalise(x, peak_db):
    return x / (np.max(np.abs(x)) + 1e-12) * 10 ** (peak_db / 20)


def write_wav(path, x):
    """x: mono array or (n, 2) stereo, floats in -1..1."""
    x = np.asarray(x)
    ch = 1 if x.ndim == 1 else x.shape[1]
    data = np.clip(np.round(x * 32767), -32768, 32767).astype("<i2")
    with wave.open(str(path), "wb") as w:
        w.setnchannels(ch)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(data.tobytes())
