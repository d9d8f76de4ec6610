"""Every one-shot and effect loop of the game, each a function of a fixed seed."""
import numpy as np

from synth import (SR, bandpass, saw, env_bell, env_exp, fade_edges, fit, formants, glottal, highpass, lowpass, mix,
                   noise, partials, rng, room, saturate, seconds, sine, sweep_filter, t_axis, trim_tail)


# ---------------------------------------------------------------- small parts shared by many sounds

def tick(seed, freq=3200.0, dur=0.03, ring=0.004, bright=1.0):
    """A dry mechanical click: a filtered spark and a short metallic ring."""
    r = rng(seed)
    spark = bandpass(noise(dur, seed), freq, q=1.5) * env_exp(dur, ring)
    metal = partials([freq * m * r.uniform(0.97, 1.03) for m in (1.0, 1.61, 2.37)], [ring * 2, ring * 1.4, ring],
                     dur, seed, [0.5, 0.35, 0.25 * bright])
    return spark + metal * 0.6


def thunk(seed, freq=180.0, dur=0.12, decay=0.03):
    """A solid knock: a low body and a little rattle."""
    t = t_axis(dur)
    body = sine(freq * (1 + 0.6 * np.exp(-t / 0.01)), dur) * env_exp(dur, decay)
    rattle = bandpass(noise(dur, seed), freq * 8, q=1.0) * env_exp(dur, decay * 0.4)
    return body + rattle * 0.5


def whoosh(seed, dur=0.35, f0=600.0, f1=2400.0, q=2.5):
    n = noise(dur, seed)
    e = env_bell(dur, 0.45, 0.22)
    return sweep_filter(n, lambda t: f0 + (f1 - f0) * min(1.0, t / dur), q=q) * e


def thud(seed, f_hi=120.0, f_lo=45.0, dur=0.4, decay=0.12):
    t = t_axis(dur)
    f = f_lo + (f_hi - f_lo) * np.exp(-t / 0.03)
    return sine(f, dur) * env_exp(dur, decay) + lowpass(noise(dur, seed, "brown"), 300) * env_exp(dur, decay * 0.6) * 0.6


def rustle(seed, dur=0.3, centre=2500.0):
    r = rng(seed)
    n = bandpass(noise(dur, seed), centre, q=0.8)
    grain = np.abs(lowpass(r.standard_normal(seconds(dur)), 40)) * 6
    return n * grain * env_bell(dur, 0.4, 0.3)


# ---------------------------------------------------------------- weapons

# crack, body and tail of each weapon: (crack Hz, crack ms, body Hz, body decay s, thump Hz, tail s, tail tone Hz, drive)
GUNS = {
    1: dict(crack=4200, crack_ms=7, body=900, body_decay=0.05, thump=140, tail=0.55, tone=1800, drive=2.5),   # pistol
    2: dict(crack=5200, crack_ms=5, body=1300, body_decay=0.035, thump=170, tail=0.4, tone=2400, drive=2.0),  # smg
    3: dict(crack=2600, crack_ms=12, body=420, body_decay=0.11, thump=80, tail=1.2, tone=900, drive=3.5),     # shotgun
    4: dict(crack=4800, crack_ms=6, body=800, body_decay=0.06, thump=110, tail=0.75, tone=1500, drive=3.0),   # rifle
    5: dict(crack=6000, crack_ms=9, body=650, body_decay=0.09, thump=90, tail=1.4, tone=1200, drive=4.0),     # bolt rifle
    6: dict(crack=4400, crack_ms=8, body=600, body_decay=0.08, thump=95, tail=1.0, tone=1100, drive=3.5),     # battle rifle
}


def shot(weapon, variant):
    p = GUNS[weapon]
    seed = weapon * 100 + variant
    r = rng(seed)
    pitch = r.uniform(0.95, 1.05)
    dur = p["tail"] + 0.2
    ms = p["crack_ms"] / 1000
    crack = highpass(noise(0.05, seed), p["crack"] * pitch, order=3) * env_exp(0.05, ms, attack=0.0002)
    body = bandpass(noise(0.4, seed + 1, "pink"), p["body"] * pitch, q=0.7) * env_exp(0.4, p["body_decay"], 0.0005)
    t = t_axis(0.4)
    thump = sine(p["thump"] * pitch * (1 + 1.5 * np.exp(-t / 0.008)), 0.4) * env_exp(0.4, p["body_decay"] * 1.3)
    tail_src = lowpass(noise(dur, seed + 2, "pink"), p["tone"]) * env_exp(dur, p["tail"] / 4.5, 0.01)
    tail = room(tail_src, decay=p["tail"], wet=0.6, seed=seed + 3, damp=p["tone"] * 1.5)
    mech = tick(seed + 4, 2800 * pitch, 0.05, 0.006) * 0.25  # the action cycling just after the blast
    x = mix(dur, (0, crack, 1.0), (0.0005, body, 0.9), (0, thump, 0.9), (0.002, tail, 0.55), (0.045, mech, 1.0))
    x = saturate(x, p["drive"])
    return trim_tail(fade_edges(x, 0.0, 0.03), -55)


def empty(weapon):
    seed = 600 + weapon
    x = mix(0.12, (0, tick(seed, 2600 + weapon * 180, 0.06, 0.005), 1.0), (0.012, tick(seed + 1, 1500, 0.05, 0.004), 0.5))
    return fade_edges(x)


def mag_out(seed, f=2200):
    return mix(0.3, (0, tick(seed, f, 0.05, 0.006), 1.0), (0.03, rustle(seed + 1, 0.2, 1800), 0.6),
               (0.05, thunk(seed + 2, 260, 0.1, 0.02), 0.4))


def mag_in(seed, f=1800):
    return mix(0.3, (0, rustle(seed, 0.12, 2000), 0.5), (0.08, thunk(seed + 1, 200, 0.12, 0.03), 1.0),
               (0.085, tick(seed + 2, f, 0.05, 0.007), 0.9))


def charge(seed, f=3000):
    """Pulling and releasing the charging handle or slide."""
    return mix(0.35, (0, tick(seed, f, 0.05, 0.005), 0.8), (0.04, rustle(seed + 1, 0.1, 3500), 0.5),
               (0.16, tick(seed + 2, f * 0.8, 0.06, 0.008), 1.0), (0.165, thunk(seed + 3, 320, 0.08, 0.015), 0.5))


def reload(weapon, empty_mag=False):
    s = 700 + weapon * 10 + (5 if empty_mag else 0)
    parts = [(0.0, rustle(s, 0.25, 1500), 0.4), (0.15, mag_out(s + 1, 2000 + weapon * 150), 1.0),
             (0.65, mag_in(s + 2, 1700 + weapon * 120), 1.0)]
    dur = 1.2
    if empty_mag:
        parts.append((1.0, charge(s + 3, 2900 + weapon * 100), 1.0))
        dur = 1.5
    return fade_edges(mix(dur, *parts))


def shell_insert(seed):
    return fade_edges(mix(0.35, (0, rustle(seed, 0.1, 2500), 0.4), (0.06, thunk(seed + 1, 420, 0.1, 0.02), 1.0),
                          (0.065, tick(seed + 2, 2400, 0.05, 0.006), 0.7)))


def pump_open(seed):
    return fade_edges(mix(0.3, (0, tick(seed, 1900, 0.06, 0.007), 1.0), (0.02, rustle(seed + 1, 0.15, 1200), 0.6),
                          (0.03, thunk(seed + 2, 230, 0.1, 0.02), 0.6)))


def pump_close(seed):
    return fade_edges(mix(0.3, (0, rustle(seed, 0.08, 1300), 0.5), (0.06, thunk(seed + 1, 260, 0.12, 0.025), 1.0),
                          (0.06, tick(seed + 2, 2100, 0.06, 0.009), 1.0)))


def bolt(weapon):
    s = 900 + weapon
    if weapon == 3:  # pump back and forward
        return fade_edges(mix(0.55, (0, pump_open(s), 1.0), (0.22, pump_close(s + 1), 1.0)))
    return fade_edges(mix(0.7, (0, tick(s, 2300, 0.06, 0.008), 0.9), (0.05, rustle(s + 1, 0.15, 2800), 0.5),
                          (0.18, tick(s + 2, 1900, 0.06, 0.009), 1.0), (0.4, rustle(s + 3, 0.12, 2600), 0.5),
                          (0.5, tick(s + 4, 2500, 0.06, 0.008), 1.0), (0.5, thunk(s + 5, 300, 0.1, 0.02), 0.6)))


def holster(seed, up):
    x = mix(0.5, (0, rustle(seed, 0.4, 1400 if up else 1100), 0.7), (0.3 if up else 0.25, tick(seed + 1, 2400, 0.05, 0.006), 0.6))
    return fade_edges(x)


def casing(seed):
    """A brass case bouncing on the ground: rings that come closer together."""
    r = rng(seed)
    parts, t, gain, gap = [], 0.0, 1.0, 0.09 + r.uniform(0, 0.04)
    base = r.uniform(5200, 7000)
    for k in range(5):
        ring = partials([base, base * 1.48, base * 2.1, base * 0.52], [0.05, 0.03, 0.02, 0.04], 0.15, seed + k,
                        [0.6, 0.4, 0.25, 0.3])
        parts.append((t, ring, gain))
        t += gap
        gap *= 0.6
        gain *= 0.6
    return fade_edges(mix(t + 0.2, *parts))


def knife(seed):
    r = rng(seed)
    x = whoosh(seed, 0.32, r.uniform(400, 600), r.uniform(2500, 3500), 2.0)
    return fade_edges(x)


def grenade_throw(seed):
    pin = mix(0.2, (0, tick(seed, 3600, 0.05, 0.01), 0.6), (0.04, tick(seed + 1, 4200, 0.08, 0.02), 0.5))
    return fade_edges(mix(0.8, (0, pin, 1.0), (0.3, whoosh(seed + 2, 0.4, 300, 1600, 1.6), 1.0)))


def explosion(seed, size=1.0):
    dur = 1.5 + 1.8 * size
    t = t_axis(dur)
    crack = highpass(noise(0.1, seed), 2000) * env_exp(0.1, 0.012, 0.0003)
    boom = lowpass(noise(dur, seed + 1, "brown"), 180 + 120 * (1 - size)) * env_exp(dur, 0.35 * size + 0.2, 0.004)
    sub = sine(32 + 40 * np.exp(-t / 0.12), dur) * env_exp(dur, 0.4 * size + 0.1, 0.003)
    mid = bandpass(noise(dur, seed + 2, "pink"), 500, q=0.6) * env_exp(dur, 0.18, 0.002)
    r = rng(seed + 3)
    debris = np.zeros(len(t))
    for _ in range(int(40 * size)):  # falling bits after the blast
        at = r.uniform(0.15, dur * 0.7)
        d = tick(int(r.integers(1 << 30)), r.uniform(1500, 5000), 0.03, 0.003) * r.uniform(0.05, 0.25) * np.exp(-at / dur * 3)
        i = seconds(at)
        debris[i:i + len(d)] += d[: len(debris) - i]
    x = mix(dur, (0, crack, 0.8), (0, boom, 1.2), (0, sub, 1.0), (0, mid, 0.6), (0, debris, 1.0))
    x = room(saturate(x, 2.5), decay=1.5 * size + 0.5, wet=0.35, seed=seed + 4, damp=2500)
    return trim_tail(fade_edges(x, 0.0, 0.2), -55)


# ---------------------------------------------------------------- flesh

def hit_flesh(seed):
    r = rng(seed)
    t = t_axis(0.25)
    smack = lowpass(noise(0.25, seed, "pink"), 1500) * env_exp(0.25, 0.02, 0.0008)
    thud_ = sine(180 * r.uniform(0.9, 1.1) * (1 + np.exp(-t / 0.01)), 0.25) * env_exp(0.25, 0.05)
    wet = bandpass(noise(0.25, seed + 1), r.uniform(600, 900), q=4) * env_exp(0.25, 0.06, 0.01)
    return fade_edges(saturate(mix(0.25, (0, smack, 1.0), (0, thud_, 0.7), (0.01, wet, 0.5)), 2.0))


def headshot(seed):
    crunch = highpass(noise(0.2, seed), 1800) * env_exp(0.2, 0.015, 0.0003)
    bone = partials([1300, 2100, 3300], [0.03, 0.02, 0.012], 0.2, seed, [0.7, 0.5, 0.3])
    return fade_edges(mix(0.4, (0, hit_flesh(seed + 1), 1.0), (0, crunch, 0.8), (0.002, bone, 0.6)))


# ---------------------------------------------------------------- zombies (voices are a buzz through a throat)

VOWELS = {"aa": [(700, 5, 1.0), (1150, 6, 0.6), (2600, 8, 0.2)], "oo": [(350, 5, 1.0), (800, 6, 0.4), (2300, 8, 0.1)],
          "eh": [(550, 5, 1.0), (1700, 7, 0.5), (2500, 8, 0.25)], "uh": [(500, 4, 1.0), (1000, 6, 0.5), (2400, 8, 0.15)]}


def voice(seed, dur, f0, f1, vowel, rough=0.5, jitter=0.03, deep=1.0):
    t = t_axis(dur)
    f = (f0 + (f1 - f0) * (t / dur)) * deep
    src = glottal(f, dur, seed, jitter=jitter, rough=rough)
    v = [(fc * (0.9 if deep < 1 else 1.0) * (0.85 + 0.15 * deep), q, g) for fc, q, g in VOWELS[vowel]]
    x = lowpass(formants(src, v), 3800, order=3)  # a throat, not a hiss: nothing bright above the formants
    return lowpass(saturate(x / (np.max(np.abs(x)) + 1e-9), 1.8), 5000)


def zombie_attack(seed):
    r = rng(seed)
    dur = r.uniform(0.55, 0.75)
    v = voice(seed, dur, r.uniform(110, 140), r.uniform(70, 90), r.choice(["aa", "eh"]), rough=0.8)
    x = v * env_bell(dur, 0.3, 0.3) + whoosh(seed + 1, dur, 300, 1200, 1.5) * 0.3
    return fade_edges(room(x, decay=0.4, wet=0.15, seed=seed), 0.005, 0.05)


def zombie_groan(seed):
    r = rng(seed)
    dur = r.uniform(1.4, 2.2)
    a, b = r.uniform(75, 100), r.uniform(55, 75)
    v = voice(seed, dur, a, b, r.choice(["oo", "uh", "aa"]), rough=0.6, jitter=0.05)
    e = env_bell(dur, r.uniform(0.35, 0.5), 0.33) * (1 + 0.3 * np.sin(2 * np.pi * r.uniform(3, 6) * t_axis(dur)))
    return fade_edges(room(v * e, decay=0.6, wet=0.2, seed=seed), 0.02, 0.1)


def zombie_die(seed, boss=False):
    r = rng(seed)
    dur = 2.6 if boss else r.uniform(1.1, 1.4)
    deep = 0.6 if boss else 1.0
    v = voice(seed, dur, r.uniform(120, 150), 45, "aa" if boss else r.choice(["aa", "uh"]), rough=0.9, deep=deep)
    gurgle = bandpass(noise(dur, seed + 1), 400, q=3) * (np.abs(lowpass(rng(seed + 2).standard_normal(seconds(dur)), 15)) * 8)
    e = np.clip(t_axis(dur) / 0.05, 0, 1) * np.exp(-t_axis(dur) / (dur * 0.45))
    x = v * e + gurgle * e * 0.25
    if boss:
        x = x + thud(seed + 3, 90, 35, dur, 0.5) * 0.6 * np.exp(-t_axis(dur) / 1.0)
        x = x + mix(dur, (dur * 0.55, thud(seed + 4, 80, 30, dur * 0.45, 0.2), 1.0))  # the body hits the ground
    return fade_edges(room(saturate(x, 1.5), decay=1.2 if boss else 0.6, wet=0.25, seed=seed), 0.005, 0.15)


# ---------------------------------------------------------------- world

def footstep(surface, seed):
    r = rng(seed)
    if surface == "Concrete":
        x = mix(0.2, (0, thunk(seed, r.uniform(110, 140), 0.15, 0.025), 0.9),
                (0.005, highpass(noise(0.1, seed + 1), 3000) * env_exp(0.1, 0.012), 0.35))
    elif surface == "Dirt":
        grit = lowpass(noise(0.25, seed), 1800) * env_exp(0.25, 0.04, 0.008)
        x = mix(0.25, (0, grit, 1.0), (0, thunk(seed + 1, 90, 0.15, 0.03), 0.5))
    else:  # Metal
        ring = partials([r.uniform(380, 460), 1030, 1710, 2600], [0.15, 0.09, 0.06, 0.03], 0.35, seed, [0.5, 0.4, 0.3, 0.2])
        x = mix(0.35, (0, thunk(seed + 1, 160, 0.12, 0.02), 0.8), (0.002, ring, 0.45))
    return fade_edges(x)


def ui_click():
    t = t_axis(0.06)
    blip = sine(1800 * (1 + 0.2 * np.exp(-t / 0.005)), 0.06) * env_exp(0.06, 0.012, 0.0005)
    return fade_edges(blip * 0.8 + tick(11, 4000, 0.06, 0.003) * 0.3)


def chime(notes, seed, dur=0.9, gap=0.09):
    parts = []
    for i, f in enumerate(notes):
        bell = partials([f, f * 2.0, f * 3.01, f * 4.2], [0.35, 0.2, 0.12, 0.06], dur, seed + i, [1, 0.4, 0.2, 0.1])
        parts.append((i * gap, bell * env_exp(dur, 10, 0.003), 1.0))
    return room(mix(dur + gap * len(notes), *parts), decay=0.8, wet=0.25, seed=seed)


def package_pickup():
    x = mix(1.2, (0, rustle(31, 0.25, 1400), 0.5), (0, thunk(32, 150, 0.12, 0.03), 0.4), (0.1, chime([659, 880, 1319], 33), 0.5))
    return fade_edges(trim_tail(x, -55))


def package_place():
    x = mix(1.3, (0, thud(41, 110, 50, 0.4, 0.08), 1.0), (0, rustle(42, 0.2, 1200), 0.4), (0.18, chime([784, 1175], 43, gap=0.12), 0.4))
    return fade_edges(trim_tail(x, -55))


def destroy_nest():
    dur = 2.2
    burst = explosion(51, 0.5)
    squelch = lowpass(noise(dur, 52, "pink"), 900) * env_exp(dur, 0.2, 0.005)
    fire = bandpass(noise(dur, 53), 1800, q=0.5) * np.clip(t_axis(dur) / 0.3, 0, 1) * np.exp(-t_axis(dur) / 0.8)
    crackle = np.zeros(seconds(dur))
    r = rng(54)
    for _ in range(60):
        at = r.uniform(0.1, 1.8)
        d = tick(int(r.integers(1 << 30)), r.uniform(2500, 6000), 0.02, 0.002)
        i = seconds(at)
        crackle[i:i + len(d)] += d[: len(crackle) - i] * r.uniform(0.1, 0.4)
    shriek = voice(55, 1.0, 260, 120, "eh", rough=0.9) * env_bell(1.0, 0.3, 0.3)
    x = mix(dur, (0, burst, 0.7), (0, squelch, 0.8), (0.05, fire, 0.5), (0, crackle, 0.6), (0.05, shriek, 0.35))
    return fade_edges(trim_tail(x, -55), 0.0, 0.2)


def player_die():
    dur = 3.0
    t = t_axis(dur)
    drone = (saw(110 * (1 - 0.5 * t / dur), dur, 12) + saw(110.7 * (1 - 0.5 * t / dur), dur, 12))
    drone = lowpass(drone, 700) * np.exp(-t / 1.4) * np.clip(t / 0.1, 0, 1)
    beats = [(0.0, thud(61, 70, 40, 0.4, 0.1), 1.0), (0.32, thud(62, 65, 38, 0.4, 0.1), 0.7),
             (1.1, thud(63, 60, 36, 0.4, 0.1), 0.6), (1.42, thud(64, 58, 35, 0.4, 0.1), 0.4),
             (2.3, thud(65, 55, 34, 0.4, 0.1), 0.3)]
    x = mix(dur, (0, drone, 0.5), *beats, (0, hit_flesh(66), 0.8))
    return fade_edges(room(x, decay=1.5, wet=0.35, seed=67), 0.0, 0.3)


# ---------------------------------------------------------------- effect loops (built circular: seamless)

def loop_hacking():
    """Data chatter over a hum, 2 s, made on a ring buffer so the end runs into the start."""
    dur = 2.0
    n = seconds(dur)
    out = np.zeros(n)
    t = t_axis(dur)
    out += 0.15 * np.sin(2 * np.pi * 120 * t) + 0.06 * np.sin(2 * np.pi * 240 * t)  # 120 Hz fits 2 s exactly
    r = rng(71)
    step = dur / 32
    for k in range(32):
        if r.random() < 0.7:
            f = r.choice([880, 1175, 1319, 1568, 1760, 2093])
            d = step * r.choice([0.5, 0.8])
            b = np.sign(sine(f, d)) * env_exp(d, d / 3, 0.001) * 0.25
            b = lowpass(b, 5000)
            i = seconds(0.03 + k * step)
            idx = (np.arange(len(b)) + i) % n
            np.add.at(out, idx, b)
    return out


def loop_defuse():
    """A clock tick twice a second and a faint alarm beep each second, 2 s."""
    dur = 2.0
    n = seconds(dur)
    out = np.zeros(n)
    t = t_axis(dur)
    out += 0.03 * np.sin(2 * np.pi * 55 * t)
    for k in range(4):
        tk = tick(80 + k, 2400 if k % 2 == 0 else 1900, 0.05, 0.006)
        i = seconds(0.1 + k * 0.5)  # keep the transients off the seam
        idx = (np.arange(len(tk)) + i) % n
        np.add.at(out, idx, tk * 0.9)
    for k in range(2):
        bp = sine(1568, 0.12) * env_exp(0.12, 0.05, 0.003) * 0.2
        idx = (np.arange(len(bp)) + seconds(k * 1.0 + 0.25)) % n
        np.add.at(out, idx, bp)
    return out


def all_effects():
    """id -> (signal, peak dBFS, loop?)"""
    fx = {}
    P = -3.0
    fx["Click"] = (ui_click(), -6.0, False)
    fx["BombExplode"] = (explosion(21, 1.0), -1.5, False)
    fx["GrenadeExplode"] = (explosion(22, 0.7), -1.5, False)
    fx["DestroyNest"] = (destroy_nest(), -2.0, False)
    fx["PackagePickup"] = (package_pickup(), -5.0, False)
    fx["PackagePlace"] = (package_place(), -4.0, False)
    fx["PlayerDie"] = (player_die(), -3.0, False)
    for i in range(1, 4):
        fx[f"ZombieAttack_{i}"] = (zombie_attack(100 + i), P, False)
        fx[f"ZombieDie_{i}"] = (zombie_die(110 + i), P, False)
        fx[f"HitFlesh_{i}"] = (hit_flesh(120 + i), -4.0, False)
        fx[f"KnifeSwing_{i}"] = (knife(130 + i), -5.0, False)
        fx[f"CasingDrop_{i}"] = (casing(140 + i), -12.0, False)
    for i in range(1, 5):
        fx[f"ZombieGroan_{i}"] = (zombie_groan(150 + i), -5.0, False)
    fx["ZombieBossDie"] = (zombie_die(160, boss=True), -2.0, False)
    fx["Headshot"] = (headshot(170), -3.0, False)
    for i in range(1, 3):
        fx[f"GrenadeThrow_{i}"] = (grenade_throw(180 + i), -6.0, False)
    fx["Hacking"] = (loop_hacking(), -8.0, True)
    fx["BombDefuse"] = (loop_defuse(), -6.0, True)
    for surface in ("Concrete", "Dirt", "Metal"):
        for i in range(1, 4):
            fx[f"Footstep{surface}_{i}"] = (footstep(surface, 200 + i * 7 + len(surface)), -10.0, False)
    fx["Holster"] = (holster(301, False), -8.0, False)
    fx["Unholster"] = (holster(302, True), -8.0, False)
    for w in range(1, 7):
        for v in range(1, 4):
            fx[f"Shot{w}_{v}"] = (shot(w, v), -2.0, False)
        fx[f"Empty{w}"] = (empty(w), -8.0, False)
        fx[f"Reload{w}"] = (reload(w), -5.0, False)
        fx[f"ReloadEmpty{w}"] = (reload(w, True), -5.0, False)
    fx["Bolt3"] = (bolt(3), -5.0, False)
    fx["Bolt5"] = (bolt(5), -5.0, False)
    fx["ReloadOpen3"] = (pump_open(401), -5.0, False)
    fx["ReloadInsert3"] = (shell_insert(402), -5.0, False)
    fx["ReloadClose3"] = (pump_close(403), -5.0, False)
    return fx
