"""The quarantined town (level "Level1"): 240 m square inside the cordon fence.

Districts: the checkpoint in the south (player spawns, watchtower and gate), main
street along the east-west road, the square with its clock tower north-east of
the centre, houses in the west and north-west (church), the depot in the east
(water tower). Geometry goes into 60 m chunks for culling; collision is simple
boxes named col_*; markers are empties whose extras carry {"marker", "id"}.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
import bpy  # noqa: E402
from mathutils import Vector  # noqa: E402

import kit  # noqa: E402
import props  # noqa: E402

HALF = 120.0           # fence line
ROADS = (-60.0, 0.0, 60.0)
ROAD_HALF = 5.0
WALK = 3.0             # sidewalk width
KERB = 0.15
FLOOR = 3.2
CHUNK = 40.0

rng = random.Random(1207)

chunks = {}            # (i, j) -> Builder
colliders = []         # (name, lo, hi, extras)
footprints = []        # (x0, y0, x1, y1) of solid things, for marker checks


def chunk_of(x, y):
    last = int(2 * HALF / CHUNK) - 1
    i = min(last, max(0, int((x + HALF) // CHUNK)))
    j = min(last, max(0, int((y + HALF) // CHUNK)))
    return (i, j)


def B(x, y):
    key = chunk_of(x, y)
    if key not in chunks:
        chunks[key] = kit.Builder()
    return chunks[key]


def solid(name, lo, hi, surface="Concrete"):
    colliders.append((name, lo, hi, {"collider": "static", "surface": surface}))
    footprints.append((lo[0], lo[1], hi[0], hi[1]))


# --- districts -------------------------------------------------------------------------------------

BLOCKS = [(-116.0, -68.0), (-52.0, -8.0), (8.0, 52.0), (68.0, 116.0)]


def district(c, r):
    if r == 0:
        return "checkpoint" if c in (1, 2) else ("houses" if c == 0 else "depot")
    if c == 0 or (r == 3 and c == 1):
        return "houses"
    if c == 3 or (r == 3 and c == 2):
        return "depot"
    if c == 2 and r == 2:
        return "square"
    return "main"


LOT_GROUND = {"checkpoint": "gravel", "houses": "grass_dry", "depot": "concrete_dark", "square": "plaza",
              "main": "pavement"}


def classify(x, y):
    """Ground kind at a point: road, walk, lot:<district> or verge."""
    for c in ROADS:
        if abs(x - c) < ROAD_HALF or abs(y - c) < ROAD_HALF:
            return "road"
    for c in ROADS:
        if abs(x - c) < ROAD_HALF + WALK or abs(y - c) < ROAD_HALF + WALK:
            return "walk"
    for ci, (a0, a1) in enumerate(BLOCKS):
        for ri, (b0, b1) in enumerate(BLOCKS):
            if a0 <= x <= a1 and b0 <= y <= b1:
                return "lot:" + district(ci, ri)
    return "verge"


def grid_lines():
    s = set()
    v = -HALF
    while v <= HALF + 1e-6:
        s.add(round(v, 3))
        v += 4.0
    for c in ROADS:
        for d in (ROAD_HALF, ROAD_HALF + WALK):
            s.add(c - d)
            s.add(c + d)
    for a0, a1 in BLOCKS:
        s.add(a0)
        s.add(a1)
    return sorted(x for x in s if -HALF <= x <= HALF)


def ground():
    lines = grid_lines()
    height = {}
    kinds = {}
    for i in range(len(lines) - 1):
        for j in range(len(lines) - 1):
            x0, x1, y0, y1 = lines[i], lines[i + 1], lines[j], lines[j + 1]
            k = classify((x0 + x1) / 2, (y0 + y1) / 2)
            kinds[(i, j)] = k
            height[(i, j)] = 0.0 if k == "road" else KERB
    for (i, j), k in kinds.items():
        x0, x1, y0, y1 = lines[i], lines[i + 1], lines[j], lines[j + 1]
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        h = height[(i, j)]
        # patches of wear: a fixed hash of the tile, so that no chessboard shows
        wear = ((i * 73856093) ^ (j * 19349663)) % 100
        if k == "road":
            colour = "asphalt_dark" if wear < 12 else "asphalt"
        elif k == "walk":
            colour = "pavement_dark" if wear < 30 else "pavement"
        elif k == "verge":
            colour = "dirt"
        else:
            colour = LOT_GROUND[k[4:]]
            if k == "lot:houses" and wear < 30:
                colour = "grass_mid" if wear > 8 else "grass"
            elif k == "lot:checkpoint" and wear < 15:
                colour = "dirt"
        b = B(cx, cy)
        b.poly([(x0, y0, h), (x1, y0, h), (x1, y1, h), (x0, y1, h)], colour)
        # steps between tiles of different height: the kerb face, with a stone on top
        for di, dj in ((1, 0), (0, 1)):
            nb = (i + di, j + dj)
            if nb not in height or height[nb] == h:
                continue
            hn = height[nb]
            lo_h, hi_h = min(h, hn), max(h, hn)
            if di:
                x = x1
                if h > hn:
                    b.poly([(x, y0, lo_h), (x, y1, lo_h), (x, y1, hi_h), (x, y0, hi_h)], "kerb")
                else:
                    b.poly([(x, y1, lo_h), (x, y0, lo_h), (x, y0, hi_h), (x, y1, hi_h)], "kerb")
            else:
                y = y1
                if h > hn:
                    b.poly([(x1, y, lo_h), (x0, y, lo_h), (x0, y, hi_h), (x1, y, hi_h)], "kerb")
                else:
                    b.poly([(x0, y, lo_h), (x1, y, lo_h), (x1, y, hi_h), (x0, y, hi_h)], "kerb")
    colliders.append(("col_ground_road", (-HALF, -HALF, -1.0), (HALF, HALF, 0.0),
                      {"layer": "Ground", "surface": "Concrete"}))
    # raised blocks: sidewalks, lots and the verge along the fence stand one kerb higher than the road
    for a0, a1 in BLOCKS:
        for b0, b1 in BLOCKS:
            lo = (-HALF if a0 < -100 else a0 - WALK, -HALF if b0 < -100 else b0 - WALK, 0.0)
            hi = (HALF if a1 > 100 else a1 + WALK, HALF if b1 > 100 else b1 + WALK, KERB)
            k = classify((a0 + a1) / 2, (b0 + b1) / 2)[4:]
            colliders.append(("col_ground_block_%d" % len(colliders), lo, hi,
                              {"layer": "Ground", "surface": "Dirt" if k in ("houses", "checkpoint") else
                               "Concrete"}))


def kerb_stones():
    """Light kerb stones along every sidewalk edge that meets the road."""
    for c in ROADS:
        for side in (-1, 1):
            e = c + side * ROAD_HALF
            lo_e, hi_e = (e, e + 0.3 * side) if side > 0 else (e - 0.3, e)
            lo_e, hi_e = min(e, e + 0.3 * side), max(e, e + 0.3 * side)
            segs = [(-HALF, ROADS[0] - ROAD_HALF)] + [(ROADS[k] + ROAD_HALF, ROADS[k + 1] - ROAD_HALF)
                                                       for k in range(2)] + [(ROADS[2] + ROAD_HALF, HALF)]
            for s0, s1 in segs:
                t = s0
                while t < s1 - 0.1:
                    t1 = min(s1, t + 12.0)
                    B(lo_e, (t + t1) / 2).box((lo_e, t, KERB), (hi_e, t1, KERB + 0.03), "kerb")
                    B((t + t1) / 2, lo_e).box((t, lo_e, KERB), (t1, hi_e, KERB + 0.03), "kerb")
                    t = t1


def markings():
    for c in ROADS:
        segs = [(-HALF + 2, ROADS[0] - ROAD_HALF - 4)] + [(ROADS[k] + ROAD_HALF + 4, ROADS[k + 1] - ROAD_HALF - 4)
                                                          for k in range(2)] + [(ROADS[2] + ROAD_HALF + 4, HALF - 2)]
        for s0, s1 in segs:
            t = s0
            while t + 3 < s1:
                B(c, t + 1.5).poly([(c - 0.08, t, 0.01), (c + 0.08, t, 0.01), (c + 0.08, t + 3, 0.01),
                                    (c - 0.08, t + 3, 0.01)], "marking")
                B(t + 1.5, c).poly([(t, c - 0.08, 0.01), (t + 3, c - 0.08, 0.01), (t + 3, c + 0.08, 0.01),
                                    (t, c + 0.08, 0.01)], "marking")
                t += 6
        # zebra crossings on each approach to the crossroads
        for c2 in ROADS:
            for side in (-1, 1):
                y0 = c2 + side * (ROAD_HALF + 0.6)
                y1 = c2 + side * (ROAD_HALF + 3.2)
                ya, yb = min(y0, y1), max(y0, y1)
                for k in range(8):
                    x = c - ROAD_HALF + 0.6 + k * 1.15
                    B(x, ya).poly([(x, ya, 0.012), (x + 0.55, ya, 0.012), (x + 0.55, yb, 0.012),
                                   (x, yb, 0.012)], "marking")
                    B(ya, x).poly([(ya, x + 0.55, 0.012), (ya, x, 0.012), (yb, x, 0.012),
                                   (yb, x + 0.55, 0.012)], "marking")


# --- buildings -------------------------------------------------------------------------------------

SIDES = {
    "S": lambda x0, y0, x1, y1: ((x0, y0), (x1, y0), (0, -1)),
    "E": lambda x0, y0, x1, y1: ((x1, y0), (x1, y1), (1, 0)),
    "N": lambda x0, y0, x1, y1: ((x1, y1), (x0, y1), (0, 1)),
    "W": lambda x0, y0, x1, y1: ((x0, y1), (x0, y0), (-1, 0)),
}


def wall_quad(b, p0, u, n, s0, s1, z0, z1, colour, off=0.0, glow=False):
    a = Vector((p0[0], p0[1], 0)) + Vector((n[0], n[1], 0)) * off
    uu = Vector((u[0], u[1], 0))
    b.poly([a + uu * s0 + Vector((0, 0, z0)), a + uu * s1 + Vector((0, 0, z0)),
            a + uu * s1 + Vector((0, 0, z1)), a + uu * s0 + Vector((0, 0, z1))], colour, glow)


def ledge(b, p0, u, n, s0, s1, z0, z1, depth, colour):
    """A small box stuck on the wall (sills, lintels, signs)."""
    a = Vector((p0[0], p0[1], 0))
    uu = Vector((u[0], u[1], 0))
    nn = Vector((n[0], n[1], 0))
    q0 = a + uu * s0
    q1 = a + uu * s1
    f0, f1 = q0 + nn * depth, q1 + nn * depth
    Z = Vector((0, 0, 1))
    b.poly([f0 + Z * z0, f1 + Z * z0, f1 + Z * z1, f0 + Z * z1], colour)
    if z1 < 3.0 or depth > 0.3:
        b.poly([f0 + Z * z1, f1 + Z * z1, q1 + Z * z1, q0 + Z * z1], colour)
    if depth > 0.1:
        b.poly([q0 + Z * z0, f0 + Z * z0, f0 + Z * z1, q0 + Z * z1], colour)
        b.poly([f1 + Z * z0, q1 + Z * z0, q1 + Z * z1, f1 + Z * z1], colour)
    if z0 > 1.0:
        b.poly([q0 + Z * z0, q1 + Z * z0, f1 + Z * z0, f0 + Z * z0], colour)


def window(b, p0, u, n, s, z, w, h, lit=False, boarded=False, trim="trim"):
    wall_quad(b, p0, u, n, s - w / 2, s + w / 2, z, z + h, "glass_lit" if lit else "glass", off=0.02, glow=lit)
    ledge(b, p0, u, n, s - w / 2 - 0.12, s + w / 2 + 0.12, z - 0.12, z, 0.14, trim)
    ledge(b, p0, u, n, s - w / 2 - 0.08, s + w / 2 + 0.08, z + h, z + h + 0.1, 0.06, trim)
    if boarded:
        ledge(b, p0, u, n, s - w / 2 - 0.1, s + w / 2 + 0.1, z + h * 0.25, z + h * 0.4, 0.05, "wood")
        ledge(b, p0, u, n, s - w / 2 - 0.1, s + w / 2 + 0.1, z + h * 0.6, z + h * 0.75, 0.05, "wood_dark")


def door(b, p0, u, n, s, w=1.1, h=2.2, colour="door", z=KERB):
    wall_quad(b, p0, u, n, s - w / 2, s + w / 2, z, z + h, colour, off=0.03)
    ledge(b, p0, u, n, s - w / 2 - 0.12, s + w / 2 + 0.12, z + h, z + h + 0.15, 0.1, "trim")
    ledge(b, p0, u, n, s - w / 2 - 0.2, s + w / 2 + 0.2, z - 0.001, z + 0.12, 0.5, "concrete")


def fire_escape(b, p0, u, n, s, floors):
    """Iron balconies on each upper floor joined by zig-zag stairs, over the sidewalk."""
    a = Vector((p0[0], p0[1], 0))
    uu = Vector((u[0], u[1], 0))
    nn = Vector((n[0], n[1], 0))
    Z = Vector((0, 0, 1))
    for fl in range(1, floors):
        z = KERB + fl * FLOOR
        ledge(b, p0, u, n, s - 1.4, s + 1.4, z - 0.08, z, 1.0, "metal_dark")
        for off in (0.98, 1.0):
            quad = [a + uu * (s - 1.4) + nn * off + Z * (z + 0.85), a + uu * (s + 1.4) + nn * off + Z * (z + 0.85),
                    a + uu * (s + 1.4) + nn * off + Z * (z + 0.92), a + uu * (s - 1.4) + nn * off + Z * (z + 0.92)]
            b.poly(quad if off == 1.0 else quad[::-1], "metal_dark")
        for k in range(5):
            ledge(b, p0, u, n, s - 1.4 + k * 0.7 - 0.02, s - 1.4 + k * 0.7 + 0.02, z, z + 0.9, 1.0, "metal_dark")
        if fl < floors - 1:
            d = 1 if fl % 2 else -1
            lo = a + uu * (s - 1.0 * d) + nn * 0.55 + Z * z
            hi = a + uu * (s + 1.0 * d) + nn * 0.55 + Z * (z + FLOOR)
            w = nn * 0.3
            stair = [lo - w, hi - w, hi + w, lo + w]
            b.poly(stair, "metal")
            b.poly(stair[::-1], "metal_dark")


def building(x0, y0, x1, y1, floors, wall, front, style="block", roof=None, lit_chance=0.12, sign=None,
             boarded=0.12, shop=False, gable=False, roof_colour="roof_grey"):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    b = B(cx, cy)
    H = KERB + floors * FLOOR
    b.box((x0, y0, KERB), (x1, y1, H), wall, top=roof_colour)
    # plinth
    b.box((x0 - 0.05, y0 - 0.05, KERB), (x1 + 0.05, y1 + 0.05, KERB + 0.5), "concrete_dark")
    for side, f in SIDES.items():
        p0, p1, n = f(x0, y0, x1, y1)
        L = math.hypot(p1[0] - p0[0], p1[1] - p0[1])
        u = ((p1[0] - p0[0]) / L, (p1[1] - p0[1]) / L)
        slots = max(1, int(L // 3.4))
        step = L / slots
        for fl in range(floors):
            z = KERB + fl * FLOOR
            for k in range(slots):
                s = step * (k + 0.5)
                if fl == 0 and side == front:
                    if shop and k % 3 != 1:
                        lit = rng.random() < 0.3
                        s0, s1 = s - step / 2 + 0.3, s + step / 2 - 0.3
                        wall_quad(b, p0, u, n, s0, s1, z + 0.5, z + 2.6, "glass_lit" if lit else "glass_shop",
                                  off=0.02, glow=lit)
                        # frame: sill, transom and a middle bar
                        ledge(b, p0, u, n, s0 - 0.08, s1 + 0.08, z + 0.38, z + 0.5, 0.12, "trim")
                        ledge(b, p0, u, n, s0, s1, z + 2.0, z + 2.08, 0.05, "wood_dark")
                        ledge(b, p0, u, n, (s0 + s1) / 2 - 0.04, (s0 + s1) / 2 + 0.04, z + 0.5, z + 2.6, 0.05,
                              "wood_dark")
                        continue
                    if k == slots // 2 or (shop and k % 3 == 1):
                        door(b, p0, u, n, s, colour="door_metal" if style == "depot" else "door")
                        continue
                if fl == 0 and style == "depot":
                    continue
                window(b, p0, u, n, s, z + 0.9, 1.2 if style != "house" else 1.0, 1.5,
                       lit=rng.random() < lit_chance, boarded=rng.random() < boarded)
            if fl > 0:
                ledge(b, p0, u, n, 0, L, z - 0.08, z + 0.06, 0.06, "trim" if style != "depot" else "concrete")
        if shop and side == front:
            aw = rng.choice(["awning_red", "awning_green", "awning_blue"])
            ledge(b, p0, u, n, 0.4, L - 0.4, KERB + 2.75, KERB + 2.95, 1.4, aw)
            ledge(b, p0, u, n, 0.6, L - 0.6, KERB + 3.0, KERB + 3.0 + 0.9, 0.12, sign or "sign_bg")
            # lettering suggested by light bars on the sign
            for k in range(int((L - 3) // 1.2)):
                if rng.random() < 0.8:
                    ledge(b, p0, u, n, 1.4 + k * 1.2, 2.0 + k * 1.2, KERB + 3.25, KERB + 3.65, 0.16,
                          rng.choice(["sign_white", "sign_amber", "sign_white"]))
    if shop and floors >= 3 and rng.random() < 0.45:
        p0, p1, n = SIDES[front](x0, y0, x1, y1)
        L = math.hypot(p1[0] - p0[0], p1[1] - p0[1])
        u = ((p1[0] - p0[0]) / L, (p1[1] - p0[1]) / L)
        fire_escape(b, p0, u, n, L * 0.5, floors)
    if not gable and rng.random() < 0.25 and (x1 - x0) > 7 and (y1 - y0) > 7:
        # a timber water tank on the roof
        tx, ty = x0 + 2.2, y0 + 2.2
        for dx, dy in ((-0.8, -0.8), (0.8, -0.8), (0.8, 0.8), (-0.8, 0.8)):
            b.cylinder((tx + dx, ty + dy, H), 0.08, 1.4, "metal_dark", n=4)
        b.cylinder((tx, ty, H + 1.4), 1.2, 1.8, "wood", n=8, top="wood_dark")
        b.cylinder((tx, ty, H + 3.2), 1.25, 0.6, "roof_grey", n=8, radius_top=0.1)
    if gable:
        along_x = (x1 - x0) >= (y1 - y0)
        span = (y1 - y0) if along_x else (x1 - x0)
        b.gable((x0, y0, 0), (x1, y1, H), span * 0.4, roof or "roof_red", wall, along_x=along_x)
        gable_underside(b, x0, y0, x1, y1, H, along_x)
    else:
        # parapet and roof clutter
        t = 0.25
        for lo, hi in (((x0, y0), (x1, y0 + t)), ((x0, y1 - t), (x1, y1)), ((x0, y0), (x0 + t, y1)),
                       ((x1 - t, y0), (x1, y1))):
            b.box((lo[0], lo[1], H), (hi[0], hi[1], H + 0.6), "concrete", top="trim")
        if (x1 - x0) > 6 and (y1 - y0) > 6:
            b.cbox((cx + rng.uniform(-2, 2), cy + rng.uniform(-2, 2), H + 0.6), (1.6, 1.2, 1.2), "metal")
            if rng.random() < 0.6:
                b.cylinder((x0 + 1.5, y1 - 1.5, H), 0.35, 1.4, "metal_dark", n=6)
    solid("col_bldg_%d" % len(colliders), (x0, y0, 0), (x1, y1, H + (0.6 if not gable else 2.0)))
    return H


def gable_underside(b, x0, y0, x1, y1, H, along_x, o=0.3):
    """Eaves seen from the street: the overhangs get an underside."""
    if along_x:
        b.poly([(x1 + o, y0 - o, H), (x0 - o, y0 - o, H), (x0 - o, y0, H), (x1 + o, y0, H)], "wood_dark")
        b.poly([(x0 - o, y1 + o, H), (x1 + o, y1 + o, H), (x1 + o, y1, H), (x0 - o, y1, H)], "wood_dark")
    else:
        b.poly([(x0 - o, y0 - o, H), (x0 - o, y1 + o, H), (x0, y1 + o, H), (x0, y0 - o, H)], "wood_dark")
        b.poly([(x1 + o, y1 + o, H), (x1 + o, y0 - o, H), (x1, y0 - o, H), (x1, y1 + o, H)], "wood_dark")


def street_side(x0, y0, x1, y1):
    """Which side of a lot looks at the nearest road."""
    below = max((c for c in ROADS if c <= y0), default=-999)
    above = min((c for c in ROADS if c >= y1), default=999)
    left = max((c for c in ROADS if c <= x0), default=-999)
    right = min((c for c in ROADS if c >= x1), default=999)
    d = {"S": y0 - below, "N": above - y1, "W": x0 - left, "E": right - x1}
    return min(d, key=d.get)


# --- district fillers ------------------------------------------------------------------------------

def fill_main(a0, a1, b0, b1):
    """Shops in a row along each road side of the block; a yard behind."""
    walls = ["brick", "plaster", "brick_dark", "plaster_pink", "plaster_blue", "plaster_green"]
    signs = ["sign_bg", "sign_red", "sign_teal", "sign_bg", "awning_blue"]
    depth = 11.0
    # south and north rows
    for yrow, front in ((b0, "S"), (b1 - depth, "N")):
        x = a0
        while x < a1 - 5:
            w = min(a1 - x, rng.choice([8.0, 9.0, 10.0, 12.0]))
            if a1 - x - w < 5:
                w = a1 - x
            building(x + 0.1, yrow + 0.1, x + w - 0.1, yrow + depth - 0.1, rng.choice([2, 3, 3, 4]),
                     rng.choice(walls), front, shop=True, sign=rng.choice(signs))
            x += w
    # back yard between rows: bins, crates, a car
    cy = (b0 + b1) / 2
    props.dumpster(B(a0 + 6, cy), (a0 + 6, cy, KERB), 0.1)
    props.crates(B(a1 - 6, cy), (a1 - 6, cy + 1, KERB), rng)
    props.burning_barrel(B((a0 + a1) / 2, cy), ((a0 + a1) / 2, cy, KERB))


def fill_houses(a0, a1, b0, b1):
    walls = ["siding_white", "siding_yellow", "plaster_blue", "plaster_green", "plaster_pink", "brick"]
    roofs = ["roof_red", "roof_grey", "roof_red", "wood_dark"]
    cols = 2
    rows = 2
    w = (a1 - a0) / cols
    h = (b1 - b0) / rows
    for i in range(cols):
        for j in range(rows):
            lx0, ly0 = a0 + i * w, b0 + j * h
            cx, cy = lx0 + w / 2, ly0 + h / 2
            hw, hd = rng.uniform(4.5, 5.5), rng.uniform(4.0, 5.0)
            front = "S" if j == 0 else "N"
            ox = rng.uniform(-1.5, 1.5)
            oy = -2.5 if j == 0 else 2.5
            building(cx + ox - hw, cy + oy - hd, cx + ox + hw, cy + oy + hd, rng.choice([1, 2, 2]),
                     rng.choice(walls), front, style="house", gable=True, roof=rng.choice(roofs),
                     lit_chance=0.18, boarded=0.2)
            b = B(cx, cy)
            # picket fence along the street side with a gap for the path
            fy = ly0 + 0.6 if j == 0 else ly0 + h - 0.6
            props.picket_fence(b, (lx0 + 1, fy), (cx - 1.2, fy))
            props.picket_fence(b, (cx + 1.2, fy), (lx0 + w - 1, fy))
            py0, py1 = (fy, cy + oy - hd) if j == 0 else (cy + oy + hd, fy)
            b.poly([(cx - 0.6, py0, KERB + 0.01), (cx + 0.6, py0, KERB + 0.01), (cx + 0.6, py1, KERB + 0.01),
                    (cx - 0.6, py1, KERB + 0.01)], "pavement")
            tx = lx0 + (2.5 if rng.random() < 0.5 else w - 2.5)
            ty = fy + (2.0 if j == 0 else -2.0)
            props.dead_tree(b, (tx, ty, KERB), rng)
            footprints.append((tx - 0.4, ty - 0.4, tx + 0.4, ty + 0.4))
            if rng.random() < 0.5:
                props.car(b, (cx + ox + hw + 2.2, cy + oy, KERB), math.pi / 2, rng.choice(
                    ["car_red", "car_blue", "car_white", "car_green"]), wrecked=rng.random() < 0.5)
                solid("col_car_%d" % len(colliders), (cx + ox + hw + 1.3, cy + oy - 2.2, 0),
                      (cx + ox + hw + 3.1, cy + oy + 2.2, 1.6), "Metal")


def fill_depot(a0, a1, b0, b1, landmark=False):
    b = B((a0 + a1) / 2, (b0 + b1) / 2)
    front = street_side(a0, b0, a1, b1)
    # a long warehouse on the street side
    if front in ("S", "N"):
        wy0 = b0 + 1 if front == "S" else b1 - 17
        warehouse(a0 + 2, wy0, a1 - 2, wy0 + 16, front)
        yard = (a0 + 2, b1 - 20, a1 - 2, b1 - 2) if front == "S" else (a0 + 2, b0 + 2, a1 - 2, b0 + 20)
    else:
        wx0 = a0 + 1 if front == "W" else a1 - 17
        warehouse(wx0, b0 + 2, wx0 + 16, b1 - 2, front)
        yard = (a1 - 20, b0 + 2, a1 - 2, b1 - 2) if front == "W" else (a0 + 2, b0 + 2, a0 + 20, b1 - 2)
    x0, y0, x1, y1 = yard
    if landmark:
        props.water_tower(b, ((x0 + x1) / 2, (y0 + y1) / 2, KERB))
        solid("col_tower", ((x0 + x1) / 2 - 3, (y0 + y1) / 2 - 3, 0), ((x0 + x1) / 2 + 3, (y0 + y1) / 2 + 3, 18),
              "Metal")
    else:
        # stacks of containers
        n = int((x1 - x0) // 7)
        for k in range(n):
            if k % 2 == 0 or rng.random() < 0.3:
                cx = x0 + 3.5 + k * 7
                cy = (y0 + y1) / 2
                c = rng.choice(["container_red", "container_blue", "container_green", "container_orange"])
                props.container(b, (cx, cy, KERB), math.pi / 2, c)
                stack = rng.random() < 0.5
                if stack:
                    props.container(b, (cx, cy + rng.uniform(-0.5, 0.5), KERB + 2.6), math.pi / 2,
                                    rng.choice(["container_red", "container_blue", "container_green"]))
                solid("col_container_%d" % len(colliders), (cx - 1.25, cy - 6.1, 0),
                      (cx + 1.25, cy + 6.1, KERB + (5.2 if stack else 2.6)), "Metal")
    # loading clutter on the street side of the yard
    for k in range(3):
        px = x0 + 4 + k * (x1 - x0 - 8) / 2
        py = y0 + 2 if front == "N" else y1 - 2
        if front in ("E", "W"):
            px, py = (x0 + 2 if front == "E" else x1 - 2), y0 + 4 + k * (y1 - y0 - 8) / 2
        [props.pallets, props.barrel_stack, props.crates][k % 3](b, (px, py, KERB), *([rng] if k % 3 != 1 else []))
        solid("col_clutter_%d" % len(colliders), (px - 1.2, py - 1.2, 0), (px + 1.6, py + 1.6, 1.6))
    props.fuel_tank(b, (x1 - 3, y1 - 3, KERB))
    solid("col_tank_%d" % len(colliders), (x1 - 5, y1 - 5, 0), (x1 - 1, y1 - 1, 5), "Metal")
    props.pallets(b, (x0 + 2.5, y1 - 2.5, KERB), rng)


def warehouse(x0, y0, x1, y1, front):
    b = B((x0 + x1) / 2, (y0 + y1) / 2)
    H = KERB + 6.5
    wall = rng.choice(["corrugated", "corrugated_rust", "concrete"])
    b.box((x0, y0, KERB), (x1, y1, H), wall, top="roof_grey")
    b.box((x0 - 0.05, y0 - 0.05, KERB), (x1 + 0.05, y1 + 0.05, KERB + 1.0), "concrete_dark")
    # vertical ribs suggest corrugated sheets
    for side, f in SIDES.items():
        p0, p1, n = f(x0, y0, x1, y1)
        L = math.hypot(p1[0] - p0[0], p1[1] - p0[1])
        u = ((p1[0] - p0[0]) / L, (p1[1] - p0[1]) / L)
        for k in range(1, int(L // 2.5)):
            ledge(b, p0, u, n, k * 2.5 - 0.08, k * 2.5 + 0.08, KERB + 1.0, H, 0.06, "metal_dark")
        for k in range(int(L // 6)):
            s = 3 + k * 6
            if s < L - 2:
                wall_quad(b, p0, u, n, s - 1.2, s + 1.2, H - 1.6, H - 0.8, "glass_lit" if rng.random() < 0.2
                          else "glass", off=0.08, glow=False)
        if side == front:
            for k, s in enumerate((L * 0.3, L * 0.7)):
                wall_quad(b, p0, u, n, s - 2.2, s + 2.2, KERB, KERB + 4.2, "door_metal", off=0.05)
                for r in range(6):
                    ledge(b, p0, u, n, s - 2.2, s + 2.2, KERB + 0.3 + r * 0.65, KERB + 0.38 + r * 0.65, 0.08,
                          "metal_dark")
                ledge(b, p0, u, n, s - 2.5, s + 2.5, KERB + 4.2, KERB + 4.5, 0.3, "hazard")
            ledge(b, p0, u, n, L / 2 - 3, L / 2 + 3, H - 0.5, H + 0.8, 0.15, "sign_bg")
            ledge(b, p0, u, n, L / 2 - 2.6, L / 2 + 2.6, H - 0.2, H + 0.5, 0.2, "sign_amber")
    solid("col_bldg_%d" % len(colliders), (x0, y0, 0), (x1, y1, H), "Metal")


def fill_square(a0, a1, b0, b1):
    cx, cy = (a0 + a1) / 2, (b0 + b1) / 2
    b = B(cx, cy)
    # paving pattern, raised planters with dead trees, benches, the clock tower in the middle
    for k in range(-3, 4):
        b.poly([(a0 + 1, cy + k * 6 - 0.3, KERB + 0.01), (a1 - 1, cy + k * 6 - 0.3, KERB + 0.01),
                (a1 - 1, cy + k * 6 + 0.3, KERB + 0.01), (a0 + 1, cy + k * 6 + 0.3, KERB + 0.01)], "plaza_dark")
    props.clock_tower(b, (cx, cy, KERB))
    solid("col_clocktower", (cx - 3.2, cy - 3.2, 0), (cx + 3.2, cy + 3.2, 22))
    for dx, dy in ((-14, -14), (14, -14), (-14, 14), (14, 14)):
        b.box((cx + dx - 2, cy + dy - 2, KERB), (cx + dx + 2, cy + dy + 2, KERB + 0.6), "concrete", top="dirt")
        props.dead_tree(b, (cx + dx, cy + dy, KERB + 0.6), rng, scale=1.3)
        solid("col_planter_%d" % len(colliders), (cx + dx - 2, cy + dy - 2, 0), (cx + dx + 2, cy + dy + 2,
                                                                                     KERB + 0.6))
        props.bench(b, (cx + dx * 0.55, cy + dy, KERB), 0 if dx < 0 else math.pi)
    # market stalls along the north side, a statue, abandoned supplies
    for k, dx in enumerate((-14.0, -8.0, 8.0, 14.0)):
        props.market_stall(b, (cx + dx, b1 - 4.0, KERB), 0.0, ["awning_red", "awning_green", "awning_blue"][k % 3])
        solid("col_stall_%d" % len(colliders), (cx + dx - 1.3, b1 - 4.6, 0), (cx + dx + 1.3, b1 - 3.4, 2.4))
    props.statue(b, (cx + 12, cy + 12, KERB))
    solid("col_statue", (cx + 10.9, cy + 10.9, 0), (cx + 13.1, cy + 13.1, 4.5))
    props.crates(b, (cx - 6, cy - 12, KERB), rng)
    props.barrel_stack(b, (cx + 5, cy - 13, KERB))
    solid("col_supplies_%d" % len(colliders), (cx - 6.5, cy - 12.6, 0), (cx - 4.3, cy - 10.4, 2.0))
    solid("col_supplies_%d" % len(colliders), (cx + 4.5, cy - 13.5, 0), (cx + 6, cy - 12, 1.0))
    props.car(b, (cx - 4, cy + 16, KERB), 0.4, "car_white", wrecked=True)
    solid("col_car_%d" % len(colliders), (cx - 6.4, cy + 14.6, 0), (cx - 1.6, cy + 17.4, 1.6), "Metal")
    # a statue plinth and sandbag ring around an abandoned aid tent
    props.tent(b, (cx - 12, cy + 1, KERB), 0.0)
    solid("col_tent_%d" % len(colliders), (cx - 15, cy - 1.5, 0), (cx - 9, cy + 3.5, 2.8))
    props.sandbag_wall(b, (cx + 9, cy - 3, KERB), (cx + 9, cy + 3, KERB))
    solid("col_sandbags_%d" % len(colliders), (cx + 8.5, cy - 3, 0), (cx + 9.5, cy + 3, KERB + 1.0))


def fill_checkpoint(a0, a1, b0, b1, main):
    cx, cy = (a0 + a1) / 2, (b0 + b1) / 2
    b = B(cx, cy)
    if main:
        # the safe house: a sandbagged two-storey building with lit windows
        building(a0 + 4, b0 + 6, a0 + 20, b0 + 18, 2, "plaster_green", "N", lit_chance=0.6, boarded=0.3)
        props.sandbag_wall(b, (a0 + 4, b0 + 19.5, KERB), (a0 + 10.5, b0 + 19.5, KERB))
        props.sandbag_wall(b, (a0 + 13.5, b0 + 19.5, KERB), (a0 + 20, b0 + 19.5, KERB))
        solid("col_sandbags_%d" % len(colliders), (a0 + 4, b0 + 19, 0), (a0 + 10.5, b0 + 20, KERB + 1.0))
        solid("col_sandbags_%d" % len(colliders), (a0 + 13.5, b0 + 19, 0), (a0 + 20, b0 + 20, KERB + 1.0))
        props.flood_light(b, (a0 + 2.5, b0 + 21, KERB), math.pi * 0.25)
        props.burning_barrel(b, (a0 + 12, b0 + 22.5, KERB))
        footprints.append((a0 + 11.5, b0 + 22, a0 + 12.5, b0 + 23))
        props.watch_tower(b, (a1 - 6, b1 - 6, KERB))
        solid("col_watchtower", (a1 - 8, b1 - 8, 0), (a1 - 4, b1 - 4, 9))
    else:
        for k in range(3):
            tx = a0 + 8 + k * 12
            props.tent(b, (tx, b0 + 12, KERB), 0.0)
            solid("col_tent_%d" % len(colliders), (tx - 3, b0 + 9.5, 0), (tx + 3, b0 + 14.5, 2.8))
        props.helipad(b, (cx + 2, cy + 8, KERB))
    # vehicles, supplies and a camouflage net fill the yard
    for k, (dx, dy, yaw) in enumerate(((-9, -16, 0.15), (10, -18, 2.9), (16, 14, 1.55))):
        tx, ty = cx + dx, cy + dy
        if main and k == 2:
            continue
        props.truck(b, (tx, ty, KERB), yaw)
        ex, ey = abs(math.cos(yaw)) * 3.6 + abs(math.sin(yaw)) * 1.3, abs(math.sin(yaw)) * 3.6 + abs(
            math.cos(yaw)) * 1.3
        solid("col_truck_%d" % len(colliders), (tx - ex, ty - ey, 0), (tx + ex, ty + ey, 3.2), "Metal")
    bx, by = cx + (12 if main else -14), cy - 4
    props.camo_net(b, (bx, by, KERB), 0.3)
    props.barrel_stack(b, (bx - 1.5, by, KERB))
    props.crates(b, (bx + 1.0, by - 1.0, KERB), rng)
    solid("col_supplies_%d" % len(colliders), (bx - 2.2, by - 1.5, 0), (bx + 2.5, by + 1.5, 2.0))
    for k in range(5):
        gx = a0 + 3 + k * 9
        b.poly([(gx, b0 + 1, KERB + 0.01), (gx + 4, b0 + 1, KERB + 0.01), (gx + 4, b1 - 1, KERB + 0.01),
                (gx, b1 - 1, KERB + 0.01)], "dirt" if k % 2 else "gravel")
    # a barrier line with gaps between the camp and the town, lit by floodlights
    for k in range(int((a1 - a0 - 4) // 2.6)):
        x = a0 + 3.3 + k * 2.6
        if k % 6 in (2, 3):
            continue
        props.jersey_barrier(b, (x, b1 - 9, KERB), 0.0)
        solid("col_barrier_%d" % len(colliders), (x - 1.25, b1 - 9.3, 0), (x + 1.25, b1 - 8.7, KERB + 0.8))
    for x in (a0 + 10, a1 - 10):
        props.flood_light(b, (x, b1 - 10, KERB), math.pi, tall=5.0)
        footprints.append((x - 0.5, b1 - 10.5, x + 0.5, b1 - 9.5))
    props.crates(b, (cx - 3, b1 - 12, KERB), rng)
    props.barrel_stack(b, (cx + 6, b1 - 11.5, KERB))
    solid("col_supplies_%d" % len(colliders), (cx - 3.5, b1 - 12.6, 0), (cx - 1.3, b1 - 10.4, 2.0))
    solid("col_supplies_%d" % len(colliders), (cx + 5.5, b1 - 12, 0), (cx + 7, b1 - 10.5, 1.0))
    # sandbag walls facing the town, barriers, crates, barrel fire
    props.sandbag_wall(b, (a0 + 2, b1 - 1, KERB), (a0 + 16, b1 - 1, KERB))
    solid("col_sandbags_%d" % len(colliders), (a0 + 2, b1 - 1.5, 0), (a0 + 16, b1 - 0.5, KERB + 1.0))
    props.crates(b, (a1 - 12, b0 + 4, KERB), rng)
    solid("col_crates_%d" % len(colliders), (a1 - 13.2, b0 + 2.8, 0), (a1 - 10.8, b0 + 5.2, 2.2))
    props.burning_barrel(b, (cx + 3, b1 - 4, KERB))


def fence():
    """The cordon: corrugated panels on posts, concrete footing, wire on top, warning signs, floodlights."""
    n = int(2 * HALF / 3.0)
    for side in range(4):
        for k in range(n):
            t0 = -HALF + k * 3.0
            t1 = t0 + 3.0
            if side == 0:   # south, faces +y
                p0, p1, nrm = (t1, -HALF), (t0, -HALF), (0, 1)
            elif side == 1:  # north
                p0, p1, nrm = (t0, HALF), (t1, HALF), (0, -1)
            elif side == 2:  # west
                p0, p1, nrm = (-HALF, t0), (-HALF, t1), (1, 0)
            else:
                p0, p1, nrm = (HALF, t1), (HALF, t0), (-1, 0)
            mx, my = (p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2
            b = B(mx - nrm[0] * 0.5, my - nrm[1] * 0.5)
            u = ((p1[0] - p0[0]) / 3.0, (p1[1] - p0[1]) / 3.0)
            panel = "corrugated" if k % 3 else ("corrugated_rust" if k % 2 else "metal")
            wall_quad(b, p0, u, nrm, 0, 3.0, 0.6, 4.0, panel, off=0.0)
            wall_quad(b, p1, (-u[0], -u[1]), (-nrm[0], -nrm[1]), 0, 3.0, 0.6, 4.0, panel, off=0.0)
            for r in (1, 3, 5):
                wall_quad(b, p0, u, nrm, r * 0.5 - 0.06, r * 0.5 + 0.06, 0.6, 4.0, "metal_dark", off=0.02)
            ledge(b, p0, u, nrm, -0.1, 3.1, 0.0, 0.6, 0.35, "concrete")
            ledge(b, p0, u, nrm, -0.12, 0.12, 0.0, 4.6, 0.12, "fence_post")
            wall_quad(b, p0, u, nrm, -0.05, 3.05, 4.3, 4.36, "fence", off=0.05)
            wall_quad(b, p0, u, nrm, -0.05, 3.05, 4.5, 4.56, "fence", off=0.05)
            if k % 9 == 4:
                ledge(b, p0, u, nrm, 0.8, 2.2, 2.0, 3.0, 0.05, "hazard")
                ledge(b, p0, u, nrm, 1.0, 2.0, 2.2, 2.8, 0.07, "sign_bg")
            if k % 20 == 10:
                q = (p0[0] + u[0] * 1.5 + nrm[0] * 0.3, p0[1] + u[1] * 1.5 + nrm[1] * 0.3)
                props.flood_light(b, (q[0], q[1], 0.0), math.atan2(nrm[1], nrm[0]) - math.pi / 2, tall=5.5)
    t = 0.5
    colliders.append(("col_fence_S", (-HALF - 1, -HALF - t, 0), (HALF + 1, -HALF + t, 6),
                      {"collider": "static", "surface": "Metal"}))
    colliders.append(("col_fence_N", (-HALF - 1, HALF - t, 0), (HALF + 1, HALF + t, 6),
                      {"collider": "static", "surface": "Metal"}))
    colliders.append(("col_fence_W", (-HALF - t, -HALF - 1, 0), (-HALF + t, HALF + 1, 6),
                      {"collider": "static", "surface": "Metal"}))
    colliders.append(("col_fence_E", (HALF - t, -HALF - 1, 0), (HALF + t, HALF + 1, 6),
                      {"collider": "static", "surface": "Metal"}))
    # beyond the fence: a dark tree line so the horizon is never empty
    far = kit.Builder()
    for k in range(64):
        a = 2 * math.pi * k / 64
        r = 150 + rng.uniform(-6, 6)
        x, y = r * math.cos(a), r * math.sin(a)
        h = rng.uniform(10, 18)
        far.cylinder((x, y, 0), rng.uniform(5, 8), h, "bark", n=5, radius_top=0.0, cap=False)
    return far


def street_props():
    lamp_colour = "metal_dark"
    for c in ROADS:
        for t in range(-110, 111, 20):
            if any(abs(t - c2) < 10 for c2 in ROADS):
                continue
            for side in (-1, 1):
                x = c + side * (ROAD_HALF + 0.6)
                yaw = 0 if side < 0 else math.pi
                props.street_lamp(B(x, t), (x, t, KERB), yaw, lit=(t // 20) % 3 != 0)
                props.street_lamp(B(t, x), (t, x, KERB), yaw - math.pi / 2, lit=(t // 20) % 3 != 1)
                footprints.append((x - 0.3, t - 0.3, x + 0.3, t + 0.3))
                footprints.append((t - 0.3, x - 0.3, t + 0.3, x + 0.3))
    # wrecked cars and barriers along the roads
    colours = ["car_red", "car_blue", "car_white", "car_green", "car_yellow"]
    spots = [(-60, -30, 0.1), (-57, 20, -0.3), (3, 35, 0.5), (-2, -40, 3.0), (60, -20, 0.2), (63, 38, 2.9),
             (-30, 2, 1.7), (25, -2, 1.4), (40, 3, 1.2), (-90, -2, 1.6), (90, 1, 1.5), (-40, 60, 1.3),
             (30, 62, 1.9), (-3, 90, 0.2), (58, 95, 3.3), (-62, -95, 0.1), (85, 59, 1.6), (-85, 61, 1.4),
             (-20, -58, 1.5), (20, -61, 1.8)]
    for k, (x, y, yaw) in enumerate(spots):
        props.car(B(x, y), (x, y, 0.0), yaw, colours[k % len(colours)], wrecked=k % 3 != 0)
        dx, dy = abs(math.cos(yaw)) * 2.2 + abs(math.sin(yaw)) * 0.95, abs(math.sin(yaw)) * 2.2 + abs(
            math.cos(yaw)) * 0.95
        solid("col_car_%d" % len(colliders), (x - dx, y - dy, 0), (x + dx, y + dy, 1.5), "Metal")
    # concrete barriers where the roads meet the fence, and a road block between checkpoint and town
    for c in ROADS:
        for end in (-1, 1):
            y = end * (HALF - 2.5)
            for k in range(4):
                x = c - 3.9 + k * 2.6
                props.jersey_barrier(B(x, y), (x, y, 0), 0.0)
                props.jersey_barrier(B(y, x), (y, x, 0), math.pi / 2)
            solid("col_barrier_%d" % len(colliders), (c - 5, y - 0.4, 0), (c + 5, y + 0.4, 1.0))
            solid("col_barrier_%d" % len(colliders), (y - 0.4, c - 5, 0), (y + 0.4, c + 5, 1.0))
    for x in (-4.0, 4.0):
        props.striped_barrier(B(x, -62), (x, -64, 0), 0.0)
    props.sandbag_wall(B(-58, -66), (-64.5, -68, KERB), (-56, -68, KERB))
    props.sandbag_wall(B(58, -66), (56, -68, KERB), (64.5, -68, KERB))
    for x, y in ((-8, -9.5), (9, 9.5), (-52, 52), (52, -52), (-66, -20), (66, 24)):
        props.burning_barrel(B(x, y), (x, y, KERB))
        footprints.append((x - 0.5, y - 0.5, x + 0.5, y + 0.5))


def church(a0, a1, b0, b1):
    """Landmark of the houses: a church with a steeple."""
    cx, cy = (a0 + a1) / 2, (b0 + b1) / 2
    b = B(cx, cy)
    building(cx - 6, cy - 10, cx + 6, cy + 10, 2, "plaster", "S", style="house", gable=True, roof="roof_grey",
             lit_chance=0.3, boarded=0.0)
    tx0, ty0 = cx - 2.5, cy - 14
    b.box((tx0, ty0, KERB), (tx0 + 5, ty0 + 5, 16), "plaster", top="roof_grey")
    b.cylinder((tx0 + 2.5, ty0 + 2.5, 16), 3.4, 8, "roof_grey", n=4, radius_top=0.0, cap=False)
    for side, f in SIDES.items():
        p0, p1, n = f(tx0, ty0, tx0 + 5, ty0 + 5)
        u = ((p1[0] - p0[0]) / 5, (p1[1] - p0[1]) / 5)
        wall_quad(b, p0, u, n, 1.6, 3.4, 12, 14.8, "glass_lit" if side == "S" else "glass", off=0.03,
                  glow=side == "S")
        ledge(b, p0, u, n, 0, 5, 11.6, 11.8, 0.1, "trim")
        if side == "S":
            door(b, p0, u, n, 2.5, w=1.6, h=2.8, colour="wood_dark")
    b.cbox((tx0 + 2.5, ty0 + 2.5, 25.5), (0.15, 0.15, 2.0), "metal_dark")
    b.cbox((tx0 + 2.5, ty0 + 2.5, 25.9), (1.0, 0.15, 0.15), "metal_dark")
    solid("col_steeple", (tx0, ty0, 0), (tx0 + 5, ty0 + 5, 24))
    props.dead_tree(b, (cx + 9, cy - 12, KERB), rng, scale=1.4)
    props.dead_tree(b, (cx - 9, cy + 4, KERB), rng, scale=1.2)
    # the churchyard: rows of gravestones inside a low stone wall, east and west of the church
    for gx0 in (a0 + 2, cx + 9):
        gx1 = gx0 + (cx - 9 - (a0 + 2)) if gx0 == a0 + 2 else a1 - 2
        gy0, gy1 = b0 + 4, b1 - 4
        for lo, hi in (((gx0, gy0), (gx1, gy0 + 0.4)), ((gx0, gy1 - 0.4), (gx1, gy1)),
                       ((gx0, gy0), (gx0 + 0.4, gy1)), ((gx1 - 0.4, gy0), (gx1, gy1))):
            if lo[1] == gy0 and hi[1] == gy0 + 0.4:
                mid = (gx0 + gx1) / 2
                b.box((lo[0], lo[1], KERB), (mid - 1.2, hi[1], KERB + 0.7), "concrete", top="trim")
                b.box((mid + 1.2, lo[1], KERB), (hi[0], hi[1], KERB + 0.7), "concrete", top="trim")
                solid("col_wall_%d" % len(colliders), (lo[0], lo[1], 0), (mid - 1.2, hi[1], KERB + 0.7))
                solid("col_wall_%d" % len(colliders), (mid + 1.2, lo[1], 0), (hi[0], hi[1], KERB + 0.7))
            else:
                b.box((lo[0], lo[1], KERB), (hi[0], hi[1], KERB + 0.7), "concrete", top="trim")
                solid("col_wall_%d" % len(colliders), (lo[0], lo[1], 0), (hi[0], hi[1], KERB + 0.7))
        gx = gx0 + 2.0
        while gx < gx1 - 1.5:
            gy = gy0 + 3.0
            while gy < gy1 - 2.0:
                if rng.random() < 0.8:
                    tilt = rng.uniform(-0.15, 0.15)
                    b.cbox((gx, gy, KERB + 0.45), (0.6, 0.15, 0.9), rng.choice(["concrete", "concrete_dark", "trim"]),
                           rot=tilt)
                    b.poly([(gx - 0.35, gy - 1.3, KERB + 0.02), (gx + 0.35, gy - 1.3, KERB + 0.02),
                            (gx + 0.35, gy - 0.15, KERB + 0.02), (gx - 0.35, gy - 0.15, KERB + 0.02)], "dirt")
                    footprints.append((gx - 0.35, gy - 0.1, gx + 0.35, gy + 0.1))
                gy += 3.0
            gx += 2.4
        props.dead_tree(b, ((gx0 + gx1) / 2, gy1 - 2.0, KERB), rng, scale=1.1)


def hotel(a0, a1, b0, b1):
    """Landmark of main street: a five-storey hotel with a billboard on its roof."""
    b = B((a0 + a1) / 2, b0 + 8)
    H = building(a0 + 0.1, b1 - 14, a0 + 20, b1 - 0.1, 5, "brick_dark", "N", shop=True, sign="sign_red",
                 lit_chance=0.2)
    x = a0 + 10
    b.box((x - 7, b1 - 8, H + 0.6), (x + 7, b1 - 7.6, H + 5.0), "sign_bg")
    b.box((x - 6.4, b1 - 8.05, H + 1.4), (x + 6.4, b1 - 7.95, H + 4.4), "sign_amber", glow=False)
    b.box((x - 5.0, b1 - 8.1, H + 2.2), (x + 5.0, b1 - 8.0, H + 3.6), "sign_bg")
    for dx in (-5, 0, 5):
        b.cbox((x + dx, b1 - 7.6, H + 0.3), (0.2, 0.2, 1.2), "metal_dark")
    fill_main_row(a0 + 20, a1, b1 - 11, "N")
    fill_main_row(a0, a1, b0, "S", depth=11)


def fill_main_row(a0, a1, y0, front, depth=11.0):
    walls = ["brick", "plaster", "plaster_pink", "plaster_blue", "plaster_green"]
    x = a0
    while x < a1 - 5:
        w = min(a1 - x, rng.choice([8.0, 10.0, 12.0]))
        if a1 - x - w < 5:
            w = a1 - x
        building(x + 0.1, y0 + 0.1, x + w - 0.1, y0 + depth - 0.1, rng.choice([2, 3, 3]), rng.choice(walls),
                 front, shop=True, sign=rng.choice(["sign_bg", "sign_red", "sign_teal"]))
        x += w


def layout():
    ground()
    kerb_stones()
    markings()
    for ci, (a0, a1) in enumerate(BLOCKS):
        for ri, (b0, b1) in enumerate(BLOCKS):
            d = district(ci, ri)
            if d == "main":
                if (ci, ri) == (1, 2):
                    hotel(a0, a1, b0, b1)
                else:
                    fill_main(a0, a1, b0, b1)
            elif d == "houses":
                if (ci, ri) == (0, 3):
                    church(a0, a1, b0, b1)
                else:
                    fill_houses(a0, a1, b0, b1)
            elif d == "depot":
                fill_depot(a0, a1, b0, b1, landmark=(ci, ri) == (3, 2))
            elif d == "square":
                fill_square(a0, a1, b0, b1)
            elif d == "checkpoint":
                fill_checkpoint(a0, a1, b0, b1, main=ci == 1)
    street_props()
    return fence()


# --- markers ---------------------------------------------------------------------------------------

PLAYER_SPAWNS = [(-24.0, -88.0), (-4.0, -90.0), (4.0, -84.0), (20.0, -92.0)]

PLACES = {
    "Package": [(-30.0, -6.5), (20.0, 14.0), (-76.0, -36.0), (78.0, -42.0)],
    "DeployPackagePlace": [(30.0, -40.0), (-48.0, -3.0), (-2.5, 14.0), (64.0, -14.0)],
    "Nest": [(-84.0, -52.0), (84.0, -52.0), (-30.0, -40.0), (30.0, 12.0)],
    "BombKit": [(-64.0, -30.0), (66.0, -40.0), (-2.0, -30.0), (30.0, -30.0)],
    "Bomb": [(14.0, 20.0), (-12.0, 12.0), (66.0, -24.0), (-64.0, -20.0)],
    "Computer": [(-40.0, -30.0), (42.0, -30.0), (-66.0, -62.0), (25.0, 14.0)],
    "ExterminatePlace": [(0.0, -30.0), (30.0, 0.0), (-60.0, -30.0), (66.0, -60.0)],
}

RUNTIME_SPAWNERS = [(-100.0, 100.0), (0.0, 110.0), (100.0, 100.0), (-110.0, 0.0), (110.0, 0.0),
                    (-100.0, -40.0), (100.0, -40.0), (60.0, 112.0)]
START_SPAWNERS = [(-90.0, 90.0), (-30.0, 100.0), (30.0, 100.0), (90.0, 90.0), (-100.0, 40.0), (100.0, 40.0),
                  (-60.0, 90.0), (60.0, 80.0)]


def blocked(x, y, r=1.2):
    for x0, y0, x1, y1 in footprints:
        if x0 - r < x < x1 + r and y0 - r < y < y1 + r:
            return True
    return False


def free_spot(x, y):
    """Nearest free point to (x, y) on a spiral, so no marker sits inside a building or prop."""
    if not blocked(x, y):
        return x, y
    for rad in range(1, 40):
        for k in range(16):
            a = 2 * math.pi * k / 16
            px, py = x + rad * math.cos(a), y + rad * math.sin(a)
            if abs(px) < HALF - 4 and abs(py) < HALF - 4 and not blocked(px, py):
                return px, py
    raise RuntimeError("no free spot near %s" % ((x, y),))


def ground_height(x, y):
    return 0.0 if classify(x, y) == "road" else KERB


def markers():
    out = []
    for i, (x, y) in enumerate(PLAYER_SPAWNS):
        x, y = free_spot(x, y)
        out.append(kit.empty("PlayerSpawnPoint_%d" % (i + 1), (x, y, ground_height(x, y)),
                             {"marker": "PlayerSpawnPoint", "id": i + 1}, display='SINGLE_ARROW', size=1.0))
    for kind, spots in PLACES.items():
        for i, (x, y) in enumerate(spots):
            x, y = free_spot(x, y)
            d = min(math.hypot(x - sx, y - sy) for sx, sy in PLAYER_SPAWNS)
            far = max(math.hypot(x - sx, y - sy) for sx, sy in PLAYER_SPAWNS)
            assert 30 <= d and far <= 120, (kind, i, x, y, d, far)
            out.append(kit.empty("%s_%d" % (kind, i + 1), (x, y, ground_height(x, y)),
                                 {"marker": kind, "id": i + 1}, display='CUBE', size=0.5))
    for i, (x, y) in enumerate(RUNTIME_SPAWNERS):
        x, y = free_spot(x, y)
        out.append(kit.empty("SpawnerRuntime_%d" % (i + 1), (x, y, ground_height(x, y)),
                             {"marker": "SpawnerRuntime", "id": i + 1}, display='SPHERE', size=0.6))
    for i, (x, y) in enumerate(START_SPAWNERS):
        x, y = free_spot(x, y)
        out.append(kit.empty("SpawnerStart_%d" % (i + 1), (x, y, ground_height(x, y)),
                             {"marker": "SpawnerStart", "id": i + 1}, display='SPHERE', size=0.6))
    # start zombies are dropped from this plane onto the ground; its scale gives the half extents
    out.append(kit.empty("SpawnPlane", (0, 0, 40.0), {"marker": "SpawnPlane", "id": 0,
                                                        "halfExtents": [HALF - 6, 0.0, HALF - 6]},
                         display='CUBE', size=1.0, scale=(HALF - 6, HALF - 6, 0.01)))
    return out


def collision_objects():
    out = []
    for name, lo, hi, extras in colliders:
        b = kit.Builder()
        b.box(lo, hi, "concrete", bottom=True)
        o = b.to_object(name)
        o.data.materials.clear()
        for k, v in extras.items():
            o[k] = v
        out.append(o)
    return out


def main(export=True, bake=True):
    """Builds the town into the open scene; writes town.glb unless export is False."""
    kit.reset()
    chunks.clear()
    colliders.clear()
    footprints.clear()
    rng.seed(1207)
    far = layout()
    objs = []
    total = 0
    for (i, j), b in sorted(chunks.items()):
        o = b.to_object("chunk_%d_%d" % (i, j))
        o["chunk"] = [i, j]
        objs.append(o)
        total += b.triangles()
        print("chunk", i, j, b.triangles())
    far_obj = far.to_object("horizon")
    print("town triangles", total)
    if bake:
        kit.bake_light(objs, occluders=objs, ao_rays=6, ao_dist=3.5)
        kit.bake_light([far_obj], occluders=[far_obj], ao_rays=0, sun=False, exposure=0.6)
    cols = collision_objects()
    mks = markers()
    root = kit.empty("Level1", (0, 0, 0), {"level": "Level1"})
    for o in objs + [far_obj] + cols + mks:
        o.parent = root
    if export:
        out = os.path.join(kit.ASSETS, "models", "level", "town.glb")
        kit.export_glb(out, [root] + objs + [far_obj] + cols + mks)
    return root


if __name__ == "__main__":
    main()
