"""The zombies: every kind on one shared skeleton, with the clips Spawn, Walk, Chase, Attack, Hit, Death.

Skeleton (names are the hit-box names the game parses): Root, Hips, Spine, Head, Shoulder_L,
Elbow_L, Shoulder_R, Elbow_R, UpperLeg_L, LowerLeg_L, UpperLeg_R, LowerLeg_R. A zombie faces -Y
in Blender (+Z in glTF). Each hittable bone carries an empty "Hitbox_<Bone>" whose extras give
{"hittable": bone, "tag": "Enemy", "radius", "length"} for a capsule along the bone.
"""
import math
import os
import random
import zlib
import sys

sys.path.insert(0, os.path.dirname(__file__))
import bpy  # noqa: E402
from mathutils import Vector  # noqa: E402

import kit  # noqa: E402

BONES = [
    ("Root", (0, 0, 0), (0, 0, 0.2), None),
    ("Hips", (0, 0, 0.95), (0, 0, 1.12), "Root"),
    ("Spine", (0, 0, 1.12), (0, 0, 1.45), "Hips"),
    ("Head", (0, 0, 1.5), (0, 0, 1.76), "Spine"),
    ("Shoulder_L", (0.2, 0, 1.42), (0.25, 0, 1.13), "Spine"),
    ("Elbow_L", (0.25, 0, 1.13), (0.28, -0.02, 0.86), "Shoulder_L"),
    ("Shoulder_R", (-0.2, 0, 1.42), (-0.25, 0, 1.13), "Spine"),
    ("Elbow_R", (-0.25, 0, 1.13), (-0.28, -0.02, 0.86), "Shoulder_R"),
    ("UpperLeg_L", (0.1, 0, 0.93), (0.11, 0, 0.5), "Hips"),
    ("LowerLeg_L", (0.11, 0, 0.5), (0.11, 0.02, 0.08), "UpperLeg_L"),
    ("UpperLeg_R", (-0.1, 0, 0.93), (-0.11, 0, 0.5), "Hips"),
    ("LowerLeg_R", (-0.11, 0, 0.5), (-0.11, 0.02, 0.08), "UpperLeg_R"),
]
HITTABLE = ["Hips", "Shoulder_L", "Elbow_L", "Shoulder_R", "Elbow_R", "Head", "UpperLeg_L", "LowerLeg_L",
            "UpperLeg_R", "LowerLeg_R"]
HIT_RADIUS = {"Hips": 0.18, "Head": 0.13, "Shoulder_L": 0.08, "Shoulder_R": 0.08, "Elbow_L": 0.07,
              "Elbow_R": 0.07, "UpperLeg_L": 0.09, "UpperLeg_R": 0.09, "LowerLeg_L": 0.07, "LowerLeg_R": 0.07}

KINDS = {
    "zombie_1": dict(name="shambler", w=1.0, shirt="cloth_blue", pants="jeans", hair="hair", sleeves=1.0,
                     skin="skin"),
    "zombie_7": dict(name="walker", w=1.0, shirt="cloth_brown", pants="cloth_grey", hair=None, sleeves=0.5,
                     skin="skin_pale"),
    "zombie_2": dict(name="runner", w=0.78, shirt="cloth_red", pants="cloth_grey", hair="hair", sleeves=0.0,
                     skin="skin_pale", shorts=True),
    "zombie_3": dict(name="spitter", w=1.05, shirt="cloth_white", pants="cloth_green", hair=None, sleeves=0.4,
                     skin="skin_dark", belly=True, sac=True),
    "zombie_4": dict(name="thrower", w=1.15, shirt="cloth_green", pants="cloth_brown", hair=None, sleeves=0.0,
                     skin="skin", arms=1.7, head=0.85),
    "zombie_5": dict(name="boss", w=1.35, shirt="cloth_grey", pants="cloth_grey", hair=None, sleeves=0.0,
                     skin="skin_dark", spikes=True, scale=1.5, arms=1.3),
}


def bone_point(name, t):
    for b, h, tl, _ in BONES:
        if b == name:
            return Vector(h).lerp(Vector(tl), t)
    raise KeyError(name)


def limb(b, bone, r0, r1, colour, n=12, t0=-0.05, t1=1.05):
    p0, p1 = bone_point(bone, t0), bone_point(bone, t1)
    b.bone = bone
    b.cylinder(p0, r0, (p1 - p0).length, colour, n=n, radius_top=r1, axis=p1 - p0, bottom=True)


def frustum(b, z0, z1, w0, d0, w1, d1, colour, y0=0.0, y1=0.0, bottom=False):
    """Four-sided tapered block from a bottom rectangle to a top one (torso and pelvis)."""
    lo = [Vector((-w0, y0 - d0, z0)), Vector((w0, y0 - d0, z0)), Vector((w0, y0 + d0, z0)),
          Vector((-w0, y0 + d0, z0))]
    hi = [Vector((-w1, y1 - d1, z1)), Vector((w1, y1 - d1, z1)), Vector((w1, y1 + d1, z1)),
          Vector((-w1, y1 + d1, z1))]
    for i in range(4):
        j = (i + 1) % 4
        b.poly([lo[i], lo[j], hi[j], hi[i]], colour)
    b.poly(hi, colour)
    if bottom:
        b.poly(lo[::-1], colour)


def body(kind):
    k = KINDS[kind]
    rnd = random.Random(zlib.crc32(kind.encode()))
    w = k["w"]
    arms = k.get("arms", 1.0)
    b = kit.SkinBuilder()
    skin = k["skin"]
    # pelvis and belt
    b.bone = "Hips"
    frustum(b, 0.86, 1.12, 0.17 * w, 0.11 * w, 0.16 * w, 0.11 * w, k["pants"], bottom=True)
    frustum(b, 1.04, 1.1, 0.171 * w, 0.113 * w, 0.171 * w, 0.113 * w, "shoe")
    # torso, hunched forward by the shape itself
    b.bone = "Spine"
    frustum(b, 1.1, 1.46, 0.16 * w, 0.11 * w, 0.22 * w * max(1.0, arms * 0.8), 0.12 * w, k["shirt"], y1=-0.02)
    # shoulder yoke and a hunched back
    frustum(b, 1.4, 1.5, 0.21 * w * max(1.0, arms * 0.8), 0.11 * w, 0.1 * w, 0.08 * w, k["shirt"], y0=-0.01,
            y1=0.02)
    b.sphere((0, 0.07 * w, 1.36), 0.13 * w, k["shirt"], rings=4, segs=7, squash=0.9)
    if kind == "zombie_4":
        b.bone = "Elbow_R"
        hp = bone_point("Elbow_R", 1.05)
        b.sphere((hp.x, hp.y - 0.05, hp.z - 0.06), 0.13, "rock", rings=3, segs=6)
        b.bone = "Spine"
    # torn hem: ragged triangles below the shirt
    for i in range(6):
        x0 = -0.16 * w + i * 0.32 * w / 6
        x1 = x0 + 0.32 * w / 6
        drop = rnd.uniform(0.04, 0.1)
        b.poly([(x0, -0.111 * w, 1.1), (x1, -0.111 * w, 1.1), ((x0 + x1) / 2, -0.111 * w, 1.1 - drop)], k["shirt"])
        b.poly([(x1, 0.111 * w, 1.1), (x0, 0.111 * w, 1.1), ((x0 + x1) / 2, 0.111 * w, 1.1 - drop)], k["shirt"])
    # a tear in the shirt shows skin and a wound
    b.poly([(0.02, -0.118 * w, 1.2), (0.1 * w, -0.118 * w, 1.24), (0.05, -0.12 * w, 1.34)], skin)
    b.poly([(0.04, -0.121 * w, 1.24), (0.08 * w, -0.121 * w, 1.26), (0.05, -0.122 * w, 1.3)], "blood")
    if k.get("belly"):
        b.sphere((0, -0.1 * w, 1.2), 0.17 * w, skin, rings=4, segs=7)
        b.sphere((0.05, -0.24 * w, 1.22), 0.04, "spit", rings=3, segs=5, glow=True)
    if k.get("spikes"):
        for i in range(5):
            x = rnd.uniform(-0.15, 0.15) * w
            b.cylinder((x, 0.1 * w, 1.25 + i * 0.04), 0.04, 0.16, "bark", n=4, radius_top=0.0,
                       axis=(x, 1.0, 0.6))
    # neck and head
    b.bone = "Spine"
    b.cylinder((0, -0.01, 1.42), 0.055 * w, 0.12, skin, n=6)
    b.bone = "Head"
    hs = k.get("head", 1.0)
    hz = 1.5
    b.cylinder((0, -0.02, hz), 0.095 * hs, 0.2 * hs, skin, n=10, radius_top=0.085 * hs, bottom=True)
    b.cylinder((0, -0.02, hz + 0.2 * hs), 0.085 * hs, 0.05 * hs, k["hair"] or skin, n=7, radius_top=0.05 * hs)
    # brow ridge and the lit eyes
    b.cbox((0, -0.105 * hs, hz + 0.135 * hs), (0.15 * hs, 0.03, 0.03), k.get("hair") or "skin_dark")
    for sx in (-0.04, 0.04):
        x = sx * hs
        b.poly([(x - 0.022, -0.112 * hs, hz + 0.1 * hs), (x + 0.022, -0.112 * hs, hz + 0.1 * hs),
                (x + 0.018, -0.112 * hs, hz + 0.122 * hs), (x - 0.018, -0.112 * hs, hz + 0.122 * hs)],
               "sign_red" if kind == "zombie_5" else "eye", glow=True)
    # ears, nose and tufts of hair
    for sx in (-1, 1):
        b.cbox((sx * 0.098 * hs, -0.01, hz + 0.11 * hs), (0.02, 0.04, 0.05), skin)
    b.cbox((0, -0.115 * hs, hz + 0.085 * hs), (0.025, 0.03, 0.04), "skin_dark")
    if k["hair"]:
        for i in range(7):
            a = 2 * math.pi * i / 7 + 0.3
            b.cylinder((0.06 * math.cos(a) * hs, -0.02 + 0.06 * math.sin(a) * hs, hz + 0.22 * hs), 0.025, 0.07,
                       k["hair"], n=3, radius_top=0.0, axis=(math.cos(a), math.sin(a), 1.2), cap=False)
    # slack jaw
    b.cbox((0, -0.06 * hs, hz + 0.02 * hs), (0.12 * hs, 0.1 * hs, 0.05 * hs), "skin_dark", bottom=True)
    b.poly([(-0.045 * hs, -0.111 * hs, hz + 0.05 * hs), (0.045 * hs, -0.111 * hs, hz + 0.05 * hs),
            (0.04 * hs, -0.111 * hs, hz + 0.075 * hs), (-0.04 * hs, -0.111 * hs, hz + 0.075 * hs)], "blood")
    if k.get("sac"):
        b.bone = "Head"
        b.sphere((0, -0.06, hz - 0.04), 0.08, "spit", rings=3, segs=6, squash=0.8)
    # arms: sleeve part over the upper arm, bare torn forearm, clawed hands
    for side in ("L", "R"):
        sgn = 1 if side == "L" else -1
        sleeve = k["shirt"] if k["sleeves"] > 0 else skin
        limb(b, "Shoulder_" + side, 0.06 * w * arms, 0.05 * w * arms, sleeve)
        if 0 < k["sleeves"] < 1.0:
            # ragged short sleeve over the bare arm
            b.bone = "Shoulder_" + side
            c = bone_point("Shoulder_" + side, 0.55)
            for i in range(5):
                a = 2 * math.pi * i / 5
                r = 0.066 * w * arms
                p0 = Vector((c.x + r * math.cos(a), c.y + r * math.sin(a), c.z + 0.04))
                p1 = Vector((c.x + r * math.cos(a + 1.2566), c.y + r * math.sin(a + 1.2566), c.z + 0.04))
                tip = (p0 + p1) / 2 + Vector((0, 0, -0.05 - 0.03 * (i % 2)))
                n_out = ((p0 + p1) / 2 - Vector((c.x, c.y, c.z + 0.04)))
                tri = [p0, p1, tip]
                if (p1 - p0).cross(tip - p0).dot(n_out) < 0:
                    tri = tri[::-1]
                b.poly(tri, k["shirt"])
                b.poly(tri[::-1], k["shirt"])
        if k["sleeves"] >= 1.0:
            limb(b, "Elbow_" + side, 0.05 * w * arms, 0.042 * w * arms, k["shirt"], n=7, t1=0.55)
            limb(b, "Elbow_" + side, 0.043 * w * arms, 0.035 * w * arms, skin, n=6, t0=0.5, t1=0.85)
        else:
            limb(b, "Elbow_" + side, 0.048 * w * arms, 0.036 * w * arms, skin, n=6, t1=0.85)
        b.bone = "Elbow_" + side
        hp = bone_point("Elbow_" + side, 0.95)
        b.cbox((hp.x, hp.y, hp.z), (0.05 * arms, 0.09 * arms, 0.11 * arms), skin, bottom=True)
        for f in range(3):
            fx = hp.x + sgn * 0.0 + (f - 1) * 0.018 * arms
            b.cylinder((fx, hp.y - 0.03, hp.z - 0.05 * arms), 0.01 * arms, 0.06 * arms, "skin_dark", n=3,
                       radius_top=0.002, axis=(0, -0.4, -1))
        # thigh and shin, shoe
        limb(b, "UpperLeg_" + side, 0.085 * w, 0.065 * w, k["pants"])
        if k.get("shorts"):
            limb(b, "LowerLeg_" + side, 0.055 * w, 0.045 * w, skin, n=6, t1=0.9)
        else:
            limb(b, "LowerLeg_" + side, 0.065 * w, 0.055 * w, k["pants"], n=7, t1=0.7)
            # ragged trouser end and a bare ankle
            limb(b, "LowerLeg_" + side, 0.045 * w, 0.042 * w, skin, n=5, t0=0.68, t1=0.92)
        # a rip in the trousers shows the knee
        b.bone = "UpperLeg_" + side
        kp = bone_point("UpperLeg_" + side, 0.92)
        b.poly([(kp.x - 0.03, -0.072 * w, kp.z - 0.03), (kp.x + 0.03, -0.072 * w, kp.z - 0.02),
                (kp.x, -0.074 * w, kp.z + 0.05)], skin)
        if k.get("spikes"):
            for t in (0.3, 0.6):
                p = bone_point("Elbow_" + side, t)
                b.bone = "Elbow_" + side
                b.cylinder((p.x, p.y + 0.03, p.z), 0.025, 0.1, "bark", n=4, radius_top=0.0, axis=(sgn * 0.5, 1, 0.3))
        b.bone = "LowerLeg_" + side
        fp = bone_point("LowerLeg_" + side, 1.0)
        b.box((fp.x - 0.055 * w, fp.y - 0.17, 0.0), (fp.x + 0.055 * w, fp.y + 0.06, 0.09), "shoe", bottom=True)
    return b


# --- clips ----------------------------------------------------------------------------------------

def ready(extra=None):
    """The hunched idle every clip leaves from and returns to."""
    p = {"Spine": (0.45, 0, 0), "Head": (-0.35, 0, 0.15), "Shoulder_L": (-1.2, -0.1, 0),
         "Shoulder_R": (-1.05, 0.1, 0), "Elbow_L": (-0.35, 0, 0), "Elbow_R": (-0.5, 0, 0),
         "UpperLeg_L": (-0.1, 0, 0), "UpperLeg_R": (-0.05, 0, 0), "LowerLeg_L": (0.2, 0, 0),
         "LowerLeg_R": (0.15, 0, 0), "Hips": (0.05, 0, 0), "@Hips": (0, 0, -0.03)}
    p.update(extra or {})
    return p


def gait(T, stride, knee, spine, arms, bob, sway, lurch, flail, arm_up):
    keys = []
    n = 8
    for i in range(n + 1):
        t = T * i / n
        ph = 2 * math.pi * i / n
        s = math.sin(ph)
        c = math.cos(ph)
        keys.append((t, {
            "UpperLeg_L": (-stride * s - 0.1, 0, 0), "UpperLeg_R": (stride * s - 0.1, 0, 0),
            "LowerLeg_L": (knee * max(0.0, -c) + 0.15, 0, 0), "LowerLeg_R": (knee * max(0.0, c) + 0.15, 0, 0),
            "Hips": (0.05, 0, sway * s), "@Hips": (lurch * s, 0, -0.03 + bob * abs(c)),
            "Spine": (spine, lurch * 2 * s, -sway * s * 0.8),
            "Head": (-spine * 0.6, 0.1 * s, 0.2 + 0.1 * c),
            "Shoulder_L": (-arm_up + flail * s, -0.15, 0), "Shoulder_R": (-arm_up - flail * c, 0.15, 0),
            "Elbow_L": (-arms, 0, 0), "Elbow_R": (-arms - 0.1, 0, 0),
        }))
    return keys


def make_clips(rig):
    acts = {}
    acts["Spawn"] = kit.clip(rig, "Spawn", [
        (0.0, ready({"@Root": (0, 0.2, -1.9), "Spine": (0.7, 0, 0), "Shoulder_L": (-2.8, -0.2, 0),
                     "Shoulder_R": (-2.9, 0.2, 0), "Elbow_L": (-0.2, 0, 0), "Elbow_R": (-0.2, 0, 0)})),
        (0.5, ready({"@Root": (0, 0.15, -1.3), "Spine": (0.6, 0.2, 0), "Shoulder_L": (-2.6, -0.3, 0),
                     "Shoulder_R": (-1.8, 0.3, 0), "Elbow_L": (-0.4, 0, 0), "Elbow_R": (-0.9, 0, 0)})),
        (1.1, ready({"@Root": (0, 0.1, -0.6), "Spine": (0.9, -0.2, 0), "Shoulder_L": (-1.2, -0.4, 0),
                     "Shoulder_R": (-2.2, 0.3, 0), "UpperLeg_L": (-0.9, 0, 0), "LowerLeg_L": (1.2, 0, 0)})),
        (1.6, ready({"@Root": (0, 0.0, -0.1), "Spine": (0.8, 0.1, 0), "UpperLeg_L": (-0.6, 0, 0),
                     "LowerLeg_L": (0.9, 0, 0), "UpperLeg_R": (-0.3, 0, 0), "LowerLeg_R": (0.6, 0, 0)})),
        (2.0, ready({"@Root": (0, 0, 0)})),
    ])
    acts["Walk"] = kit.clip(rig, "Walk", gait(1.3, 0.38, 0.55, 0.5, 0.3, 0.035, 0.12, 0.03, 0.18, 1.2),
                            cyclic=True)
    acts["Chase"] = kit.clip(rig, "Chase", gait(0.7, 0.75, 1.2, 0.7, 0.2, 0.07, 0.08, 0.02, 0.35, 1.5),
                             cyclic=True)
    acts["Attack"] = kit.clip(rig, "Attack", [
        (0.0, ready()),
        (0.35, ready({"Spine": (0.05, 0, 0.2), "Shoulder_L": (-2.7, -0.3, 0), "Shoulder_R": (-2.5, 0.3, 0),
                      "Elbow_L": (-0.6, 0, 0), "Elbow_R": (-0.6, 0, 0), "Head": (-0.5, 0, 0)})),
        (0.55, ready({"Spine": (0.85, 0, -0.2), "Shoulder_L": (-0.5, 0.2, 0), "Shoulder_R": (-0.7, -0.2, 0),
                      "Elbow_L": (-0.2, 0, 0), "Elbow_R": (-0.2, 0, 0), "UpperLeg_L": (-0.5, 0, 0),
                      "LowerLeg_L": (0.5, 0, 0), "@Hips": (0, -0.1, -0.08)})),
        (0.8, ready({"Spine": (0.6, 0, 0), "Shoulder_L": (-0.6, 0, 0), "Shoulder_R": (-0.6, 0, 0)})),
        (1.0, ready()),
    ])
    acts["Hit"] = kit.clip(rig, "Hit", [
        (0.0, ready()),
        (0.1, ready({"Spine": (-0.25, 0.15, 0.3), "Head": (-0.6, 0.3, 0), "Shoulder_L": (-0.4, -0.7, 0),
                     "Shoulder_R": (-0.3, 0.6, 0), "@Hips": (0, 0.08, -0.03)})),
        (0.25, ready({"Spine": (0.0, 0.05, 0.1), "Head": (-0.3, 0.1, 0)})),
        (0.5, ready()),
    ])
    acts["Death"] = kit.clip(rig, "Death", [
        (0.0, ready()),
        (0.35, ready({"Spine": (0.9, 0, 0), "Head": (0.3, 0, 0), "UpperLeg_L": (-0.7, 0, 0),
                      "LowerLeg_L": (1.3, 0, 0), "UpperLeg_R": (-0.6, 0, 0), "LowerLeg_R": (1.2, 0, 0),
                      "@Hips": (0, 0.1, -0.3), "Shoulder_L": (-0.3, 0, 0), "Shoulder_R": (-0.3, 0, 0)})),
        (0.8, ready({"Root": (-0.9, 0, 0.2), "Spine": (0.3, 0, 0), "Head": (-0.3, 0, 0),
                     "UpperLeg_L": (-0.9, 0, 0), "LowerLeg_L": (1.0, 0, 0), "UpperLeg_R": (-0.5, 0, 0),
                     "LowerLeg_R": (0.8, 0, 0), "@Hips": (0, 0.2, -0.35), "Shoulder_L": (-2.2, -0.6, 0),
                     "Shoulder_R": (-2.0, 0.7, 0)})),
        (1.15, ready({"Root": (-1.5, 0, 0.25), "@Root": (0, 0.3, 0.12), "Spine": (-0.1, 0, 0),
                      "Head": (-0.2, 0.4, 0), "UpperLeg_L": (-0.3, 0, 0.2), "LowerLeg_L": (0.4, 0, 0),
                      "UpperLeg_R": (-0.2, 0, -0.2), "LowerLeg_R": (0.3, 0, 0), "@Hips": (0, 0.25, -0.3),
                      "Shoulder_L": (-2.6, -1.0, 0), "Shoulder_R": (-2.4, 1.1, 0), "Elbow_L": (-0.2, 0, 0),
                      "Elbow_R": (-0.2, 0, 0)})),
        (1.6, ready({"Root": (-1.52, 0, 0.25), "@Root": (0, 0.3, 0.1), "Spine": (-0.05, 0, 0),
                     "Head": (-0.1, 0.6, 0), "UpperLeg_L": (-0.2, 0, 0.25), "LowerLeg_L": (0.3, 0, 0),
                     "UpperLeg_R": (-0.1, 0, -0.2), "LowerLeg_R": (0.2, 0, 0), "@Hips": (0, 0.25, -0.3),
                     "Shoulder_L": (-2.7, -1.2, 0), "Shoulder_R": (-2.5, 1.2, 0), "Elbow_L": (-0.1, 0, 0),
                     "Elbow_R": (-0.3, 0, 0)})),
    ])
    return acts


def hitboxes(rig):
    out = []
    for name in HITTABLE:
        bone = rig.data.bones[name]
        e = kit.empty("Hitbox_" + name, (0, 0, 0), {"hittable": name, "tag": "Enemy",
                                                    "radius": HIT_RADIUS[name], "length": round(bone.length, 3)},
                      display='SPHERE', size=HIT_RADIUS[name])
        e.parent = rig
        e.parent_type = 'BONE'
        e.parent_bone = name
        # bone parenting puts the child at the tail; move it back to the bone's middle
        e.location = (0, -bone.length / 2, 0)
        out.append(e)
    return out


def build(kind):
    kit.reset()
    k = KINDS[kind]
    rig = kit.armature("Skeleton", BONES)
    b = body(kind)
    mesh = kit.skin(b, b.face_bones, "Body", rig)
    print(kind, "triangles", b.triangles())
    kit.bake_light([mesh], ao_rays=10, ao_dist=0.35, sun=False, ambient=Vector((1.0, 0.97, 0.92)),
                   bounce=Vector((0.5, 0.35, 0.25)), exposure=1.05)
    acts = make_clips(rig)
    boxes = hitboxes(rig)
    aim_bone = {"zombie_3": "Head", "zombie_4": "Elbow_R"}.get(kind, "Spine")
    aim = kit.empty("aim", (0, 0, 0), {"socket": "aim"})
    aim.parent = rig
    aim.parent_type = 'BONE'
    aim.parent_bone = aim_bone
    aim.location = (0, 0.0, -0.1) if aim_bone == "Head" else (0, 0, 0)
    root = kit.empty(kind, (0, 0, 0), {"enemy": kind, "kind": k["name"]})
    rig.parent = root
    s = k.get("scale", 1.0)
    rig.scale = (s, s, s)
    return root, rig, mesh, boxes + [aim], acts


def export(kind):
    root, rig, mesh, extras, acts = build(kind)
    kit.export_glb(os.path.join(kit.ASSETS, "models", "enemies", kind + ".glb"), [root, rig, mesh] + extras,
                   animations=True)
    return root, rig, mesh, acts


def projectiles():
    kit.reset()
    b = kit.Builder()
    b.sphere((0, 0, 0), 0.12, "spit", rings=4, segs=8, glow=True)
    b.sphere((0.07, 0.05, 0.03), 0.06, "spit", rings=3, segs=6, glow=True)
    b.sphere((-0.05, -0.07, -0.02), 0.05, "skin_dark", rings=3, segs=6)
    o = b.to_object("spit")
    o["projectile"] = "spit"
    kit.export_glb(os.path.join(kit.ASSETS, "models", "enemies", "spit.glb"), [o])
    kit.reset()
    b = kit.Builder()
    rnd = random.Random(4)
    b.sphere((0, 0, 0), 0.2, "rock", rings=4, segs=6)
    for i, v in enumerate(b.verts):
        b.verts[i] = v * rnd.uniform(0.8, 1.15)
    o = b.to_object("rock", weld=True)
    kit.bake_light([o], ao_rays=0, sun=False, ambient=Vector((1.0, 0.97, 0.92)), bounce=Vector((0.4, 0.3, 0.2)))
    o["projectile"] = "rock"
    kit.export_glb(os.path.join(kit.ASSETS, "models", "enemies", "rock.glb"), [o])


def preview(kind, out_dir):
    """Renders the kind in each clip at telling frames."""
    root, rig, mesh, acts = export(kind)
    kit.preview_materials(fog_start=40, fog_end=120)
    kit.world_sky()
    g = kit.Builder()
    g.poly([(-4, -4, 0), (4, -4, 0), (4, 4, 0), (-4, 4, 0)], "pavement")
    kit.bake_light([g.to_object("floor")], ao_rays=0, sun=False, ambient=Vector((0.8, 0.75, 0.7)))
    shots = [("Spawn", 0.9), ("Walk", 0.3), ("Chase", 0.2), ("Attack", 0.4), ("Hit", 0.1), ("Death", 1.6)]
    if os.environ.get("ZOMBIE_SHOTS"):
        shots = [(n.split("@")[0], float(n.split("@")[1])) for n in os.environ["ZOMBIE_SHOTS"].split(",")]
    s = KINDS[kind].get("scale", 1.0)
    paths = []
    for name, t in shots:
        kit.pose_at(rig, acts[name], 1 + round(t * 30))
        dist = 2.6 * s if name != "Death" else 3.2 * s
        paths.append(kit.render(os.path.join(out_dir, "%s_%s_%d.png" % (kind, name, round(t * 100))),
                                (-dist * 0.8, -dist * 0.7, 1.3 * s), (0, 0, 0.85 * s * (0.4 if name == "Death" else 1)),
                                lens=40, size=(360, 420)))
    kit.clear_pose(rig)
    return paths


if __name__ == "__main__":
    argv = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    out = argv[0] if argv else None
    kinds = argv[1:] or list(KINDS)
    for kind in kinds:
        if out:
            preview(kind, out)
        else:
            export(kind)
    projectiles()
