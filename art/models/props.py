"""Street props built into a kit.Builder: cars, barriers, lamps, trees, fences and landmarks.

Each takes the builder, a ground position (x, y, z) and usually a yaw in radians.
"""
import math

from mathutils import Matrix, Vector


def _m(pos, yaw, local=(0, 0, 0)):
    return Matrix.Translation(Vector(pos)) @ Matrix.Rotation(yaw, 4, 'Z') @ Matrix.Translation(Vector(local))


def _box(b, pos, yaw, centre, size, colour, bottom=False, glow=False):
    b.oriented_box(_m(pos, yaw, centre), size, colour, bottom=bottom, glow=glow)


def _poly(b, pos, yaw, pts, colour, glow=False):
    m = _m(pos, yaw)
    b.poly([m @ Vector(p) for p in pts], colour, glow)


def car(b, pos, yaw, colour, wrecked=False):
    """A hatchback 4.3 m long along local +x. Wrecks sit lower, doors open, glass gone dark."""
    z = -0.08 if wrecked else 0.0
    body = colour if not wrecked else colour
    _box(b, pos, yaw, (0, 0, 0.62 + z), (4.3, 1.8, 0.62), body)
    _box(b, pos, yaw, (-2.17, 0, 0.6 + z), (0.06, 1.7, 0.3), "metal_dark")
    _box(b, pos, yaw, (2.17, 0, 0.6 + z), (0.06, 1.7, 0.3), "metal_dark")
    # cabin: a trapezoid with dark windows
    hw, top = 0.82, 1.45 + z
    x0, x1, x2, x3 = -1.7, -1.3, 0.55, 1.05
    zb = 0.93 + z
    s = [(-hw, zb), (hw, zb)]
    cab = [((x0, -hw, zb), (x3, -hw, zb), (x2, -hw + 0.12, top), (x1, -hw + 0.12, top)),
           ((x3, hw, zb), (x0, hw, zb), (x1, hw - 0.12, top), (x2, hw - 0.12, top)),
           ((x3, -hw, zb), (x3, hw, zb), (x2, hw - 0.12, top), (x2, -hw + 0.12, top)),
           ((x0, hw, zb), (x0, -hw, zb), (x1, -hw + 0.12, top), (x1, hw - 0.12, top)),
           ((x1, -hw + 0.12, top), (x2, -hw + 0.12, top), (x2, hw - 0.12, top), (x1, hw - 0.12, top))]
    del s
    for i, q in enumerate(cab):
        _poly(b, pos, yaw, q, "glass" if i < 4 else body)
    # pillars over the glass
    for px in (x0 + 0.05, -0.35, x3 - 0.05):
        for sy in (-1, 1):
            _box(b, pos, yaw, (px if px != x3 - 0.05 else x3 - 0.3, sy * (hw - 0.02), (zb + top) / 2),
                 (0.12, 0.06, top - zb), body)
    # wheels
    for wx in (-1.35, 1.35):
        for wy in (-0.82, 0.82):
            m = _m(pos, yaw, (wx, wy - 0.12 * (1 if wy > 0 else -1), 0.34 + (z if not wrecked else 0.0)))
            base = m @ Vector((0, 0, 0))
            axis = (m.to_3x3() @ Vector((0, 1 if wy > 0 else -1, 0)))
            b.cylinder(base, 0.34, 0.24, "tyre", n=8, axis=axis, top="metal_dark")
    # lights
    _box(b, pos, yaw, (2.16, 0.62, 0.75 + z), (0.05, 0.28, 0.14), "fire_core" if not wrecked else "glass")
    _box(b, pos, yaw, (2.16, -0.62, 0.75 + z), (0.05, 0.28, 0.14), "fire_core" if not wrecked else "glass")
    _box(b, pos, yaw, (-2.16, 0.62, 0.8 + z), (0.05, 0.25, 0.12), "sign_red")
    _box(b, pos, yaw, (-2.16, -0.62, 0.8 + z), (0.05, 0.25, 0.12), "sign_red")
    if wrecked:
        # rust patches, a crumpled bonnet and a door left open
        _box(b, pos, yaw, (1.55, 0.0, 0.95 + z), (1.0, 1.5, 0.06), "rust", glow=False)
        m = _m(pos, yaw, (0.2, -0.9, 0.0)) @ Matrix.Rotation(-0.7, 4, 'Z')
        b.oriented_box(m @ Matrix.Translation((0.5, -0.03, 0.75 + z)), (1.0, 0.06, 0.7), colour)


def jersey_barrier(b, pos, yaw, colour="concrete"):
    """Concrete road barrier 2.5 m long: a tapered profile extruded along local x."""
    prof = [(-0.3, 0.0), (0.3, 0.0), (0.3, 0.1), (0.12, 0.3), (0.1, 0.8), (-0.1, 0.8), (-0.12, 0.3), (-0.3, 0.1)]
    L = 1.25
    for i in range(len(prof)):
        j = (i + 1) % len(prof)
        (y0, z0), (y1, z1) = prof[i], prof[j]
        _poly(b, pos, yaw, [(-L, y0, z0), (L, y0, z0), (L, y1, z1), (-L, y1, z1)][::-1], colour)
    _poly(b, pos, yaw, [(L, y, z) for y, z in prof], colour)
    _poly(b, pos, yaw, [(-L, y, z) for y, z in reversed(prof)], colour)
    _box(b, pos, yaw, (0, 0, 0.55), (2.3, 0.27, 0.12), "barrier_red")


def striped_barrier(b, pos, yaw):
    for sx in (-1.4, 1.4):
        _box(b, pos, yaw, (sx, 0, 0.5), (0.08, 0.6, 1.0), "metal_dark")
        _box(b, pos, yaw, (sx, 0, 0.03), (0.2, 0.9, 0.06), "metal_dark")
    for k in range(6):
        c = "barrier_red" if k % 2 == 0 else "barrier_white"
        _box(b, pos, yaw, (-1.5 + 0.5 * k + 0.25, 0, 0.85), (0.5, 0.06, 0.25), c)
        _box(b, pos, yaw, (-1.5 + 0.5 * k + 0.25, 0, 0.45), (0.5, 0.06, 0.18), "barrier_white" if k % 2 == 0
             else "barrier_red")
    _box(b, pos, yaw, (-1.4, 0, 1.06), (0.14, 0.14, 0.12), "fire")


def sandbag_wall(b, p0, p1, rows=3):
    a, c = Vector(p0), Vector(p1)
    d = c - a
    L = d.length
    yaw = math.atan2(d.y, d.x)
    n = max(1, int(L / 0.62))
    for r in range(rows):
        off = 0.31 * (r % 2)
        for k in range(n - (r % 2)):
            x = off + 0.31 + k * (L / n)
            col = "sandbag" if (k + r) % 3 else "grass_dry"
            _box(b, (a.x, a.y, a.z), yaw, (x, 0, 0.15 + r * 0.28), (0.58, 0.42, 0.28 - 0.02), col)


def street_lamp(b, pos, yaw, lit=True):
    """Post on the kerb, arm over the road toward local +y... the yaw turns the arm."""
    x, y, z = pos
    b.cylinder((x, y, z), 0.12, 0.4, "metal_dark", n=6)
    b.cylinder((x, y, z + 0.4), 0.07, 5.6, "metal_dark", n=6)
    m = _m(pos, yaw)
    arm_end = m @ Vector((0, 1.4, 6.0))
    _box(b, pos, yaw, (0, 0.7, 5.95), (0.08, 1.4, 0.08), "metal_dark")
    _box(b, pos, yaw, (0, 1.45, 5.88), (0.3, 0.6, 0.16), "metal")
    head = [(-0.12, 1.2, 5.79), (0.12, 1.2, 5.79), (0.12, 1.7, 5.79), (-0.12, 1.7, 5.79)]
    _poly(b, pos, yaw, head[::-1], "lamp_light" if lit else "glass", glow=lit)
    del arm_end


def dead_tree(b, pos, rng, scale=1.0):
    x, y, z = pos
    h = rng.uniform(3.5, 5.0) * scale
    b.cylinder((x, y, z), 0.22 * scale, h, "bark", n=5, radius_top=0.07 * scale, cap=False)
    for k in range(5):
        a = rng.uniform(0, 2 * math.pi)
        t = rng.uniform(0.45, 0.85)
        base = Vector((x, y, z + h * t))
        d = Vector((math.cos(a), math.sin(a), rng.uniform(0.5, 1.2))).normalized()
        ln = rng.uniform(1.0, 2.0) * scale * (1.1 - t * 0.5)
        b.cylinder(base, 0.08 * scale, ln, "bark", n=4, radius_top=0.015, cap=False, axis=d)
        tip = base + d * ln * 0.7
        d2 = Vector((math.cos(a + 0.8), math.sin(a + 0.8), 1.0)).normalized()
        b.cylinder(tip, 0.04 * scale, ln * 0.5, "bark", n=3, radius_top=0.01, cap=False, axis=d2)


def burning_barrel(b, pos):
    x, y, z = pos
    b.cylinder((x, y, z), 0.32, 0.9, "rust", n=8, top="wood_dark")
    b.cylinder((x, y, z + 0.3), 0.335, 0.06, "metal_dark", n=8, cap=False)
    b.cylinder((x, y, z + 0.62), 0.335, 0.06, "metal_dark", n=8, cap=False)
    for k, (dx, dy, hh) in enumerate(((0, 0, 0.8), (0.12, 0.05, 0.55), (-0.1, -0.08, 0.6), (0.02, -0.14, 0.45))):
        b.cylinder((x + dx, y + dy, z + 0.9), 0.2 - 0.03 * k, hh, "fire" if k else "fire_core", n=5,
                   radius_top=0.0, cap=False, glow=True)


def picket_fence(b, p0, p1, z=0.15):
    a, c = Vector((p0[0], p0[1], z)), Vector((p1[0], p1[1], z))
    d = c - a
    L = d.length
    if L < 0.5:
        return
    yaw = math.atan2(d.y, d.x)
    n = int(L / 0.35)
    for k in range(n):
        if k % 7 == 3:
            continue   # a missing board
        x = (k + 0.5) * L / n
        board = [(x - 0.05, 0, 0), (x + 0.05, 0, 0), (x + 0.05, 0, 0.95), (x, 0, 1.02), (x - 0.05, 0, 0.95)]
        _poly(b, tuple(a), yaw, board, "siding_white")
        _poly(b, tuple(a), yaw, board[::-1], "siding_white")
    _box(b, tuple(a), yaw, (L / 2, 0.03, 0.75), (L, 0.03, 0.08), "siding_white")
    _box(b, tuple(a), yaw, (L / 2, 0.03, 0.3), (L, 0.03, 0.08), "siding_white")


def dumpster(b, pos, yaw):
    _box(b, pos, yaw, (0, 0, 0.65), (2.0, 1.2, 1.1), "container_green")
    _box(b, pos, yaw, (0, 0.1, 1.25), (2.05, 1.3, 0.08), "metal_dark")
    for sx in (-0.8, 0.8):
        for sy in (-0.45, 0.45):
            _box(b, pos, yaw, (sx, sy, 0.05), (0.12, 0.12, 0.1), "tyre")


def crates(b, pos, rng):
    x, y, z = pos
    for k, (dx, dy, dz, s) in enumerate(((0, 0, 0, 1.0), (1.05, 0.1, 0, 0.9), (0.4, 0.05, 1.0, 0.85),
                                         (-0.2, 1.0, 0, 0.8))):
        yaw = rng.uniform(-0.3, 0.3)
        _box(b, (x + dx, y + dy, z + dz), yaw, (0, 0, s / 2), (s, s, s), "crate")
        _box(b, (x + dx, y + dy, z + dz), yaw, (0, 0, s / 2), (s + 0.04, 0.12, s * 0.9), "wood_dark")


def pallets(b, pos, rng):
    x, y, z = pos
    for k in range(4):
        _box(b, (x, y, z + k * 0.15), rng.uniform(-0.15, 0.15), (0, 0, 0.07), (1.2, 1.0, 0.14), "wood")


def container(b, pos, yaw, colour):
    """Shipping container 12 x 2.4 x 2.6 m along local x, ribbed sides and doors at one end."""
    _box(b, pos, yaw, (0, 0, 1.3), (12.0, 2.4, 2.6), colour)
    for k in range(1, 24):
        for sy in (-1, 1):
            _box(b, pos, yaw, (-6 + k * 0.5, sy * 1.21, 1.3), (0.14, 0.04, 2.4), colour)
    _box(b, pos, yaw, (6.02, 0, 1.3), (0.04, 2.3, 2.5), "metal_dark")
    for sy in (-0.5, 0.5):
        _box(b, pos, yaw, (6.06, sy, 1.3), (0.05, 0.06, 2.3), "metal")


def fuel_tank(b, pos):
    x, y, z = pos
    b.cylinder((x, y, z), 2.0, 4.5, "barrier_white", n=10, top="metal")
    b.cylinder((x, y, z + 1.5), 2.02, 0.4, "hazard", n=10, cap=False)
    b.cylinder((x + 1.6, y - 1.0, z), 0.08, 5.0, "metal_dark", n=4)


def water_tower(b, pos):
    """Landmark of the depot: a tank on four legs, its top lit by a red warning light."""
    x, y, z = pos
    for dx, dy in ((-2.2, -2.2), (2.2, -2.2), (2.2, 2.2), (-2.2, 2.2)):
        b.cylinder((x + dx, y + dy, z), 0.2, 12.0, "metal_dark", n=5)
    for h in (4.0, 8.0):
        b.cbox((x, y - 2.2, z + h), (4.6, 0.12, 0.12), "metal_dark")
        b.cbox((x, y + 2.2, z + h), (4.6, 0.12, 0.12), "metal_dark")
        b.cbox((x - 2.2, y, z + h), (0.12, 4.6, 0.12), "metal_dark")
        b.cbox((x + 2.2, y, z + h), (0.12, 4.6, 0.12), "metal_dark")
    b.cylinder((x, y, z + 12.0), 3.4, 5.0, "corrugated", n=12, top="roof_grey")
    b.cylinder((x, y, z + 17.0), 3.5, 1.2, "roof_grey", n=12, radius_top=0.3)
    b.cylinder((x, y, z + 13.5), 3.45, 1.2, "sign_amber", n=12, cap=False)
    b.sphere((x, y, z + 18.5), 0.25, "sign_red", glow=True)


def clock_tower(b, pos):
    """Landmark of the square: a stone clock tower with lit faces."""
    x, y, z = pos
    b.cbox((x, y, z + 0.4), (6.4, 6.4, 0.8), "concrete")
    b.cbox((x, y, z + 9.0), (4.0, 4.0, 16.4), "plaster", top="trim")
    b.cbox((x, y, z + 17.4), (4.6, 4.6, 0.4), "trim")
    b.cylinder((x, y, z + 17.6), 3.3, 4.0, "roof_grey", n=4, radius_top=0.0, cap=False)
    for yaw in (0, math.pi / 2, math.pi, 3 * math.pi / 2):
        m = _m(pos, yaw)
        c = m @ Vector((0, -2.02, 14.5))
        n = (m.to_3x3() @ Vector((0, -1, 0)))
        face = []
        u = m.to_3x3() @ Vector((1, 0, 0))
        for k in range(12):
            a = 2 * math.pi * k / 12
            face.append(c + u * math.cos(a) * 1.2 + Vector((0, 0, math.sin(a) * 1.2)))
        b.poly(face if n.cross(u).z < 0 else face[::-1], "lamp_light", glow=True)
        for a, ln in ((math.pi / 2 - 0.4, 0.9), (math.pi * 0.9, 0.65)):
            tip = c + u * math.cos(a) * ln + Vector((0, 0, math.sin(a) * ln))
            side = u.cross(Vector((0, 0, 1))).normalized() * 0.0
            w = (tip - c).cross(n).normalized() * 0.05
            p = [c - w + n * 0.03, c + w + n * 0.03, tip + w + n * 0.03, tip - w + n * 0.03]
            b.poly(p if (p[1] - p[0]).cross(p[2] - p[0]).dot(n) > 0 else p[::-1], "gun_black")
            del side
        for k in range(3):
            _box(b, pos, yaw, (-1.2 + k * 1.2, -2.02, 6.0), (0.5, 0.06, 1.8), "glass")
        _box(b, pos, yaw, (0, -2.02, 1.6 + 0.8), (1.4, 0.08, 2.4), "wood_dark")


def bench(b, pos, yaw):
    _box(b, pos, yaw, (0, 0, 0.45), (1.8, 0.45, 0.08), "wood")
    _box(b, pos, yaw, (0, 0.22, 0.8), (1.8, 0.06, 0.35), "wood")
    for sx in (-0.75, 0.75):
        _box(b, pos, yaw, (sx, 0, 0.22), (0.08, 0.45, 0.45), "metal_dark")


def tent(b, pos, yaw, colour="military"):
    """Military tent 5 m long along local x with a ridge and open flap."""
    L, W, H = 5.6, 4.6, 2.7
    pts = [(-L / 2, -W / 2, 0), (L / 2, -W / 2, 0), (L / 2, 0, H), (-L / 2, 0, H)]
    _poly(b, pos, yaw, pts, colour)
    _poly(b, pos, yaw, [(L / 2, W / 2, 0), (-L / 2, W / 2, 0), (-L / 2, 0, H), (L / 2, 0, H)], colour)
    _poly(b, pos, yaw, [(L / 2, -W / 2, 0), (L / 2, W / 2, 0), (L / 2, 0, H)], "tarp_green")
    _poly(b, pos, yaw, [(-L / 2, W / 2, 0), (-L / 2, -W / 2, 0), (-L / 2, 0, H)], "tarp_green")
    _poly(b, pos, yaw, [(-L / 2 - 0.01, 0.9, 0), (-L / 2 - 0.01, -0.9, 0), (-L / 2 - 0.01, 0, 1.8)],
          "lamp_light", glow=True)
    _box(b, pos, yaw, (0, -W / 4 - 0.05, H * 0.52), (0.5, 0.05, 0.5), "barrier_white")
    _box(b, pos, yaw, (0, -W / 4 - 0.08, H * 0.52), (0.14, 0.03, 0.36), "danger")
    _box(b, pos, yaw, (0, -W / 4 - 0.08, H * 0.52), (0.36, 0.03, 0.14), "danger")


def flood_light(b, pos, yaw, tall=4.5):
    x, y, z = pos
    b.cylinder((x, y, z), 0.09, tall, "metal_dark", n=5)
    _box(b, pos, yaw, (0, 0, tall + 0.1), (1.2, 0.12, 0.12), "metal_dark")
    for sx in (-0.4, 0.4):
        _box(b, pos, yaw, (sx, 0.15, tall + 0.25), (0.5, 0.2, 0.35), "metal")
        _box(b, pos, yaw, (sx, 0.26, tall + 0.25), (0.42, 0.03, 0.28), "lamp_light", glow=True)


def watch_tower(b, pos):
    """Landmark of the checkpoint: a timber watchtower with a sandbagged platform and searchlight."""
    x, y, z = pos
    for dx, dy in ((-1.8, -1.8), (1.8, -1.8), (1.8, 1.8), (-1.8, 1.8)):
        b.cylinder((x + dx, y + dy, z), 0.15, 6.0, "wood_dark", n=4, radius_top=0.12)
    for h in (2.0, 4.0):
        b.cbox((x, y - 1.8, z + h), (3.8, 0.12, 0.12), "wood_dark")
        b.cbox((x, y + 1.8, z + h), (3.8, 0.12, 0.12), "wood_dark")
    b.cbox((x, y, z + 6.1), (4.4, 4.4, 0.2), "wood")
    for yaw in (0, math.pi / 2, math.pi, 3 * math.pi / 2):
        _box(b, (x, y, z + 6.2), yaw, (0, -2.1, 0.5), (4.4, 0.2, 1.0), "wood")
    for dx, dy in ((-2.0, -2.0), (2.0, -2.0), (2.0, 2.0), (-2.0, 2.0)):
        b.cylinder((x + dx, y + dy, z + 6.2), 0.08, 2.2, "wood_dark", n=4)
    b.cylinder((x, y, z + 8.4), 3.2, 1.0, "tarp_green", n=4, radius_top=0.0, cap=False)
    _box(b, (x, y, z + 7.3), 0.6, (0, -1.8, 0.2), (0.5, 0.7, 0.4), "metal")
    _box(b, (x, y, z + 7.3), 0.6, (0, -2.16, 0.2), (0.4, 0.03, 0.3), "lamp_light", glow=True)


def helipad(b, pos):
    x, y, z = pos
    b.cylinder((x, y, z), 8.0, 0.05, "concrete", n=16, top="concrete")
    b.cylinder((x, y, z + 0.05), 6.4, 0.01, "marking", n=16, cap=True)
    b.cylinder((x, y, z + 0.06), 6.0, 0.01, "concrete", n=16, cap=True)
    for cx, cy, sx, sy in ((-1.2, 0, 0.5, 4.0), (1.2, 0, 0.5, 4.0), (0, 0, 2.0, 0.5)):
        b.cbox((x + cx, y + cy, z + 0.075), (sx, sy, 0.01), "marking")


def truck(b, pos, yaw, colour="military"):
    """Army truck 7 m long along local x: cab at +x, tarp-covered bed, six wheels."""
    _box(b, pos, yaw, (0, 0, 0.9), (7.0, 2.3, 0.35), "metal_dark")
    _box(b, pos, yaw, (2.7, 0, 1.75), (1.6, 2.3, 1.5), colour)
    _box(b, pos, yaw, (3.52, 0, 2.0), (0.04, 2.0, 0.7), "glass")
    for sy in (-1, 1):
        _box(b, pos, yaw, (2.8, sy * 1.16, 2.05), (1.0, 0.03, 0.55), "glass")
    _box(b, pos, yaw, (-0.9, 0, 1.5), (5.0, 2.4, 0.9), colour)
    _box(b, pos, yaw, (-0.9, 0, 2.55), (5.0, 2.4, 1.2), "tarp_green")
    _box(b, pos, yaw, (3.55, 0, 1.1), (0.1, 2.2, 0.4), "metal_dark")
    for wx in (-2.4, -1.2, 2.5):
        for wy in (-1.0, 1.0):
            m = _m(pos, yaw, (wx, wy, 0.5))
            b.cylinder(m @ Vector((0, 0, 0)), 0.5, 0.35, "tyre", n=8,
                       axis=m.to_3x3() @ Vector((0, 1 if wy > 0 else -1, 0)), top="metal_dark")
    _box(b, pos, yaw, (1.1, 0, 3.2), (0.4, 0.4, 0.06), "barrier_white")


def barrel_stack(b, pos):
    x, y, z = pos
    for dx, dy, c in ((0, 0, "container_blue"), (0.7, 0.1, "rust"), (0.3, 0.65, "container_blue"),
                      (-0.45, 0.5, "hazard")):
        b.cylinder((x + dx, y + dy, z), 0.3, 0.9, c, n=8, top="metal_dark")


def camo_net(b, pos, yaw, size=(6.0, 5.0), h=2.6):
    w, d = size
    for sx in (-1, 1):
        for sy in (-1, 1):
            b.cylinder(_m(pos, yaw, (sx * w / 2, sy * d / 2, 0)) @ Vector((0, 0, 0)), 0.06, h, "wood_dark", n=4)
    pts = [(-w / 2, -d / 2, h), (w / 2, -d / 2, h), (w / 2, d / 2, h), (-w / 2, d / 2, h)]
    _poly(b, pos, yaw, pts, "tarp_green")
    _poly(b, pos, yaw, pts[::-1], "military")


def market_stall(b, pos, yaw, awning="awning_red"):
    """An abandoned stall: table with crates, four posts and a striped awning."""
    _box(b, pos, yaw, (0, 0, 0.85), (2.4, 1.0, 0.08), "wood")
    _box(b, pos, yaw, (0, 0.45, 0.45), (2.4, 0.06, 0.8), "wood_dark")
    for sx in (-1.15, 1.15):
        for sy in (-0.45, 0.45):
            _box(b, pos, yaw, (sx, sy, 1.2), (0.07, 0.07, 2.4), "metal_dark")
    for k in range(4):
        c = awning if k % 2 == 0 else "barrier_white"
        _box(b, pos, yaw, (-0.9 + k * 0.6, -0.05, 2.35), (0.6, 1.4, 0.05), c)
    _box(b, pos, yaw, (-0.6, 0, 1.04), (0.5, 0.4, 0.3), "crate")
    _box(b, pos, yaw, (0.5, 0.1, 1.0), (0.4, 0.35, 0.22), "container_green")


def statue(b, pos):
    x, y, z = pos
    b.cbox((x, y, z + 0.6), (2.2, 2.2, 1.2), "concrete", top="trim")
    b.cbox((x, y, z + 1.6), (1.2, 1.2, 0.8), "concrete_dark")
    b.cylinder((x - 0.15, y, z + 2.0), 0.14, 1.0, "corrugated", n=6)
    b.cylinder((x + 0.15, y, z + 2.0), 0.14, 1.0, "corrugated", n=6)
    b.cbox((x, y, z + 3.4), (0.7, 0.35, 0.9), "corrugated")
    b.sphere((x, y, z + 4.1), 0.22, "corrugated", rings=3, segs=6)
    b.cylinder((x + 0.35, y, z + 3.8), 0.08, 0.9, "corrugated", n=5, axis=(0.5, 0, 1))
