"""Building blocks shared by every model script: a mesh builder that colours
faces from the one palette, light baked into vertex colours, materials, glTF
export and preview renders.

Blender axes: Z up, -Y is "south"; glTF export turns that into Y up.
"""
import math
import os
import random
import sys

import bpy
import bmesh
from mathutils import Matrix, Vector
from mathutils.bvhtree import BVHTree

sys.path.insert(0, os.path.dirname(__file__))
import palette  # noqa: E402

_materials = {}
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

# Late warm sun from the west-south-west, low over the roofs.
SUN_DIR = Vector((-0.78, -0.42, 0.46)).normalized()
SUN_COLOUR = Vector(palette.rgb("sun")) * 1.25
SKY_COLOUR = Vector(palette.rgb("shadow")) * 1.0
BOUNCE_COLOUR = Vector(palette.rgb("sky_horizon")) * 0.25


def reset():
    _materials.clear()
    bpy.ops.wm.read_factory_settings(use_empty=True)
    for c in bpy.data.collections:
        bpy.data.collections.remove(c)


def col(name):
    return palette.rgb(name)


class Builder:
    """Collects flat-shaded polygons with a palette colour each."""

    def __init__(self):
        self.verts = []
        self.faces = []
        self.colours = []
        self.glow = []
        self.nobake = []

    def poly(self, pts, colour, glow=False, nobake=False):
        base = len(self.verts)
        self.verts.extend(Vector(p) for p in pts)
        self.faces.append(list(range(base, base + len(pts))))
        self.colours.append(colour if isinstance(colour, tuple) else col(colour))
        self.glow.append(glow)
        self.nobake.append(nobake)

    def box(self, lo, hi, colour, top=None, bottom=False, rot=0.0, pivot=None, glow=False, sides=None):
        """Axis box from corner lo to hi, optionally turned by rot about Z around pivot."""
        x0, y0, z0 = lo
        x1, y1, z1 = hi
        p = [Vector((x0, y0, z0)), Vector((x1, y0, z0)), Vector((x1, y1, z0)), Vector((x0, y1, z0)),
             Vector((x0, y0, z1)), Vector((x1, y0, z1)), Vector((x1, y1, z1)), Vector((x0, y1, z1))]
        if rot:
            c = Vector(pivot) if pivot is not None else (p[0] + p[6]) / 2
            m = Matrix.Rotation(rot, 3, 'Z')
            p = [c + m @ (q - c) for q in p]
        side = sides or colour
        self.poly([p[4], p[5], p[6], p[7]], top or colour, glow)
        self.poly([p[0], p[1], p[5], p[4]], side, glow)
        self.poly([p[1], p[2], p[6], p[5]], side, glow)
        self.poly([p[2], p[3], p[7], p[6]], side, glow)
        self.poly([p[3], p[0], p[4], p[7]], side, glow)
        if bottom:
            self.poly([p[3], p[2], p[1], p[0]], side, glow)

    def cbox(self, centre, size, colour, rot=0.0, **kw):
        cx, cy, cz = centre
        sx, sy, sz = size
        self.box((cx - sx / 2, cy - sy / 2, cz - sz / 2), (cx + sx / 2, cy + sy / 2, cz + sz / 2), colour,
                 rot=rot, pivot=(cx, cy, cz), **kw)

    def oriented_box(self, m, size, colour, bottom=True, glow=False):
        """Box of size centred at the origin of matrix m (4x4)."""
        sx, sy, sz = (s / 2 for s in size)
        p = [m @ Vector(v) for v in ((-sx, -sy, -sz), (sx, -sy, -sz), (sx, sy, -sz), (-sx, sy, -sz),
                                     (-sx, -sy, sz), (sx, -sy, sz), (sx, sy, sz), (-sx, sy, sz))]
        self.poly([p[4], p[5], p[6], p[7]], colour, glow)
        self.poly([p[0], p[1], p[5], p[4]], colour, glow)
        self.poly([p[1], p[2], p[6], p[5]], colour, glow)
        self.poly([p[2], p[3], p[7], p[6]], colour, glow)
        self.poly([p[3], p[0], p[4], p[7]], colour, glow)
        if bottom:
            self.poly([p[3], p[2], p[1], p[0]], colour, glow)

    def cylinder(self, base, radius, height, colour, n=8, top=None, radius_top=None, cap=True,
                 axis=None, glow=False, bottom=False):
        """Prism of n sides standing on base along +Z (or along the 3-vector axis)."""
        rt = radius if radius_top is None else radius_top
        base = Vector(base)
        ax = Vector(axis).normalized() if axis else Vector((0, 0, 1))
        u = ax.orthogonal().normalized()
        v = ax.cross(u)
        ring0, ring1 = [], []
        for i in range(n):
            a = 2 * math.pi * (i + 0.5) / n
            d = u * math.cos(a) + v * math.sin(a)
            ring0.append(base + d * radius)
            ring1.append(base + ax * height + d * rt)
        for i in range(n):
            j = (i + 1) % n
            self.poly([ring0[i], ring0[j], ring1[j], ring1[i]], colour, glow)
        if cap and rt > 0:
            self.poly(ring1, top or colour, glow)
        if bottom:
            self.poly(list(reversed(ring0)), colour, glow)

    def sphere(self, centre, radius, colour, rings=4, segs=8, squash=1.0, glow=False):
        c = Vector(centre)
        pts = []
        for r in range(1, rings):
            t = math.pi * r / rings
            pts.append([c + Vector((math.sin(t) * math.cos(2 * math.pi * s / segs) * radius,
                                    math.sin(t) * math.sin(2 * math.pi * s / segs) * radius,
                                    math.cos(t) * radius * squash)) for s in range(segs)])
        top = c + Vector((0, 0, radius * squash))
        bot = c - Vector((0, 0, radius * squash))
        for s in range(segs):
            t = (s + 1) % segs
            self.poly([top, pts[0][s], pts[0][t]], colour, glow)
            self.poly([bot, pts[-1][t], pts[-1][s]], colour, glow)
            for r in range(len(pts) - 1):
                self.poly([pts[r][s], pts[r + 1][s], pts[r + 1][t], pts[r][t]], colour, glow)

    def gable(self, lo, hi, height, colour, gable_colour, overhang=0.3, along_x=True):
        """Pitched roof over the rectangle lo..hi at hi.z, ridge along x or y."""
        x0, y0, z = lo[0] - overhang, lo[1] - overhang, hi[2]
        x1, y1 = hi[0] + overhang, hi[1] + overhang
        if along_x:
            ym = (lo[1] + hi[1]) / 2
            r0, r1 = Vector((x0, ym, z + height)), Vector((x1, ym, z + height))
            self.poly([Vector((x0, y0, z)), Vector((x1, y0, z)), r1, r0], colour)
            self.poly([Vector((x1, y1, z)), Vector((x0, y1, z)), r0, r1], colour)
            self.poly([Vector((lo[0], hi[1], z)), Vector((lo[0], lo[1], z)), Vector((lo[0], ym, z + height))],
                      gable_colour)
            self.poly([Vector((hi[0], lo[1], z)), Vector((hi[0], hi[1], z)), Vector((hi[0], ym, z + height))],
                      gable_colour)
        else:
            xm = (lo[0] + hi[0]) / 2
            r0, r1 = Vector((xm, y0, z + height)), Vector((xm, y1, z + height))
            self.poly([Vector((x1, y0, z)), Vector((x1, y1, z)), r1, r0], colour)
            self.poly([Vector((x0, y1, z)), Vector((x0, y0, z)), r0, r1], colour)
            self.poly([Vector((lo[0], lo[1], z)), Vector((hi[0], lo[1], z)), Vector((xm, lo[1], z + height))],
                      gable_colour)
            self.poly([Vector((lo[0], hi[1], z)), Vector((hi[0], hi[1], z)), Vector((xm, hi[1], z + height))],
                      gable_colour)

    def extend(self, other, matrix=None):
        for f, c, g, nb in zip(other.faces, other.colours, other.glow, other.nobake):
            pts = [other.verts[i] for i in f]
            if matrix is not None:
                pts = [matrix @ p for p in pts]
            self.poly(pts, c, g, nb)

    def triangles(self):
        return sum(len(f) - 2 for f in self.faces)

    def to_object(self, name, collection=None, weld=False):
        mesh = bpy.data.meshes.new(name)
        mesh.from_pydata([tuple(v) for v in self.verts], [], self.faces)
        mesh.materials.append(material("Paint"))
        mesh.materials.append(material("Glow"))
        for poly, g in zip(mesh.polygons, self.glow):
            poly.material_index = 1 if g else 0
            poly.use_smooth = False
        attr = mesh.color_attributes.new("Col", 'FLOAT_COLOR', 'CORNER')
        for poly, c in zip(mesh.polygons, self.colours):
            for li in poly.loop_indices:
                attr.data[li].color = (c[0], c[1], c[2], 1.0)
        mesh["base_colours"] = [x for c in self.colours for x in c]
        mesh["glow_faces"] = [1 if g else 0 for g in self.glow]
        mesh["nobake_faces"] = [1 if g else 0 for g in self.nobake]
        mesh.update()
        obj = bpy.data.objects.new(name, mesh)
        (collection or bpy.context.scene.collection).objects.link(obj)
        if weld:
            bm = bmesh.new()
            bm.from_mesh(mesh)
            bmesh.ops.remove_doubles(bm, verts=bm.verts, dist=0.0005)
            bm.to_mesh(mesh)
            bm.free()
        return obj


def material(kind):
    """'Paint': vertex colour, rough. 'Glow': vertex colour that also emits (lit windows, lamps, fire, eyes)."""
    if kind in _materials:
        return _materials[kind]
    m = bpy.data.materials.new(kind)
    m.use_nodes = True
    m.use_backface_culling = True
    nt = m.node_tree
    bsdf = nt.nodes["Principled BSDF"]
    attr = nt.nodes.new("ShaderNodeVertexColor")
    attr.layer_name = "Col"
    nt.links.new(attr.outputs["Color"], bsdf.inputs["Base Color"])
    bsdf.inputs["Roughness"].default_value = 0.9
    bsdf.inputs["Specular"].default_value = 0.1
    if kind == "Glow":
        bsdf.inputs["Emission"].default_value = (1.0, 0.62, 0.25, 1.0)
        bsdf.inputs["Emission Strength"].default_value = 1.0
    _materials[kind] = m
    return m


def hemisphere_dirs(n, seed):
    rnd = random.Random(seed)
    out = []
    for i in range(n):
        # cosine-weighted directions about +Z, stratified by index
        u = (i + rnd.random()) / n
        a = 2 * math.pi * rnd.random()
        r = math.sqrt(u)
        out.append(Vector((r * math.cos(a), r * math.sin(a), math.sqrt(max(0.0, 1 - u)))))
    return out


def bake_light(objects, occluders=None, ao_rays=8, ao_dist=4.0, sun=True, seed=7, exposure=1.0,
               sun_dir=None, ground_z=None, ambient=None, bounce=None):
    """Bakes sun, cool sky and ambient occlusion into each object's 'Col' attribute.

    Colours are computed per face corner (flat shading keeps faces crisp while
    shadows and occlusion still fade across big faces)."""
    occluders = occluders or objects
    sdir = (sun_dir or SUN_DIR).normalized()
    verts, polys = [], []
    for o in occluders:
        mw = o.matrix_world
        base = len(verts)
        verts.extend(mw @ v.co for v in o.data.vertices)
        polys.extend([base + i for i in p.vertices] for p in o.data.polygons)
    tree = BVHTree.FromPolygons(verts, polys, epsilon=0.0) if polys else None
    dirs = hemisphere_dirs(ao_rays, seed)
    for o in objects:
        me = o.data
        mw = o.matrix_world
        nm = mw.to_3x3().inverted().transposed()
        base_cols = me["base_colours"]
        glow = me["glow_faces"]
        nobake = me["nobake_faces"] if "nobake_faces" in me else [0] * len(me.polygons)
        attr = me.color_attributes["Col"]
        cache = {}
        for poly in me.polygons:
            c = Vector(base_cols[poly.index * 3: poly.index * 3 + 3])
            if glow[poly.index] or nobake[poly.index]:
                for li in poly.loop_indices:
                    attr.data[li].color = (c[0], c[1], c[2], 1.0)
                continue
            n = (nm @ poly.normal).normalized()
            centre = mw @ poly.center
            basis_u = n.orthogonal().normalized()
            basis_v = n.cross(basis_u)
            local = [basis_u * d.x + basis_v * d.y + n * d.z for d in dirs]
            for li in poly.loop_indices:
                vi = me.loops[li].vertex_index
                p = mw @ me.vertices[vi].co
                key = (round(p.x, 3), round(p.y, 3), round(p.z, 3), round(n.x, 2), round(n.y, 2), round(n.z, 2))
                if key not in cache:
                    inward = centre - p
                    if inward.length > 1e-6:
                        p2 = p + inward.normalized() * min(0.06, inward.length * 0.3)
                    else:
                        p2 = p
                    p2 = p2 + n * 0.03
                    hits = 0
                    if tree is not None:
                        for d in local:
                            if tree.ray_cast(p2, d, ao_dist)[0] is not None:
                                hits += 1
                    ao = 1.0 - 0.85 * hits / max(1, ao_rays)
                    lam = max(0.0, n.dot(sdir))
                    lit = 0.0
                    if sun and lam > 0:
                        lit = lam
                        if tree is not None and tree.ray_cast(p2, sdir, 300.0)[0] is not None:
                            lit = 0.0
                    sky = 0.55 + 0.45 * n.z
                    light = (ambient or SKY_COLOUR) * (sky * ao) + \
                        (bounce or BOUNCE_COLOUR) * ((1 - n.z) * 0.5 * ao) + \
                        SUN_COLOUR * (lit * (0.55 + 0.45 * ao))
                    cache[key] = light * exposure
                light = cache[key]
                out = [min(1.0, c[i] * light[i]) for i in range(3)]
                attr.data[li].color = (out[0], out[1], out[2], 1.0)


def empty(name, location, extras=None, parent=None, display='PLAIN_AXES', size=0.3, scale=None):
    e = bpy.data.objects.new(name, None)
    e.empty_display_type = display
    e.empty_display_size = size
    e.location = location
    if scale:
        e.scale = scale
    for k, v in (extras or {}).items():
        e[k] = v
    bpy.context.scene.collection.objects.link(e)
    if parent is not None:
        e.parent = parent
    return e


def select_only(objs):
    bpy.ops.object.select_all(action='DESELECT')
    for o in objs:
        o.hide_set(False)
        o.select_set(True)
    if objs:
        bpy.context.view_layer.objects.active = objs[0]


def export_glb(path, objects=None, animations=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if objects is not None:
        select_only(objects)
    # the builder's bookkeeping must not travel into the file as extras
    for m in bpy.data.meshes:
        for key in ("base_colours", "glow_faces", "nobake_faces"):
            if key in m:
                del m[key]
    kwargs = dict(filepath=path, export_format='GLB', export_extras=True, export_colors=True,
                  export_apply=True, export_yup=True, export_normals=True, export_texcoords=False,
                  export_cameras=False, export_lights=False, use_selection=objects is not None,
                  export_animations=animations)
    if animations:
        # 15 samples a second keep every pose of these clips and halve the files
        kwargs.update(export_nla_strips=True, export_force_sampling=True, export_frame_range=False,
                      export_def_bones=False, export_frame_step=2)
    bpy.ops.export_scene.gltf(**kwargs)
    if animations:
        keep_clips(path, {t.name for o in bpy.context.selected_objects if o.animation_data
                          for t in o.animation_data.nla_tracks})
    print("exported", path, os.path.getsize(path))


def keep_clips(path, names):
    """Drops the still 'animations' the exporter makes for objects without clips (sockets, hit boxes)."""
    import json
    import struct
    with open(path, "rb") as f:
        data = f.read()
    jlen = struct.unpack("<I", data[12:16])[0]
    doc = json.loads(data[20:20 + jlen])
    doc["animations"] = [a for a in doc.get("animations", []) if a.get("name") in names]
    if not doc["animations"]:
        del doc["animations"]
    js = json.dumps(doc, separators=(",", ":")).encode()
    js += b" " * ((4 - len(js) % 4) % 4)
    rest = data[20 + jlen:]
    total = 12 + 8 + len(js) + len(rest)
    with open(path, "wb") as f:
        f.write(data[:8] + struct.pack("<I", total) + struct.pack("<I", len(js)) + b"JSON" + js + rest)


# --- previews -----------------------------------------------------------------------------------

def preview_materials(fog_start=25.0, fog_end=80.0, unlit=True):
    """Turns both materials into what the game shows: the baked colour, fogged toward the horizon."""
    fog = palette.rgb("sky_horizon")
    for kind in ("Paint", "Glow"):
        m = material(kind)
        nt = m.node_tree
        for n in list(nt.nodes):
            nt.nodes.remove(n)
        out = nt.nodes.new("ShaderNodeOutputMaterial")
        va = nt.nodes.new("ShaderNodeVertexColor")
        va.layer_name = "Col"
        cam = nt.nodes.new("ShaderNodeCameraData")
        mr = nt.nodes.new("ShaderNodeMapRange")
        mr.inputs["From Min"].default_value = fog_start
        mr.inputs["From Max"].default_value = fog_end
        mr.inputs["To Max"].default_value = 0.85
        nt.links.new(cam.outputs["View Distance"], mr.inputs["Value"])
        mix = nt.nodes.new("ShaderNodeMixRGB")
        mix.inputs["Color2"].default_value = (fog[0], fog[1], fog[2], 1)
        nt.links.new(mr.outputs["Result"], mix.inputs["Fac"])
        src = va.outputs["Color"]
        if kind == "Glow":
            g = nt.nodes.new("ShaderNodeMixRGB")
            g.blend_type = 'MULTIPLY'
            g.inputs["Fac"].default_value = 0.0
            nt.links.new(src, g.inputs["Color1"])
            src = g.outputs["Color"]
        nt.links.new(src, mix.inputs["Color1"])
        em = nt.nodes.new("ShaderNodeEmission")
        em.inputs["Strength"].default_value = 1.15 if kind == "Glow" else 1.0
        nt.links.new(mix.outputs["Color"], em.inputs["Color"])
        nt.links.new(em.outputs["Emission"], out.inputs["Surface"])


def world_sky(strength=1.0):
    w = bpy.data.worlds.new("Sky") if not bpy.data.worlds else bpy.data.worlds[0]
    bpy.context.scene.world = w
    w.use_nodes = True
    nt = w.node_tree
    for n in list(nt.nodes):
        nt.nodes.remove(n)
    out = nt.nodes.new("ShaderNodeOutputWorld")
    bg = nt.nodes.new("ShaderNodeBackground")
    tc = nt.nodes.new("ShaderNodeTexCoord")
    sep = nt.nodes.new("ShaderNodeSeparateXYZ")
    ramp = nt.nodes.new("ShaderNodeValToRGB")
    ramp.color_ramp.elements[0].position = 0.0
    ramp.color_ramp.elements[0].color = (*palette.rgb("sky_horizon"), 1)
    ramp.color_ramp.elements[1].position = 0.45
    ramp.color_ramp.elements[1].color = (*palette.rgb("sky_top"), 1)
    nt.links.new(tc.outputs["Generated"], sep.inputs["Vector"])
    nt.links.new(sep.outputs["Z"], ramp.inputs["Fac"])
    nt.links.new(ramp.outputs["Color"], bg.inputs["Color"])
    bg.inputs["Strength"].default_value = strength
    nt.links.new(bg.outputs["Background"], out.inputs["Surface"])


def render(path, camera_loc, target, lens=24.0, size=(1280, 720), transparent=False, ortho=None,
           engine='BLENDER_EEVEE', samples=16):
    scene = bpy.context.scene
    cam_data = bpy.data.cameras.new("PreviewCam")
    cam_data.lens = lens
    cam_data.clip_end = 1000
    cam_data.clip_start = 0.02
    if ortho:
        cam_data.type = 'ORTHO'
        cam_data.ortho_scale = ortho
    cam = bpy.data.objects.new("PreviewCam", cam_data)
    scene.collection.objects.link(cam)
    cam.location = camera_loc
    d = Vector(target) - Vector(camera_loc)
    cam.rotation_euler = d.to_track_quat('-Z', 'Y').to_euler()
    scene.camera = cam
    scene.render.engine = engine
    if engine == 'BLENDER_EEVEE':
        scene.eevee.taa_render_samples = samples
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.render.resolution_percentage = 100
    scene.render.film_transparent = transparent
    scene.render.image_settings.file_format = 'PNG'
    scene.render.image_settings.color_mode = 'RGBA' if transparent else 'RGB'
    scene.render.image_settings.compression = 100
    scene.view_settings.view_transform = 'Standard'
    scene.render.filepath = path
    # no dates, paths or timings in the file's metadata: the same scene gives the same bytes
    for prop in dir(scene.render):
        if prop.startswith("use_stamp"):
            setattr(scene.render, prop, False)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    bpy.ops.render.render(write_still=True)
    bpy.data.objects.remove(cam)
    return path


# --- rigs and clips ------------------------------------------------------------------------------

def armature(name, bones, collection=None):
    """bones: list of (name, head, tail, parent). Returns the armature object (in rest pose)."""
    data = bpy.data.armatures.new(name)
    obj = bpy.data.objects.new(name, data)
    (collection or bpy.context.scene.collection).objects.link(obj)
    bpy.context.view_layer.objects.active = obj
    obj.select_set(True)
    bpy.ops.object.mode_set(mode='EDIT')
    for bname, head, tail, parent in bones:
        eb = data.edit_bones.new(bname)
        eb.head, eb.tail = Vector(head), Vector(tail)
        eb.roll = 0.0
        if parent:
            eb.parent = data.edit_bones[parent]
    bpy.ops.object.mode_set(mode='OBJECT')
    for pb in obj.pose.bones:
        pb.rotation_mode = 'QUATERNION'
    return obj


def skin(builder, face_bones, name, rig):
    """Makes the builder's mesh and binds every face rigidly to its bone (face_bones[i])."""
    obj = builder.to_object(name)
    groups = {}
    for bname in set(face_bones):
        groups[bname] = obj.vertex_groups.new(name=bname)
    for poly, bname in zip(obj.data.polygons, face_bones):
        groups[bname].add(list(poly.vertices), 1.0, 'REPLACE')
    obj.parent = rig
    mod = obj.modifiers.new("Armature", 'ARMATURE')
    mod.object = rig
    return obj


class SkinBuilder(Builder):
    """A Builder that remembers which bone each new face follows."""

    def __init__(self):
        super().__init__()
        self.face_bones = []
        self.bone = None

    def poly(self, pts, colour, glow=False, nobake=False):
        super().poly(pts, colour, glow, nobake)
        self.face_bones.append(self.bone)


def pose_quat(rig, bone, euler_arm):
    """Local pose rotation of a bone for a rotation given in armature axes (radians XYZ)."""
    from mathutils import Euler
    r = rig.data.bones[bone].matrix_local.to_3x3()
    q = Euler(euler_arm, 'XYZ').to_matrix()
    return (r.inverted() @ q @ r).to_quaternion()


def pose_loc(rig, bone, loc_arm):
    r = rig.data.bones[bone].matrix_local.to_3x3()
    return r.inverted() @ Vector(loc_arm)


def clip(rig, name, keys, fps=30, cyclic=False, extra=None):
    """keys: list of (time s, {bone: (rx, ry, rz) | ("loc", (x, y, z)) ...}). Pushes one NLA track per clip.

    Every bone named anywhere in the clip gets a key at every time, so the blend is fully defined;
    bones never named stay in rest pose. extra(action, frame_of) may key other objects' data."""
    ad = rig.animation_data or rig.animation_data_create()
    act = bpy.data.actions.new(name)
    ad.action = act
    named = set()
    for _, pose in keys:
        named.update(k for k in pose.keys() if not k.startswith("@"))
    all_bones = [pb.name for pb in rig.pose.bones]
    last = {}
    for t, pose in keys:
        f = 1 + round(t * fps)
        for bname in all_bones:
            pb = rig.pose.bones[bname]
            rot = pose.get(bname, last.get(bname, (0, 0, 0)))
            last[bname] = rot
            pb.rotation_quaternion = pose_quat(rig, bname, rot)
            pb.keyframe_insert("rotation_quaternion", frame=f)
            lk = "@" + bname
            loc = pose.get(lk, last.get(lk, (0, 0, 0)))
            last[lk] = loc
            pb.location = pose_loc(rig, bname, loc)
            pb.keyframe_insert("location", frame=f)
    if extra:
        extra(act, lambda t: 1 + round(t * fps))
    for fc in act.fcurves:
        for kp in fc.keyframe_points:
            kp.interpolation = 'BEZIER'
        if cyclic:
            fc.modifiers.new('CYCLES')
    track = ad.nla_tracks.new()
    track.name = name
    start = int(act.frame_range[0])
    strip = track.strips.new(name, start, act)
    strip.name = name
    ad.action = None
    for pb in rig.pose.bones:
        pb.rotation_quaternion = (1, 0, 0, 0)
        pb.location = (0, 0, 0)
    return act


def pose_at(rig, action, frame):
    """Applies one frame of a clip to the rig for a preview render."""
    ad = rig.animation_data or rig.animation_data_create()
    for t in ad.nla_tracks:
        t.mute = True
    ad.action = action
    bpy.context.scene.frame_set(int(frame))


def clear_pose(rig):
    ad = rig.animation_data
    if ad:
        ad.action = None
        for t in ad.nla_tracks:
            t.mute = False
