"""First-person weapons held in gloved hands, one file per weapon id (1..6), plus knife, grenade and casing.

The rig's origin is the eye; Blender +Y is the view direction (glTF -Z), Z is up. Bones: Root,
Weapon (the grip; the gun hangs on it), Slide, Magazine, Pump, Bolt (moving parts), Hand_R and
Hand_L (wrists, children of Weapon), the arm chains UpperArm_*/LowerArm_* solved onto the hands,
Knife (in the left hand) and Grenade (in the left hand), both scaled to nothing outside their clips.
Empties "muzzle", "ejection" and "sight" hang on the Weapon bone; in the Aim clip the sight sits on
the view axis. One NLA track per clip; names match the arms animator's states.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import bpy  # noqa: E402
from mathutils import Matrix, Vector  # noqa: E402

import kit  # noqa: E402

GRIP = Vector((0.13, 0.47, -0.17))     # where the right hand holds the gun, seen from the eye
SHOULDER_R = Vector((0.2, -0.02, -0.33))
SHOULDER_L = Vector((-0.2, 0.0, -0.3))


# --- gun models (weapon space: origin at the grip, +Y along the barrel) ----------------------------

def part(b, bone, fn, *args, **kw):
    b.bone = bone
    fn(*args, **kw)


def barrel(b, y0, y1, r, colour, z=0.0, n=8, bone="Weapon"):
    b.bone = bone
    b.cylinder((0, y0, z), r, y1 - y0, colour, n=n, axis=(0, 1, 0), top="gun_black")


def sights(b, y_rear, y_front, z, colour="gun_black", bone="Weapon"):
    b.bone = bone
    b.cbox((0, y_rear, z + 0.008), (0.024, 0.012, 0.016), colour)
    b.cbox((-0.008, y_rear, z + 0.02), (0.006, 0.012, 0.01), colour)
    b.cbox((0.008, y_rear, z + 0.02), (0.006, 0.012, 0.01), colour)
    b.cbox((0, y_front, z + 0.012), (0.005, 0.01, 0.022), colour)
    b.cbox((0, y_front, z + 0.026), (0.004, 0.004, 0.004), "sign_white", glow=True)


def pistol(b):
    b.bone = "Weapon"
    # frame, grip, trigger guard
    b.cbox((0, 0.07, 0.035), (0.03, 0.17, 0.025), "gun_grey")
    m = Matrix.Translation((0, -0.005, -0.035)) @ Matrix.Rotation(-0.25, 4, 'X')
    b.oriented_box(m, (0.03, 0.05, 0.12), "gun_black")
    b.cbox((0, 0.045, 0.005), (0.008, 0.05, 0.006), "gun_black")
    b.cbox((0, 0.07, 0.02), (0.008, 0.006, 0.03), "gun_black")
    b.bone = "Magazine"
    m = Matrix.Translation((0, -0.012, -0.092)) @ Matrix.Rotation(-0.25, 4, 'X')
    b.oriented_box(m, (0.026, 0.04, 0.02), "gun_black")
    b.bone = "Slide"
    b.cbox((0, 0.06, 0.066), (0.032, 0.2, 0.036), "gun_black")
    for k in range(5):
        b.cbox((0, -0.025 + k * 0.008, 0.066), (0.034, 0.003, 0.03), "gun_grey")
    b.cbox((0.0165, 0.085, 0.07), (0.002, 0.05, 0.014), "gun_steel")
    sights(b, -0.03, 0.15, 0.084, bone="Slide")
    return dict(muzzle=(0, 0.165, 0.062), ejection=(0.02, 0.07, 0.08), sight=(0, -0.03, 0.108),
                fore=(-0.012, 0.0, -0.05), length=0.2, slide=(0, -0.05, 0))


def smg(b):
    b.bone = "Weapon"
    b.cbox((0, 0.08, 0.05), (0.045, 0.26, 0.07), "gun_black")
    b.cbox((0, 0.08, 0.09), (0.02, 0.2, 0.012), "gun_grey")
    m = Matrix.Translation((0, 0.0, -0.03)) @ Matrix.Rotation(-0.2, 4, 'X')
    b.oriented_box(m, (0.034, 0.045, 0.1), "gun_black")
    b.cbox((0, 0.035, 0.005), (0.01, 0.05, 0.006), "gun_black")
    barrel(b, 0.21, 0.36, 0.02, "gun_grey", z=0.055)
    for k in range(4):                                          # vents in the shroud
        b.cbox((0.0195, 0.235 + k * 0.03, 0.058), (0.004, 0.014, 0.012), "gun_black")
        b.cbox((-0.0195, 0.235 + k * 0.03, 0.058), (0.004, 0.014, 0.012), "gun_black")
    b.cbox((0.0228, 0.1, 0.062), (0.002, 0.05, 0.02), "gun_steel")   # ejection port
    b.cbox((0, 0.05, 0.02), (0.008, 0.006, 0.03), "gun_black")       # trigger guard
    b.cbox((0, 0.25, 0.0), (0.03, 0.04, 0.07), "gun_black")   # front grip
    # folding stock
    b.cbox((0.018, -0.14, 0.05), (0.008, 0.2, 0.012), "gun_steel")
    b.cbox((-0.018, -0.14, 0.05), (0.008, 0.2, 0.012), "gun_steel")
    b.cbox((0, -0.24, 0.03), (0.045, 0.012, 0.06), "gun_black")
    b.bone = "Magazine"
    m = Matrix.Translation((0, 0.12, -0.045)) @ Matrix.Rotation(0.15, 4, 'X')
    b.oriented_box(m, (0.025, 0.035, 0.14), "gun_grey")
    b.bone = "Slide"
    b.cbox((-0.026, 0.12, 0.065), (0.008, 0.02, 0.012), "gun_steel")
    sights(b, -0.0, 0.19, 0.096, bone="Weapon")
    return dict(muzzle=(0, 0.37, 0.055), ejection=(0.025, 0.1, 0.07), sight=(0, -0.0, 0.12),
                fore=(0, 0.25, -0.03), length=0.5, slide=(0, -0.04, 0))


def shotgun(b):
    b.bone = "Weapon"
    b.cbox((0, 0.06, 0.045), (0.045, 0.22, 0.07), "gun_black")
    barrel(b, 0.17, 0.75, 0.017, "gun_steel", z=0.06)
    barrel(b, 0.17, 0.68, 0.014, "gun_black", z=0.028)
    m = Matrix.Translation((0, -0.02, -0.03)) @ Matrix.Rotation(-0.35, 4, 'X')
    b.oriented_box(m, (0.036, 0.05, 0.09), "gun_wood")
    b.cbox((0, 0.035, 0.005), (0.01, 0.05, 0.006), "gun_black")
    # stock
    m = Matrix.Translation((0, -0.14, -0.005)) @ Matrix.Rotation(0.12, 4, 'X')
    b.oriented_box(m, (0.04, 0.2, 0.07), "gun_wood")
    b.cbox((0, -0.245, -0.02), (0.042, 0.02, 0.1), "gun_black")
    b.cbox((0, 0.745, 0.083), (0.006, 0.006, 0.006), "brass")
    b.bone = "Pump"
    b.cylinder((0, 0.32, 0.028), 0.026, 0.18, "gun_wood", n=8, axis=(0, 1, 0))
    for k in range(5):
        b.cylinder((0, 0.34 + k * 0.03, 0.028), 0.028, 0.008, "wood_dark", n=8, axis=(0, 1, 0), cap=False)
    b.bone = "Magazine"  # the shell held in the left hand while loading
    b.cylinder((0, 0, 0), 0.011, 0.06, "shell_red", n=6, axis=(0, 1, 0))
    b.cylinder((0, -0.012, 0), 0.012, 0.012, "brass", n=6, axis=(0, 1, 0))
    return dict(muzzle=(0, 0.76, 0.06), ejection=(0.025, 0.07, 0.06), sight=(0, 0.05, 0.085),
                fore=(0, 0.4, 0.0), length=1.0, pump=(0, -0.09, 0), shell=(-0.05, 0.18, -0.02))


def assault_rifle(b):
    b.bone = "Weapon"
    b.cbox((0, 0.07, 0.05), (0.044, 0.24, 0.07), "gun_black")
    b.cbox((0, 0.07, 0.093), (0.026, 0.24, 0.016), "gun_grey")          # rail
    for k in range(8):
        b.cbox((0, -0.03 + k * 0.028, 0.103), (0.03, 0.01, 0.006), "gun_black")
    b.cbox((0, 0.33, 0.055), (0.05, 0.28, 0.055), "gun_olive")           # handguard
    barrel(b, 0.47, 0.62, 0.012, "gun_black", z=0.055)
    b.cylinder((0, 0.6, 0.055), 0.018, 0.05, "gun_black", n=6, axis=(0, 1, 0))
    m = Matrix.Translation((0, -0.005, -0.03)) @ Matrix.Rotation(-0.3, 4, 'X')
    b.oriented_box(m, (0.032, 0.045, 0.1), "gun_black")
    b.cbox((0, 0.035, 0.005), (0.01, 0.05, 0.006), "gun_black")
    b.cbox((0, -0.1, 0.045), (0.03, 0.12, 0.03), "gun_black")           # buffer tube
    b.cbox((0, -0.17, 0.02), (0.04, 0.1, 0.08), "gun_olive")            # stock
    b.cbox((0, 0.45, 0.1), (0.006, 0.012, 0.04), "gun_black")           # front post
    b.bone = "Magazine"
    for k in range(3):
        m = Matrix.Translation((0, 0.12 + k * 0.012, -0.01 - k * 0.045)) @ Matrix.Rotation(0.12 + k * 0.12, 4, 'X')
        b.oriented_box(m, (0.026, 0.055, 0.05), "gun_grey" if k != 2 else "gun_black")
    b.bone = "Slide"
    b.cbox((0, -0.02, 0.09), (0.04, 0.02, 0.012), "gun_grey")           # charging handle
    sights(b, 0.0, 0.45, 0.105, bone="Weapon")
    return dict(muzzle=(0, 0.64, 0.055), ejection=(0.025, 0.09, 0.06), sight=(0, 0.0, 0.13),
                fore=(0, 0.32, 0.02), length=0.9, slide=(0, -0.05, 0))


def bolt_rifle(b):
    b.bone = "Weapon"
    b.cbox((0, 0.2, 0.035), (0.045, 0.62, 0.06), "gun_wood")             # stock fore
    m = Matrix.Translation((0, -0.02, -0.02)) @ Matrix.Rotation(-0.3, 4, 'X')
    b.oriented_box(m, (0.04, 0.06, 0.08), "gun_wood")
    m = Matrix.Translation((0, -0.15, -0.005)) @ Matrix.Rotation(0.15, 4, 'X')
    b.oriented_box(m, (0.042, 0.2, 0.08), "gun_wood")
    b.cbox((0, -0.255, -0.025), (0.044, 0.02, 0.11), "gun_black")
    b.cbox((0, 0.07, 0.075), (0.03, 0.16, 0.03), "gun_steel")           # receiver
    barrel(b, 0.15, 0.86, 0.012, "gun_black", z=0.075)
    b.cbox((0, 0.035, 0.005), (0.01, 0.05, 0.006), "gun_black")
    # scope with rings
    b.cylinder((0, -0.02, 0.14), 0.02, 0.26, "gun_black", n=8, axis=(0, 1, 0))
    b.cylinder((0, -0.04, 0.14), 0.024, 0.06, "gun_black", n=8, axis=(0, 1, 0))
    b.cylinder((0, 0.2, 0.14), 0.028, 0.07, "gun_black", n=8, axis=(0, 1, 0))
    b.cylinder((0, 0.271, 0.14), 0.024, 0.001, "glass", n=8, axis=(0, 1, 0))
    for y in (0.02, 0.14):
        b.cbox((0, y, 0.105), (0.02, 0.015, 0.04), "gun_grey")
    b.cbox((0, 0.0, 0.165), (0.012, 0.02, 0.014), "gun_grey")
    b.bone = "Bolt"
    b.cylinder((0.015, 0.02, 0.075), 0.008, 0.07, "gun_steel", n=5, axis=(1, 0, -0.3))
    b.sphere((0.085, 0.02, 0.055), 0.014, "gun_steel", rings=3, segs=6)
    b.bone = "Magazine"
    b.cbox((0, 0.08, 0.0), (0.03, 0.06, 0.04), "gun_black")
    return dict(muzzle=(0, 0.87, 0.075), ejection=(0.025, 0.06, 0.09), sight=(0, -0.04, 0.14),
                fore=(0, 0.3, 0.0), length=1.1, bolt=(0, -0.07, 0))


def battle_rifle(b):
    b.bone = "Weapon"
    b.cbox((0, 0.08, 0.05), (0.048, 0.28, 0.075), "gun_black")
    b.cbox((0, 0.38, 0.05), (0.056, 0.32, 0.06), "gun_tan")             # handguard
    for k in range(6):
        b.cbox((0.029, 0.26 + k * 0.045, 0.05), (0.002, 0.025, 0.03), "gun_black")
        b.cbox((-0.029, 0.26 + k * 0.045, 0.05), (0.002, 0.025, 0.03), "gun_black")
    barrel(b, 0.54, 0.7, 0.013, "gun_black", z=0.055)
    b.cbox((0, 0.72, 0.055), (0.032, 0.05, 0.032), "gun_black")         # muzzle brake
    m = Matrix.Translation((0, -0.005, -0.035)) @ Matrix.Rotation(-0.3, 4, 'X')
    b.oriented_box(m, (0.034, 0.048, 0.1), "gun_black")
    b.cbox((0, 0.035, 0.0), (0.01, 0.05, 0.006), "gun_black")
    m = Matrix.Translation((0, -0.14, 0.03)) @ Matrix.Rotation(0.05, 4, 'X')
    b.oriented_box(m, (0.044, 0.18, 0.09), "gun_tan")
    b.cbox((0, -0.235, 0.025), (0.046, 0.02, 0.12), "gun_black")
    b.cbox((0, 0.05, 0.1), (0.03, 0.16, 0.025), "gun_grey")
    # red-dot sight
    b.cbox((0, 0.02, 0.125), (0.036, 0.07, 0.035), "gun_black")
    b.cbox((0, 0.055, 0.13), (0.03, 0.003, 0.028), "glass")
    b.cbox((0, 0.056, 0.133), (0.004, 0.001, 0.004), "sign_red", glow=True)
    b.bone = "Magazine"
    m = Matrix.Translation((0, 0.13, -0.04)) @ Matrix.Rotation(0.08, 4, 'X')
    b.oriented_box(m, (0.03, 0.065, 0.12), "gun_black")
    b.bone = "Slide"
    b.cbox((-0.03, 0.24, 0.07), (0.012, 0.02, 0.015), "gun_steel")
    return dict(muzzle=(0, 0.75, 0.055), ejection=(0.028, 0.1, 0.07), sight=(0, 0.0, 0.133),
                fore=(0, 0.36, 0.01), length=1.0, slide=(0, -0.06, 0))


WEAPONS = {
    1: ("pistol", pistol), 2: ("smg", smg), 3: ("shotgun", shotgun), 4: ("assault_rifle", assault_rifle),
    5: ("bolt_rifle", bolt_rifle), 6: ("battle_rifle", battle_rifle),
}


def knife_mesh(b, bone="Knife"):
    b.bone = bone
    b.cbox((0, 0.0, 0), (0.022, 0.1, 0.03), "gun_black")
    b.cbox((0, 0.055, 0), (0.05, 0.012, 0.014), "gun_steel")
    blade = [(0, 0.06, -0.014), (0, 0.2, -0.005), (0, 0.24, 0.012), (0, 0.06, 0.016)]
    for sx, order in ((0.003, 1), (-0.003, -1)):
        pts = [(sx, y, z) for _, y, z in blade]
        b.poly(pts if order < 0 else pts[::-1], "knife_blade")
    b.poly([(0.003, 0.06, 0.016), (-0.003, 0.06, 0.016), (-0.003, 0.24, 0.012), (0.003, 0.24, 0.012)],
           "gun_steel")


def grenade_mesh(b, bone="Grenade"):
    b.bone = bone
    b.sphere((0, 0, 0), 0.04, "grenade", rings=5, segs=8, squash=1.2)
    b.cylinder((0, 0, 0.045), 0.014, 0.025, "gun_steel", n=6)
    b.cbox((0.015, 0, 0.05), (0.012, 0.01, 0.05), "gun_steel")
    b.cylinder((-0.02, 0, 0.065), 0.012, 0.003, "brass", n=6, axis=(0, 1, 0), cap=False)


# --- arms ------------------------------------------------------------------------------------------

def arms_mesh(b, rig):
    """Sleeves and gloved hands following the arm bones."""
    def seg(bone, r0, r1, colour, t0=0.0, t1=1.0, n=7):
        db = rig.data.bones[bone]
        h, t = db.head_local, db.tail_local
        p0, p1 = h.lerp(t, t0), h.lerp(t, t1)
        b.bone = bone
        b.cylinder(p0, r0, (p1 - p0).length, colour, n=n, radius_top=r1, axis=p1 - p0)

    for side in ("R", "L"):
        seg("UpperArm_" + side, 0.05, 0.045, "sleeve", -0.1, 1.05)
        seg("LowerArm_" + side, 0.045, 0.04, "sleeve", 0.0, 0.7)
        seg("LowerArm_" + side, 0.044, 0.038, "cloth_green", 0.68, 0.8)     # cuff
        seg("LowerArm_" + side, 0.036, 0.033, "glove", 0.78, 1.02)
        hb = rig.data.bones["Hand_" + side]
        h, t = hb.head_local, hb.tail_local
        d = (t - h).normalized()
        b.bone = "Hand_" + side
        m = Matrix.Translation(h + d * 0.04) @ d.to_track_quat('Y', 'Z').to_matrix().to_4x4()
        b.oriented_box(m, (0.05, 0.08, 0.03), "glove")                      # palm
        for f in range(4):
            fm = m @ Matrix.Translation((0.0, 0.045, 0.018 - f * 0.012)) @ Matrix.Rotation(0.9, 4, 'Y')
            b.oriented_box(fm @ Matrix.Translation((0.018 * (1 if side == "R" else -1), 0, 0)),
                           (0.045, 0.016, 0.011), "glove" if f % 2 else "glove_tan")
        tm = m @ Matrix.Translation((-0.028 * (1 if side == "R" else -1), 0.02, 0.01)) @ Matrix.Rotation(
            0.5, 4, 'Z')
        b.oriented_box(tm, (0.016, 0.05, 0.016), "glove")


ARM = 0.33   # upper arm and forearm length, the same for every weapon so that any hand pose is reachable


def elbow_between(shoulder, wrist, bend):
    """Elbow of a two-bone arm of fixed lengths from shoulder to wrist, bent toward bend."""
    d = wrist - shoulder
    dist = d.length
    u = d.normalized()
    half = min(dist / 2, ARM * 0.999)
    h = math.sqrt(ARM * ARM - half * half)
    perp = (bend - u * bend.dot(u)).normalized()
    return shoulder + u * half + perp * h


def build(wid):
    kit.reset()
    name, fn = WEAPONS[wid]
    gb = kit.SkinBuilder()
    info = fn(gb)
    G = GRIP
    fore = G + Vector(info["fore"])
    bones = [
        ("Root", (0, 0, 0), (0, 0.1, 0), None),
        ("Weapon", tuple(G), tuple(G + Vector((0, 0.1, 0))), "Root"),
        ("Slide", tuple(G + Vector((0, 0, 0.06))), tuple(G + Vector((0, 0.08, 0.06))), "Weapon"),
        ("Pump", tuple(G + Vector((0, 0.3, 0.03))), tuple(G + Vector((0, 0.38, 0.03))), "Weapon"),
        ("Bolt", tuple(G + Vector((0.015, 0.02, 0.075))), tuple(G + Vector((0.015, 0.1, 0.075))), "Weapon"),
        ("Magazine", tuple(G + Vector((0, 0.1, -0.05))), tuple(G + Vector((0, 0.1, -0.12))), "Weapon"),
        ("Hand_R", tuple(G + Vector((0.015, -0.07, -0.05))), tuple(G + Vector((0.0, 0.02, -0.01))), "Weapon"),
        ("Hand_L", tuple(fore + Vector((-0.05, -0.06, -0.05))), tuple(fore + Vector((-0.01, 0.02, -0.02))),
         "Weapon"),
        ("UpperArm_R", tuple(SHOULDER_R), None, "Root"),
        ("LowerArm_R", None, None, "UpperArm_R"),
        ("UpperArm_L", tuple(SHOULDER_L), None, "Root"),
        ("LowerArm_L", None, None, "UpperArm_L"),
        ("Pole_R", (0.55, 0.2, -0.7), (0.55, 0.3, -0.7), "Root"),
        ("Pole_L", (-0.55, 0.3, -0.6), (-0.55, 0.4, -0.6), "Root"),
        ("Knife", tuple(fore + Vector((-0.02, 0.0, -0.02))), tuple(fore + Vector((-0.02, 0.08, -0.02))), "Hand_L"),
        ("Grenade", tuple(fore + Vector((-0.03, -0.02, 0.0))), tuple(fore + Vector((-0.03, -0.02, 0.08))),
         "Hand_L"),
    ]
    # elbows: halfway between shoulder and wrist, pushed down and out
    wrist = {"R": Vector(bones[6][1]), "L": Vector(bones[7][1])}
    done = []
    for bn, h, t, p in bones:
        if bn.startswith("UpperArm_"):
            s = bn[-1]
            sh = SHOULDER_R if s == "R" else SHOULDER_L
            elbow = elbow_between(sh, wrist[s], Vector((0.6 if s == "R" else -0.6, -0.2, -1.0)))
            done.append((bn, tuple(sh), tuple(elbow), p))
            done.append(("LowerArm_" + s, tuple(elbow), tuple(wrist[s]), bn))
        elif bn.startswith("LowerArm_"):
            continue
        else:
            done.append((bn, h, t, p))
    rig = kit.armature("Arms", done)
    # arms follow the hands
    for s in ("R", "L"):
        c = rig.pose.bones["LowerArm_" + s].constraints.new('IK')
        c.target = rig
        c.subtarget = "Hand_" + s
        c.pole_target = rig
        c.pole_subtarget = "Pole_" + s
        c.pole_angle = -math.pi / 2
        c.chain_count = 2
    # gun faces move from weapon space into rig space
    gun = kit.SkinBuilder()
    for f, c, g, nb, bn in zip(gb.faces, gb.colours, gb.glow, gb.nobake, gb.face_bones):
        gun.bone = bn
        pts = [gb.verts[i] + G for i in f]
        if bn == "Magazine" and wid == 3:
            continue   # the tube magazine does not come out
        gun.poly(pts, c, g, nb)
    arms_mesh(gun, rig)
    knife_mesh(gun, "Knife")
    # the knife sits in the left hand, blade forward
    kb = rig.data.bones["Knife"]
    kfaces = [i for i, bn in enumerate(gun.face_bones) if bn == "Knife"]
    moved = set()
    for i in kfaces:
        for vi in gun.faces[i]:
            if vi not in moved:
                gun.verts[vi] = gun.verts[vi] + kb.head_local
                moved.add(vi)
    grenade_mesh(gun, "Grenade")
    gr = rig.data.bones["Grenade"]
    moved = set()
    for i, bn in enumerate(gun.face_bones):
        if bn == "Grenade":
            for vi in gun.faces[i]:
                if vi not in moved:
                    gun.verts[vi] = gun.verts[vi] + gr.head_local
                    moved.add(vi)
    mesh = kit.skin(gun, gun.face_bones, "FirstPerson", rig)
    print(name, "triangles", gun.triangles())
    kit.bake_light([mesh], ao_rays=8, ao_dist=0.05, sun=False, ambient=Vector((1.0, 0.96, 0.9)),
                   bounce=Vector((0.45, 0.32, 0.22)), exposure=1.1)
    sockets = []
    for sname in ("muzzle", "ejection", "sight"):
        e = kit.empty(sname, (0, 0, 0), {"socket": sname}, display='ARROWS', size=0.03)
        e.parent = rig
        e.parent_type = 'BONE'
        e.parent_bone = "Weapon"
        bpy.context.view_layer.update()
        e.matrix_world = Matrix.Translation(G + Vector(info[sname]))
        sockets.append(e)
    acts = clips(rig, wid, info)
    root = kit.empty("weapon_%d" % wid, (0, 0, 0), {"weapon": wid, "model": name,
                                                    "cycledReload": wid == 3, "boltAction": wid == 5})
    root["events"] = events(wid, acts)
    rig.parent = root
    return root, rig, mesh, sockets, acts, info


def events(wid, acts):
    """Moments inside the clips where the game acts (the arms animator's events), in seconds."""
    end = {n: round((a.frame_range[1] - 1) / 30.0, 3) for n, a in acts.items()}
    ev = {
        "Fire": [["EjectCasing", 0.04]] if wid not in (3, 5) else [],
        "Holster": [["AnimationEndedHolster", end["Holster"]]],
        "Inspect": [["AnimationEndedInspect", end["Inspect"]]],
        "Knife Attack": [["SetActiveKnife", 0.05, 1], ["SetActiveKnife", 0.6, 0],
                         ["AnimationEndedMelee", end["Knife Attack"]]],
        "Grenade Throw": [["Grenade", 0.75], ["AnimationEndedGrenadeThrow", end["Grenade Throw"]]],
        "Bolt Action": [["EjectCasing", 0.15 if wid == 3 else 0.35], ["AnimationEndedBolt", end["Bolt Action"]]],
    }
    if wid == 3:
        ev["Reload Insert"] = [["FillAmmunition", 0.45, 1]]
        ev["Reload Close"] = [["AnimationEndedReload", end["Reload Close"]]]
        ev["Reload"] = [["FillAmmunition", 0.85, 1], ["AnimationEndedReload", end["Reload"]]]
        ev["Reload Empty"] = [["FillAmmunition", 0.85, 1], ["SetSlideBack", 1.55, 0],
                              ["AnimationEndedReload", end["Reload Empty"]]]
    else:
        ev["Reload"] = [["SetActiveMagazine", 0.8, 0], ["SetActiveMagazine", 1.2, 1], ["FillAmmunition", 1.5, 0],
                        ["AnimationEndedReload", end["Reload"]]]
        ev["Reload Empty"] = [["SetActiveMagazine", 0.8, 0], ["SetActiveMagazine", 1.2, 1],
                              ["FillAmmunition", 1.5, 0], ["SetSlideBack", 2.2, 0],
                              ["AnimationEndedReload", end["Reload Empty"]]]
    return {k: [{"event": e[0], "time": e[1], **({"value": e[2]} if len(e) > 2 else {})} for e in v]
            for k, v in ev.items()}


# --- clips -----------------------------------------------------------------------------------------

HIDE = {"Knife": ("scale", 0.0), "Grenade": ("scale", 0.0)}


def clips(rig, wid, info):
    """Every clip keys Knife and Grenade scale too, so the blends stay defined."""
    sight = GRIP + Vector(info["sight"])
    aim_off = Vector((0, 0.30 + 0.05 * info["length"], 0)) - sight
    aim_off.y = max(aim_off.y, -0.12)
    acts = {}

    def mk(name, keys, show=None):
        def extra(act, frame_of):
            for t, _ in keys:
                f = frame_of(t)
                for bn in ("Knife", "Grenade"):
                    pb = rig.pose.bones[bn]
                    v = 1.0 if show and show[0] == bn and show[1] <= t <= show[2] else 0.0
                    pb.scale = (v, v, v)
                    pb.keyframe_insert("scale", frame=f)
            for bn in ("Knife", "Grenade"):
                rig.pose.bones[bn].scale = (1, 1, 1)
        acts[name] = kit.clip(rig, name, keys, extra=extra)
        for fc in acts[name].fcurves:
            if fc.data_path.endswith("scale"):
                for kp in fc.keyframe_points:
                    kp.interpolation = 'CONSTANT'

    rest = {"Weapon": (0.03, -0.15, 0.16)}
    mk("Idle", [(0.0, rest), (1.0, {"@Weapon": (0, 0, -0.006), "Weapon": (0.045, -0.15, 0.16)}), (2.0, rest)])
    mk("Aim", [(0.0, {"@Weapon": tuple(aim_off)}), (1.0, {"@Weapon": tuple(aim_off + Vector((0, 0, -0.002)))}),
               (2.0, {"@Weapon": tuple(aim_off)})])
    run = {"@Weapon": (-0.04, -0.04, -0.05), "Weapon": (-0.35, -0.5, 0.6)}
    mk("Run", [(0.0, run), (0.3, {"@Weapon": (-0.03, -0.04, -0.03), "Weapon": (-0.3, -0.45, 0.55)}),
               (0.6, run)])
    kick = {"@Weapon": (0, -0.035, 0.008), "Weapon": (0.13, -0.15, 0.17)}
    slide_back = {"@Slide": tuple(info.get("slide", (0, 0, 0)))}
    mk("Fire", [(0.0, rest), (0.04, dict(kick, **slide_back)), (0.12, {"@Weapon": (0, -0.01, 0), "Weapon": (0.05, -0.15, 0.16)}), (0.25, rest)])
    mk("Fire Empty", [(0.0, rest), (0.06, {"Weapon": (0.04, -0.15, 0.16)}), (0.2, rest)])
    mag_down = {"@Magazine": (0, 0.0, -0.35)}
    tilt = {"Weapon": (0.15, 0.6, 0.35), "@Weapon": (-0.04, 0.0, 0.03)}
    if wid != 3:
        keys = [(0.0, rest),
                (0.3, dict(tilt)),
                (0.55, dict(tilt, **{"@Hand_L": (0.0, -0.1, -0.08)})),
                (0.8, dict(tilt, **mag_down, **{"@Hand_L": (0.0, -0.15, -0.2)})),
                (1.2, dict(tilt, **{"@Magazine": (0, 0, -0.25), "@Hand_L": (0.0, -0.15, -0.22)})),
                (1.5, dict(tilt, **{"@Magazine": (0, 0, -0.04), "@Hand_L": (0.0, -0.1, -0.1)})),
                (1.7, dict(tilt)),
                (2.1, rest)]
        mk("Reload", keys)
        empty_keys = keys[:-1] + [(2.0, dict(tilt, **{"@Hand_L": (0.08, -0.12, 0.08)})),
                                  (2.2, dict(tilt, **{"@Hand_L": (0.08, -0.12, 0.08)}, **slide_back)),
                                  (2.5, dict(tilt)), (2.8, rest)]
        mk("Reload Empty", empty_keys)
    else:
        # cycled reload: open, then one shell per insert, then close with a pump
        up = {"Weapon": (0.15, 0.7, 0.3), "@Weapon": (-0.03, 0.0, 0.03)}
        mk("Reload Open", [(0.0, rest), (0.35, up)])
        mk("Reload Insert", [(0.0, dict(up, **{"@Hand_L": (0.0, -0.12, -0.14)})),
                             (0.25, dict(up, **{"@Hand_L": (0.02, -0.08, -0.05)})),
                             (0.45, dict(up, **{"@Hand_L": (0.0, 0.06, -0.02)})),
                             (0.6, dict(up, **{"@Hand_L": (0.0, -0.12, -0.14)}))])
        pump = {"@Pump": tuple(info["pump"]), "@Hand_L": tuple(info["pump"])}
        mk("Reload Close", [(0.0, up), (0.3, rest), (0.45, dict(pump)), (0.6, rest)])
        mk("Reload", [(0.0, rest), (0.35, up), (0.6, dict(up, **{"@Hand_L": (0.0, -0.12, -0.14)})),
                      (0.85, dict(up, **{"@Hand_L": (0.0, 0.06, -0.02)})), (1.1, up), (1.4, rest)])
        mk("Reload Empty", [(0.0, rest), (0.35, up), (0.6, dict(up, **{"@Hand_L": (0.0, -0.12, -0.14)})),
                            (0.85, dict(up, **{"@Hand_L": (0.0, 0.06, -0.02)})), (1.1, up), (1.4, rest),
                            (1.55, dict(pump)), (1.7, rest)])
    if wid == 5:
        bolt_up = {"Bolt": (0, -1.2, 0), "@Hand_L": (0.12, -0.28, 0.1), "Weapon": (0.05, 0.25, 0)}
        bolt_back = {"Bolt": (0, -1.2, 0), "@Bolt": tuple(info["bolt"]), "@Hand_L": (0.12, -0.35, 0.1),
                     "Weapon": (0.05, 0.25, 0)}
        mk("Bolt Action", [(0.0, rest), (0.2, bolt_up), (0.35, bolt_back), (0.5, bolt_up), (0.65, rest)])
    elif wid == 3:
        pump = {"@Pump": tuple(info["pump"]), "@Hand_L": tuple(info["pump"]), "Weapon": (0.05, 0, 0)}
        mk("Bolt Action", [(0.0, rest), (0.15, pump), (0.3, rest)])
    else:
        mk("Bolt Action", [(0.0, rest), (0.3, dict(slide_back, **{"Weapon": (0.05, 0.1, 0)})), (0.5, rest)])
    down = {"@Weapon": (0.05, -0.1, -0.45), "Weapon": (-0.9, 0, 0.3)}
    mk("Holster", [(0.0, rest), (0.4, down)])
    mk("Unholster", [(0.0, down), (0.45, rest)])
    turn = {"Weapon": (0.15, 0.9, 0.8), "@Weapon": (-0.1, 0.02, 0.05)}
    mk("Inspect", [(0.0, rest), (0.6, turn), (1.4, dict(turn, Weapon=(0.0, 1.1, 0.5))),
                   (2.0, {"Weapon": (0.2, -0.7, 0.3), "@Weapon": (-0.05, 0.0, 0.03)}), (2.8, rest)])
    # knife and grenade: the left hand leaves the gun; offsets aim the hand at points in the view
    low = {"@Weapon": (0.04, -0.03, -0.06), "Weapon": (-0.2, -0.15, 0.1)}
    hand = GRIP + Vector(info["fore"]) + Vector((-0.05, -0.06, -0.05)) + Vector(low["@Weapon"])

    def reach(x, y, z):
        return tuple(Vector((x, y, z)) - hand)

    mk("Knife Attack", [(0.0, rest), (0.12, dict(low, **{"@Hand_L": reach(-0.16, 0.3, -0.22)})),
                        (0.3, dict(low, **{"@Hand_L": reach(-0.04, 0.62, -0.08), "Hand_L": (0.3, 0, -0.3)})),
                        (0.5, dict(low, **{"@Hand_L": reach(-0.14, 0.32, -0.2)})), (0.75, rest)],
       show=("Knife", 0.05, 0.6))
    mk("Grenade Throw", [(0.0, rest), (0.2, dict(low, **{"@Hand_L": reach(-0.14, 0.3, -0.26)})),
                         (0.55, dict(low, **{"@Hand_L": reach(-0.24, 0.4, -0.1)})),
                         (0.75, dict(low, **{"@Hand_L": reach(-0.04, 0.7, 0.06)})), (1.1, rest)],
       show=("Grenade", 0.1, 0.75))
    return acts


def export(wid):
    root, rig, mesh, sockets, acts, info = build(wid)
    kit.export_glb(os.path.join(kit.ASSETS, "models", "weapons", "weapon_%d.glb" % wid),
                   [root, rig, mesh] + sockets, animations=True)
    return root, rig, mesh, acts


def loose_models():
    """Knife, grenade and casing as their own files (thrown grenade, ejected casing)."""
    for name, fn in (("knife", knife_mesh), ("grenade", grenade_mesh)):
        kit.reset()
        b = kit.SkinBuilder()
        fn(b, None)
        o = b.to_object(name)
        kit.bake_light([o], ao_rays=6, ao_dist=0.03, sun=False, ambient=Vector((1.0, 0.96, 0.9)),
                       bounce=Vector((0.4, 0.3, 0.2)))
        kit.export_glb(os.path.join(kit.ASSETS, "models", "weapons", name + ".glb"), [o])
    # muzzle flash: crossed glowing petals along +Y (glTF -Z), drawn for a frame or two per shot
    kit.reset()
    b = kit.Builder()
    for k in range(3):
        a = math.pi * k / 3
        u = Vector((math.cos(a), 0, math.sin(a)))
        pts = [u * -0.035, u * 0.035, Vector((0, 0.14, 0)) + u * 0.012, Vector((0, 0.14, 0)) - u * 0.012]
        b.poly(pts, "fire", glow=True)
        b.poly(pts[::-1], "fire", glow=True)
    for k in range(6):
        a = 2 * math.pi * k / 6
        d = Vector((math.cos(a), 0, math.sin(a)))
        tip = d * 0.07 + Vector((0, 0.02, 0))
        side = Vector((0, 1, 0)).cross(d) * 0.012
        tri = [side, -side, tip]
        b.poly(tri, "fire_core", glow=True)
        b.poly(tri[::-1], "fire_core", glow=True)
    o = b.to_object("muzzle_flash")
    kit.export_glb(os.path.join(kit.ASSETS, "models", "weapons", "muzzle_flash.glb"), [o])
    kit.reset()
    b = kit.Builder()
    b.cylinder((0, 0, 0), 0.005, 0.022, "brass", n=6, axis=(0, 1, 0), bottom=True)
    b.cylinder((0, 0.022, 0), 0.005, 0.004, "brass", n=6, axis=(0, 1, 0), radius_top=0.003)
    o = b.to_object("casing")
    kit.bake_light([o], ao_rays=0, sun=False, ambient=Vector((1.0, 0.96, 0.9)), bounce=Vector((0.4, 0.3, 0.2)))
    kit.export_glb(os.path.join(kit.ASSETS, "models", "weapons", "casing.glb"), [o])


def first_person_camera(scene):
    cam_data = bpy.data.cameras.new("Eye")
    cam_data.sensor_fit = 'VERTICAL'
    cam_data.angle_y = math.radians(55)
    cam_data.clip_start = 0.01
    cam = bpy.data.objects.new("Eye", cam_data)
    scene.collection.objects.link(cam)
    cam.rotation_euler = (math.pi / 2, 0, 0)   # looking along +Y
    scene.camera = cam
    return cam


def preview(wid, out_dir):
    root, rig, mesh, acts = export(wid)
    kit.preview_materials(fog_start=50, fog_end=200)
    kit.world_sky()
    scene = bpy.context.scene
    first_person_camera(scene)
    scene.render.engine = 'BLENDER_EEVEE'
    scene.render.resolution_x, scene.render.resolution_y = 640, 360
    scene.view_settings.view_transform = 'Standard'
    shots = [("Idle", 0.0), ("Aim", 0.0), ("Run", 0.0), ("Fire", 0.04), ("Reload", 0.8), ("Inspect", 0.6),
             ("Knife Attack", 0.3), ("Grenade Throw", 0.75), ("Holster", 0.2), ("Bolt Action", 0.2)]
    if wid == 3:
        shots[4] = ("Reload Insert", 0.25)
    if "--shots" in sys.argv:
        wanted = sys.argv[sys.argv.index("--shots") + 1].split(",")
        shots = [(n.split("@")[0], float(n.split("@")[1])) for n in wanted]
    shots = [(n, t) for n, t in shots if n in acts]
    for name, t in shots:
        kit.pose_at(rig, acts[name], 1 + round(t * 30))
        scene.render.filepath = os.path.join(out_dir, "w%d_%s_%d.png" % (wid, name.replace(" ", ""), round(t * 100)))
        bpy.ops.render.render(write_still=True)
    kit.clear_pose(rig)


if __name__ == "__main__":
    argv = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    out = argv[0] if argv else None
    ids = [int(a) for a in argv[1:] if a.isdigit()] or list(WEAPONS)
    for wid in ids:
        if out:
            preview(wid, out)
        else:
            export(wid)
    if not argv or len(argv) == 1:
        loose_models()
