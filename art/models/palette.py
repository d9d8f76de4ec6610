"""The one palette of every model: names to sRGB colours (hex).

Dusk town: warm sunlit faces, cool shadows. Keep hues few and muted so that the
amber mission elements and the lit windows stand out.
"""

COLOURS = {
    # sky and light
    "sky_top": "1d2540", "sky_horizon": "e8915a", "sun": "ffc890", "shadow": "4a5a86",
    # ground
    "asphalt": "3b3d42", "asphalt_dark": "2e3035", "marking": "d8d2bf", "marking_yellow": "d9a93a",
    "kerb": "8c8a84", "pavement": "7b776f", "pavement_dark": "6a665f",
    "grass": "5f6438", "grass_mid": "6d6a3e", "grass_dry": "7a7243", "dirt": "6e5a42", "gravel": "77706a",
    "plaza": "9a8f7e", "plaza_dark": "7f7466",
    # buildings
    "brick": "8a4a38", "brick_dark": "6b3a2e", "plaster": "b9ab90", "plaster_blue": "7d8c99",
    "plaster_green": "8e9a7a", "plaster_pink": "b48a7e", "wood": "7a5a3c", "wood_dark": "4e3a28",
    "siding_white": "c9c3b4", "siding_yellow": "c2a868", "concrete": "8f8d88", "concrete_dark": "6d6b67",
    "corrugated": "6f7a7f", "corrugated_rust": "8a5a3a", "roof_red": "7a3a2c", "roof_grey": "4b4f57",
    "roof_tar": "3a3936", "trim": "d7d0c0", "glass": "1e2a36", "glass_lit": "ffc46b", "glass_shop": "3c4c5a",
    "door": "4a3326", "door_metal": "55606a", "awning_red": "a63a2e", "awning_green": "3f6b4a",
    "awning_blue": "355a7f", "sign_bg": "2a2f3a", "sign_amber": "f5a623", "sign_red": "d9433b",
    "sign_teal": "3fa7a0", "sign_white": "f2efe8",
    # props
    "metal": "7a8088", "metal_dark": "464b52", "rust": "7a4a30", "car_red": "8f2f2a",
    "car_blue": "2f4f78", "car_white": "b8b4aa", "car_green": "4f6a4a", "car_yellow": "c29a3a",
    "tyre": "1f1f22", "barrier_red": "c23a30", "barrier_white": "e6e1d6", "sandbag": "9a8a62",
    "tarp_green": "4e5a3a", "military": "55603f", "crate": "8a6a42", "fence": "8a9096",
    "fence_post": "5d636a", "bark": "4a3b30", "fire": "ffb347", "fire_core": "fff0b0",
    "lamp_light": "ffd590", "container_red": "8a3328", "container_blue": "2f5275",
    "container_green": "4a6a48", "container_orange": "b5652e", "hazard": "e0b43a",
    # creatures
    "skin": "8fa67a", "skin_dark": "6c8159", "skin_pale": "a7b894", "blood": "5e1f1c",
    "eye": "ffe36b", "cloth_blue": "3e4c63", "cloth_brown": "6a5240", "cloth_grey": "5d5f63",
    "cloth_red": "7a3330", "cloth_green": "4d5a3c", "cloth_white": "a9a498", "jeans": "3b4a66",
    "shoe": "2b2622", "hair": "2e2924", "skin_human": "c49474", "skin_human_dark": "9a6e54",
    "hair_grey": "77726a", "beret": "3f4a2e", "uniform": "5a6142", "uniform_dark": "454b33", "spit": "a8e04a", "rock": "6f6a62",
    # weapons and hands
    "gun_black": "26282c", "gun_grey": "4a4e55", "gun_steel": "8d939b", "gun_wood": "6e4529",
    "gun_tan": "a08a62", "gun_olive": "55603f", "glove": "2d2f2a", "glove_tan": "6b5a44",
    "sleeve": "3e4636", "brass": "c9a14a", "shell_red": "a8322a", "knife_blade": "b7bcc2",
    "grenade": "4e5a3a",
    # mission elements
    "amber": "f5a623", "amber_glow": "ffbf47", "amber_dark": "b5761a", "screen": "7fe0c8",
    "danger": "d9433b", "nest": "5c4a3a", "nest_flesh": "8a3b3a",
}


def rgb(name):
    """Linear-light float RGB of a palette colour (Blender stores colours linear)."""
    h = COLOURS[name]
    out = []
    for i in (0, 2, 4):
        c = int(h[i:i + 2], 16) / 255.0
        out.append(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4)
    return tuple(out)


def srgb(name):
    h = COLOURS[name]
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
