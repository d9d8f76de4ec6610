"""Pictures made from the models: workshop renders of each weapon, the menu backdrop (the safe
house at dusk), the drawn town map and the advisor's portrait. Written to assets/sprites/."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import bpy  # noqa: E402
from mathutils import Vector  # noqa: E402

import kit  # noqa: E402

SPRITES = os.path.join(kit.ASSETS, "sprites")
MAP_HALF = 120.0   # the map picture covers x and y from -120 to 120 m


def weapon_renders():
    import weapons
    for wid, (name, fn) in weapons.WEAPONS.items():
        kit.reset()
        b = kit.SkinBuilder()
        info = fn(b)
        o = b.to_object(name)
        kit.bake_light([o], ao_rays=8, ao_dist=0.05, sun=True, sun_dir=Vector((0.5, -0.3, 0.8)),
                       ambient=Vector((0.75, 0.75, 0.78)), bounce=Vector((0.3, 0.25, 0.2)), exposure=1.0)
        kit.preview_materials(fog_start=500, fog_end=900)
        L = info["length"]
        ys = [v.y for v in b.verts]
        zs = [v.z for v in b.verts]
        cy, cz = (min(ys) + max(ys)) / 2, (min(zs) + max(zs)) / 2
        span = max(max(ys) - min(ys), (max(zs) - min(zs)) * 2) * 1.12
        del L
        kit.render(os.path.join(SPRITES, "WeaponRender%d.png" % wid), (3.0, cy - 0.9, cz + 0.6), (0, cy, cz),
                   size=(512, 256), transparent=True, ortho=span)


def menu_backdrop():
    import town
    kit.reset()
    town.main(export=False)
    for o in bpy.data.objects:
        if o.name.startswith("col_"):
            o.hide_render = True
    kit.preview_materials(fog_start=30, fog_end=110)
    kit.world_sky()
    kit.render(os.path.join(SPRITES, "MenuBackdrop.png"), (-51.0, -118.5, 1.8), (-35.0, -101.0, 5.2), lens=15,
               size=(1920, 1080), samples=32)


def town_map():
    import town
    kit.reset()
    town.main(export=False, bake=False)
    for o in bpy.data.objects:
        if o.name.startswith("col_") or o.name == "horizon":
            o.hide_render = True
    scene = bpy.context.scene
    scene.render.engine = 'BLENDER_WORKBENCH'
    sh = scene.display.shading
    sh.light = 'FLAT'
    sh.color_type = 'VERTEX'
    sh.show_cavity = True
    sh.cavity_type = 'WORLD'
    sh.cavity_ridge_factor = 1.0
    sh.cavity_valley_factor = 1.5
    sh.show_object_outline = True
    sh.object_outline_color = (0.09, 0.1, 0.13)
    scene.display.render_aa = '8'
    kit.render(os.path.join(SPRITES, "MapTown.png"), (0, 0, 150), (0, 0, 0), size=(1024, 1024),
               ortho=2 * MAP_HALF, engine='BLENDER_WORKBENCH')


def advisor_portrait():
    kit.reset()
    b = kit.Builder()
    # rounded shoulders and chest in uniform, collar, pockets, rank patch
    start = len(b.verts)
    b.cylinder((0, 0, -0.55), 0.24, 0.47, "uniform", n=10, radius_top=0.2)
    b.cylinder((0, 0, -0.08), 0.2, 0.03, "uniform_dark", n=10, radius_top=0.12)
    for i in range(start, len(b.verts)):
        b.verts[i].y *= 0.55
    b.cylinder((0, 0, -0.07), 0.075, 0.06, "uniform_dark", n=8, radius_top=0.07)
    for sx in (-1, 1):
        b.poly([(sx * 0.02, -0.115, -0.32), (sx * 0.09, -0.112, -0.16), (sx * 0.06, -0.09, -0.05)][::sx],
               "uniform_dark")
        b.cbox((sx * 0.12, -0.112, -0.28), (0.08, 0.012, 0.07), "uniform_dark")
    b.cbox((0.12, -0.12, -0.24), (0.05, 0.01, 0.03), "amber")
    b.cbox((-0.12, -0.12, -0.22), (0.07, 0.01, 0.02), "sign_white")
    # neck and head
    b.cylinder((0, 0, -0.06), 0.055, 0.14, "skin_human", n=8)
    b.cylinder((0, 0, 0.06), 0.095, 0.2, "skin_human", n=9, radius_top=0.088, bottom=True)
    b.cylinder((0, 0.005, 0.03), 0.082, 0.04, "skin_human_dark", n=9, radius_top=0.094)   # jaw and stubble
    b.cbox((0, -0.098, 0.17), (0.03, 0.04, 0.05), "skin_human")                             # nose
    b.cbox((0, -0.095, 0.115), (0.05, 0.01, 0.008), "skin_human_dark")                      # mouth
    for sx in (-0.038, 0.038):
        b.cbox((sx, -0.09, 0.2), (0.026, 0.012, 0.012), "sign_white")
        b.cbox((sx, -0.094, 0.2), (0.012, 0.012, 0.012), "hair")
        b.cbox((sx, -0.092, 0.222), (0.036, 0.016, 0.01), "hair_grey")
        b.cbox((sx * 2.6, 0, 0.17), (0.02, 0.04, 0.06), "skin_human")
    # beret, headset with microphone
    b.cylinder((0.01, 0.01, 0.245), 0.1, 0.045, "beret", n=10, radius_top=0.085)
    b.cbox((0.0, -0.088, 0.255), (0.16, 0.012, 0.02), "gun_black")
    b.cbox((0.055, -0.098, 0.262), (0.025, 0.01, 0.03), "amber")
    b.cylinder((0.1, 0, 0.16), 0.035, 0.03, "gun_black", n=8, axis=(1, 0, 0))
    b.cylinder((0.11, -0.01, 0.15), 0.006, 0.12, "gun_black", n=4, axis=(-0.4, -1, -0.5))
    b.sphere((0.06, -0.115, 0.095), 0.012, "gun_black", rings=3, segs=5)
    o = b.to_object("advisor")
    kit.bake_light([o], ao_rays=12, ao_dist=0.06, sun=True, sun_dir=Vector((-0.5, -0.7, 0.5)),
                   ambient=Vector((0.55, 0.6, 0.75)), bounce=Vector((0.5, 0.3, 0.2)), exposure=1.0)
    kit.preview_materials(fog_start=50, fog_end=100)
    kit.world_sky(strength=1.0)
    kit.render(os.path.join(SPRITES, "AdvisorPortrait.png"), (-0.35, -1.2, 0.2), (0, 0, 0.04), lens=60,
               size=(512, 512), samples=32)


if __name__ == "__main__":
    argv = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    jobs = {"weapons": weapon_renders, "backdrop": menu_backdrop, "map": town_map, "portrait": advisor_portrait}
    for name in (argv or list(jobs)):
        jobs[name]()
