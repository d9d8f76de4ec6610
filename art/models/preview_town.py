"""Renders the town as the player sees it: eye height at each spawn point, plus views of each district."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import bpy  # noqa: E402
import kit  # noqa: E402

OUT = sys.argv[sys.argv.index("--") + 1] if "--" in sys.argv else "/tmp/art3d_previews"
WHICH = sys.argv[sys.argv.index("--") + 2:] if "--" in sys.argv else []

import town  # noqa: E402

town.main(export=False)
kit.preview_materials()
kit.world_sky()
for o in bpy.data.objects:
    if o.name.startswith("col_"):
        o.hide_render = True

views = {}
for o in bpy.data.objects:
    if o.get("marker") == "PlayerSpawnPoint":
        x, y, z = o.location
        views["spawn%d" % o["id"]] = ((x, y, z + 1.7), (x, y + 30, z + 1.2))
views.update({
    "aerial": ((-150, -170, 120), (0, 0, 0)),
    "main": ((-40, -4, 1.8), (20, 2, 3)),
    "square": ((12, 4, 1.8), (30, 30, 6)),
    "houses": ((-60, 48, 1.8), (-90, 90, 2)),
    "depot": ((62, 20, 1.8), (90, 50, 3)),
    "checkpoint": ((0, -55, 1.8), (-10, -100, 2)),
    "fence": ((-100, 100, 1.8), (-120, 118, 3)),
    "yard": ((-90, 30, 1.8), (-80, 45, 2)),
    "containers": ((92, 96, 1.8), (80, 70, 2)),
    "church": ((-80, 72, 1.8), (-92, 92, 6)),
})
for name, (loc, tgt) in views.items():
    if WHICH and name not in WHICH:
        continue
    kit.render(os.path.join(OUT, "town_%s.png" % name), loc, tgt, lens=16 if name != "aerial" else 30,
               size=(960, 540))
