"""Mission elements: package, drop zone, nest, bomb, bomb kit, computer and its ring.

All glow amber so that a player finds them from across a street: lit straps, beacons and rings.
The computer ring has radius 1 m; the game scales it to the hack range. The nest is also the enemy
model "nest_1".
"""
import math
import os
import random
import shutil
import sys

sys.path.insert(0, os.path.dirname(__file__))
import bpy  # noqa: E402
from mathutils import Vector  # noqa: E402

import kit  # noqa: E402

OUT = os.path.join(kit.ASSETS, "models", "elements")
NEUTRAL = dict(sun=False, ambient=Vector((1.0, 0.96, 0.9)), bounce=Vector((0.45, 0.32, 0.22)))


def ring(b, r0, r1, z, colour, n=32, glow=True, segments=None):
    for i in range(n):
        if segments and (i % segments) == segments - 1:
            continue
        a0, a1 = 2 * math.pi * i / n, 2 * math.pi * (i + 1) / n
        p = [(r0 * math.cos(a0), r0 * math.sin(a0), z), (r1 * math.cos(a0), r1 * math.sin(a0), z),
             (r1 * math.cos(a1), r1 * math.sin(a1), z), (r0 * math.cos(a1), r0 * math.sin(a1), z)]
        b.poly(p[::-1] if r1 < r0 else p, colour, glow)


def beacon(b, pos, h=0.12):
    x, y, z = pos
    b.cylinder((x, y, z), 0.05, 0.03, "metal_dark", n=8)
    b.cylinder((x, y, z + 0.03), 0.04, h, "amber_glow", n=8, radius_top=0.03, glow=True)


def package():
    b = kit.Builder()
    b.cbox((0, 0, 0.22), (0.7, 0.5, 0.44), "crate", bottom=True)
    for x in (-0.22, 0.22):
        b.cbox((x, 0, 0.22), (0.07, 0.52, 0.46), "amber_glow", glow=True)
    b.cbox((0, 0, 0.445), (0.5, 0.3, 0.01), "sign_white")
    b.cbox((0, 0, 0.452), (0.26, 0.07, 0.01), "danger")
    b.cbox((0, 0, 0.452), (0.07, 0.2, 0.012), "danger")
    beacon(b, (0.28, 0.18, 0.44))
    return b, {"element": "Package"}


def drop_zone():
    b = kit.Builder()
    ring(b, 2.6, 3.0, 0.02, "amber_glow", segments=4)
    ring(b, 0.9, 1.1, 0.02, "amber_glow", n=24)
    for a in range(4):
        ang = math.pi / 4 + a * math.pi / 2
        x, y = 2.8 * math.cos(ang), 2.8 * math.sin(ang)
        b.cylinder((x, y, 0), 0.06, 1.2, "metal_dark", n=6)
        b.cylinder((x, y, 1.2), 0.09, 0.25, "amber_glow", n=6, glow=True)
        # arrows pointing in
        d = Vector((-math.cos(ang), -math.sin(ang), 0))
        s = Vector((-d.y, d.x, 0))
        c = Vector((x, y, 0.021)) + d * 0.7
        b.poly([c + s * 0.35, c - s * 0.35, c + d * 0.5][::-1] if s.cross(d).z < 0 else
               [c - s * 0.35, c + s * 0.35, c + d * 0.5], "amber", glow=True)
    return b, {"element": "DeployPackagePlace", "radius": 3.0}


def nest():
    b = kit.Builder()
    rnd = random.Random(11)
    b.sphere((0, 0, 0.35), 1.1, "nest", rings=5, segs=10, squash=0.55)
    for i in range(9):
        a = rnd.uniform(0, 2 * math.pi)
        r = rnd.uniform(0.4, 1.0)
        b.sphere((r * math.cos(a), r * math.sin(a), 0.45 + rnd.uniform(0, 0.3)), rnd.uniform(0.25, 0.4),
                 "nest_flesh" if i % 2 else "blood", rings=4, segs=7, squash=0.8)
    for i in range(7):
        a = 2 * math.pi * i / 7 + rnd.uniform(-0.2, 0.2)
        r = rnd.uniform(0.5, 0.85)
        b.sphere((r * math.cos(a), r * math.sin(a), 0.7 + rnd.uniform(0, 0.25)), rnd.uniform(0.12, 0.18),
                 "amber_glow", rings=3, segs=6, glow=True)
    for i in range(8):
        a = 2 * math.pi * i / 8
        d = (math.cos(a), math.sin(a), rnd.uniform(0.5, 1.5))
        b.cylinder((0.6 * math.cos(a), 0.6 * math.sin(a), 0.6), 0.07, rnd.uniform(0.6, 1.0), "bark", n=4,
                   radius_top=0.0, axis=d, cap=False)
    b.sphere((0, 0, 1.05), 0.28, "amber_glow", rings=4, segs=8, glow=True)
    return b, {"element": "Nest", "enemy": "nest_1", "tag": "Enemy", "hittable": "Hips", "radius": 1.1}


def bomb():
    b = kit.Builder()
    for x in (-0.22, 0.0, 0.22):
        b.cylinder((x, 0, 0), 0.11, 0.7, "cloth_red", n=8, top="metal_dark")
    b.cbox((0, 0, 0.2), (0.7, 0.26, 0.06), "gun_black")
    b.cbox((0, 0, 0.55), (0.7, 0.26, 0.06), "gun_black")
    b.cbox((0, -0.16, 0.42), (0.32, 0.08, 0.2), "gun_grey")
    b.cbox((0, -0.205, 0.44), (0.24, 0.01, 0.09), "danger", glow=True)
    for k, c in enumerate(("amber", "sign_teal", "danger")):
        b.cylinder((-0.12 + k * 0.12, -0.17, 0.52), 0.006, 0.25, c, n=3, axis=(0.1 * (k - 1), -0.3, 1))
    b.cbox((0, 0, 0.38), (0.74, 0.3, 0.05), "amber_glow", glow=True)
    beacon(b, (0.22, 0, 0.7))
    return b, {"element": "Bomb"}


def bomb_kit():
    b = kit.Builder()
    b.cbox((0, 0, 0.17), (0.6, 0.4, 0.34), "military", bottom=True)
    b.cbox((0, 0, 0.345), (0.62, 0.42, 0.02), "gun_black")
    for x in (-0.2, 0.2):
        b.cbox((x, 0, 0.17), (0.05, 0.42, 0.35), "amber_glow", glow=True)
    b.cbox((0, 0, 0.4), (0.22, 0.04, 0.03), "gun_black")
    b.cbox((-0.1, 0, 0.375), (0.03, 0.04, 0.05), "gun_black")
    b.cbox((0.1, 0, 0.375), (0.03, 0.04, 0.05), "gun_black")
    b.cbox((0, -0.201, 0.2), (0.2, 0.01, 0.12), "hazard")
    b.cbox((0, -0.203, 0.2), (0.08, 0.01, 0.08), "gun_black")
    return b, {"element": "BombKit"}


def computer():
    b = kit.Builder()
    b.cbox((0, 0, 0.4), (0.9, 0.6, 0.8), "crate", bottom=True)
    b.cbox((0, 0, 0.81), (0.6, 0.42, 0.03), "gun_grey")                 # laptop base
    b.cbox((0, 0.0, 0.83), (0.5, 0.3, 0.01), "gun_black")
    b.cbox((0, 0.21, 1.0), (0.6, 0.03, 0.38), "gun_grey")               # lid
    b.poly([(0.27, 0.194, 0.83), (-0.27, 0.194, 0.83), (-0.27, 0.194, 1.17), (0.27, 0.194, 1.17)][::-1],
           "screen", glow=True)
    b.cbox((0.6, 0.1, 0.25), (0.3, 0.3, 0.5), "metal_dark")             # battery box
    b.cylinder((0.6, 0.1, 0.5), 0.012, 0.9, "metal", n=4)                # antenna
    b.sphere((0.6, 0.1, 1.42), 0.05, "amber_glow", glow=True, rings=3, segs=6)
    b.cbox((0, -0.301, 0.4), (0.9, 0.01, 0.08), "amber_glow", glow=True)
    beacon(b, (-0.35, -0.2, 0.8))
    return b, {"element": "Computer"}


def computer_ring():
    b = kit.Builder()
    ring(b, 0.93, 1.0, 0.03, "amber_glow", n=48)
    ring(b, 0.7, 0.74, 0.03, "amber", n=48, segments=3)
    return b, {"element": "ComputerRing", "radius": 1.0}


ELEMENTS = {"package": package, "drop_zone": drop_zone, "nest": nest, "bomb": bomb, "kit": bomb_kit,
            "computer": computer, "computer_ring": computer_ring}


def build(name):
    kit.reset()
    b, extras = ELEMENTS[name]()
    o = b.to_object(name)
    kit.bake_light([o], ao_rays=8, ao_dist=0.4, **NEUTRAL)
    for k, v in extras.items():
        o[k] = v
    return o


def export_all(preview_dir=None):
    os.makedirs(OUT, exist_ok=True)
    for name in ELEMENTS:
        o = build(name)
        path = os.path.join(OUT, name + ".glb")
        kit.export_glb(path, [o])
        if name == "nest":
            shutil.copyfile(path, os.path.join(kit.ASSETS, "models", "enemies", "nest_1.glb"))
        if preview_dir:
            kit.preview_materials(fog_start=60, fog_end=200)
            kit.world_sky()
            g = kit.Builder()
            g.poly([(-6, -6, 0), (6, -6, 0), (6, 6, 0), (-6, 6, 0)], "asphalt")
            kit.bake_light([g.to_object("floor")], ao_rays=0, sun=False, ambient=Vector((0.8, 0.75, 0.7)))
            size = {"drop_zone": 7.0, "nest": 3.5, "computer_ring": 2.6, "computer": 2.4}.get(name, 1.4)
            kit.render(os.path.join(preview_dir, "el_%s.png" % name), (-size * 0.9, -size * 1.2, size * 0.8),
                       (0, 0, size * 0.12), lens=35, size=(400, 300))


if __name__ == "__main__":
    argv = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    export_all(argv[0] if argv else None)
