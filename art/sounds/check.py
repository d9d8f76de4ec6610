"""Measures the sounds with sox and reports every fault; see ./check."""
import glob
import os
import re
import subprocess
import sys

import numpy as np

LOOPS = {"Hacking", "BombDefuse"}  # effect loops; everything under music/ loops as well
REQUIRED = (["Click", "BombExplode", "DestroyNest", "PackagePickup", "PackagePlace", "PlayerDie", "ZombieAttack",
             "ZombieDie", "ZombieBossDie", "Hacking", "BombDefuse", "ZombieGroan", "HitFlesh", "Headshot", "CasingDrop",
             "KnifeSwing", "GrenadeThrow", "GrenadeExplode", "Holster", "Unholster", "FootstepConcrete", "FootstepDirt",
             "FootstepMetal", "Bolt3", "Bolt5", "ReloadOpen3", "ReloadInsert3", "ReloadClose3"]
            + [f"{k}{w}" for w in range(1, 7) for k in ("Shot", "Reload", "ReloadEmpty", "Empty")])
MUSIC = ["MusicMenu"] + ["Music" + g for g in ("Find", "Destroy", "Kill", "Hack", "Bomb")]
PEAK_LIMIT_DB = -1.0
SILENT_DB = -50.0
SEAM_FLOOR_DB = -60.0
MAX_BYTES = 8 * 1024 * 1024


def stat(path):
    out = subprocess.run(["sox", path, "-n", "stat"], capture_output=True, text=True).stderr
    v = {m.group(1).strip(): float(m.group(2)) for m in re.finditer(r"^([A-Za-z ()]+):\s+(-?[0-9.e+-]+)", out, re.M)}
    chans = int(subprocess.run(["soxi", "-c", path], capture_output=True, text=True).stdout.strip())
    return v, chans


def samples(path):
    raw = subprocess.run(["sox", path, "-t", "f32", "-"], capture_output=True).stdout
    chans = int(subprocess.run(["soxi", "-c", path], capture_output=True, text=True).stdout.strip())
    return np.frombuffer(raw, dtype="<f4").reshape(-1, chans)


def seam(path):
    """How harsh the seam is next to the harshest moment inside the loop (1.0 = as harsh as that).

    The decoded file is read as the player hears it, codec noise and all. Two measures: the step from the last
    sample back to the first against the largest step between neighbours inside; and the high-frequency energy
    (second difference, the mark of a click) in a 64-sample window over the seam against every such window
    inside. Below SEAM_FLOOR_DB the energy is inaudible under any music and passes regardless."""
    x = samples(path).astype(float)
    step = np.abs(x[0] - x[-1]) / (np.abs(np.diff(x, axis=0)).max(axis=0) + 1e-12)
    w = 64
    ring = np.concatenate([x[-w // 2 - 1:], x[:w // 2 + 1]])
    at_seam = np.sqrt(np.mean(np.diff(ring, 2, axis=0) ** 2, axis=0))
    d2 = np.diff(x, 2, axis=0)
    k = (len(d2) // w) * w
    windows = np.sqrt(np.mean(d2[:k].reshape(-1, w, x.shape[1]) ** 2, axis=1))
    bend = at_seam / (windows.max(axis=0) + 1e-12)
    bend = np.where(at_seam < 10 ** (SEAM_FLOOR_DB / 20), 0.0, bend)
    return float(np.max(step)), float(np.max(bend)), len(x)


def db(a):
    return 20 * np.log10(max(a, 1e-9))


def main():
    root = sys.argv[1]
    faults = []
    files = sorted(glob.glob(os.path.join(root, "*.ogg"))) + sorted(glob.glob(os.path.join(root, "music", "*.ogg")))
    ids = {os.path.splitext(os.path.basename(f))[0] for f in files}
    bases = {re.sub(r"_\d+$", "", i) for i in ids}
    for need in REQUIRED + MUSIC:
        if need not in bases:
            faults.append(f"missing sound {need}")
    fx_rms, music_rms = [], []
    print(f"{'sound':24} {'sec':>6} {'ch':>2} {'peak dB':>8} {'rms dB':>7}  seam")
    for f in files:
        name = os.path.splitext(os.path.basename(f))[0]
        is_music = os.path.basename(os.path.dirname(f)) == "music"
        v, chans = stat(f)
        peak = max(abs(v["Maximum amplitude"]), abs(v["Minimum amplitude"]))
        rms = v["RMS     amplitude"] if "RMS     amplitude" in v else v.get("RMS amplitude", 0.0)
        line = f"{name:24} {v['Length (seconds)']:6.2f} {chans:2d} {db(peak):8.2f} {db(rms):7.1f}"
        if db(peak) >= PEAK_LIMIT_DB:
            faults.append(f"{name}: peak {db(peak):.2f} dBFS clips")
        if db(rms) < SILENT_DB:
            faults.append(f"{name}: silent (rms {db(rms):.1f} dBFS)")
        if not is_music and chans != 1:
            faults.append(f"{name}: effects are mono, this has {chans} channels")
        if is_music or name in LOOPS:
            ratio, step, n = seam(f)
            line += f"  seam jump {ratio:.2f}, bend {step:.2f} (1 = as harsh as inside), {n} samples"
            if ratio > 1.0 or step > 1.0:
                faults.append(f"{name}: clicks at the loop seam (jump {ratio:.2f}, bend {step:.2f})")
            if is_music and v["Length (seconds)"] < 30:
                faults.append(f"{name}: loop shorter than 30 s")
        (music_rms if is_music else fx_rms).append(db(rms))
        print(line)
    if fx_rms and music_rms:
        gap = float(np.median(fx_rms) - np.max(music_rms))
        print(f"median effect rms {np.median(fx_rms):.1f} dBFS, loudest music rms {np.max(music_rms):.1f} dBFS")
        if gap < 5:
            faults.append(f"music is not under the effects (only {gap:.1f} dB quieter)")
    size = sum(os.path.getsize(f) for f in files)
    print(f"{len(files)} files, {size / 1024 / 1024:.2f} MB")
    if size > MAX_BYTES:
        faults.append(f"sounds take {size / 1024 / 1024:.2f} MB, over 8 MB")
    for fault in faults:
        print("FAULT", fault)
    print(f"{len(files) - len({x.split(':')[0] for x in faults})} passed, {len({x.split(':')[0] for x in faults})} failed")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
