#!/usr/bin/env python3
"""Builds the depot game scene, assets/scenes/Game.json, and the small assets it alone uses.

The depot is laid out here in code so that the roads, the bays and the stops are drawn from the
same curves the buses drive: every road piece and coloured guide line follows a path of the
circuit. Run from anywhere; the output is committed, so rerun it after changing the layout.

    tools/make_depot.py                 writes the scene and its assets
    tools/make_depot.py --check         verifies the circuit, the ids, that the camera starts
                                        inside its zoom limits and that the committed files
                                        are what it writes; writes nothing
    tools/make_depot.py --preview FILE  writes a variant with only the engine's own components
                                        (add --markers for posts along the paths, --level N
                                        for the scenery of facilities at level N)
    tools/make_depot.py --copies N --out FILE
                                        writes a scene of N whole depots side by side, for
                                        measuring cost (N=1 is the normal scene)
    tools/make_depot.py --copies N --assets-out DIR
                                        writes DIR as an assets folder that boots into that
                                        scene: build.json, scenes/App.json, scenes/Game.json,
                                        and links to the real Resources and shaders
                                        (add --context-per-copy to give each copy its own
                                        game context, so that every copy keeps running)

Axes: +X east, +Z north, +Y up; metres. A yaw of 0 faces north, 90 faces east. Only the
standard library is used, and the output is the same on every run.
"""

import argparse
import json
import math
import os
import shutil
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
RESOURCES = os.path.join(ASSETS, "Resources")

# Height of a bus's origin above the road: its wheels touch the ground at this path height,
# and the lift ride (0.81 up to 3.16 and back) is measured in the same frame.
BUS_Y = 0.81
BUS_LENGTH = 10.0
QUEUE_SPACING = 13.0  # between waiting places: a bus and a gap of 3 m

COLOURS = ("Red", "Blue", "Yellow")
LETTER = {"Red": "R", "Blue": "B", "Yellow": "Y"}
LIFT_MIN_SCALE, LIFT_COLUMN_HEIGHT = 0.2, 3.25
# The column's pivot sits in the pit so that its top meets the platform's pivot at rest (0.19)
# and at the top (2.79) of the ride.
LIFT_COLUMN_Y = 0.19 - LIFT_MIN_SCALE * LIFT_COLUMN_HEIGHT
PLATFORM_REST_Y = 0.19

# Engine component types (and the framework's that draw without the game); everything else is
# game code that the preview leaves out.
ENGINE_TYPES = {
    "Camera", "DirectionalLight", "MeshRenderer", "SkinnedMeshRenderer", "ParticleRenderer",
    "RenderSettings", "Animator", "ParticleSystem", "CameraInput", "ClickSender",
    "CameraViewBounds", "PositionCameraController", "ZoomCameraController", "BoxCollider",
    "SphereCollider", "CapsuleCollider", "NavMeshSurface", "NavMeshObstacle", "NavMeshAgent",
    "NavMeshSettings", "RectTransform", "Canvas", "CanvasScaler", "CanvasGroup", "Image",
    "Text", "Button", "UiEventSystemAdapter", "SafeArea", "ShadingUI", "SpriteRenderer",
    "PhysicsRaycaster", "RenderFeatureSettings", "OutlineBehaviour", "FoamOutlineBehaviour",
    "ShadowBehaviour", "LightingBehaviour",
}

# Component fields that name facility definitions (one path or a list of them).
FACILITY_FIELDS = ("facilityScriptable", "hideWhenItBought")

NEVER = 1000  # a disappear level no facility reaches


def facility(name):
    return "Facilities/" + name


# ----------------------------------------------------------------------------------------------
# Materials: colours live here, one file each under Resources/Materials.

def lit(r, g, b, a=1.0):
    return {"shader": "Depot/Lit", "properties": {"_BaseColor": [r, g, b, a]}}


def unlit(r, g, b, a=1.0):
    return {"shader": "Depot/Unlit", "properties": {"_BaseColor": [r, g, b, a]}}


LINE_RGB = {"Red": (0.88, 0.2, 0.18), "Blue": (0.18, 0.45, 0.88), "Yellow": (0.98, 0.78, 0.15)}

MATERIALS = {
    "Grass": lit(0.52, 0.76, 0.4),
    "Verge": lit(0.42, 0.68, 0.34),
    "Asphalt": lit(0.36, 0.38, 0.42),
    "Marking": lit(0.96, 0.96, 0.94),
    "Kerb": lit(0.82, 0.82, 0.8),
    "Sidewalk": lit(0.8, 0.76, 0.68),
    "Concrete": lit(0.86, 0.85, 0.82),
    "GarageFloor": lit(0.66, 0.67, 0.7),
    "Pit": lit(0.2, 0.21, 0.24),
    "Steel": lit(0.55, 0.58, 0.62),
    "Dark": lit(0.2, 0.22, 0.26),
    "Hazard": lit(0.98, 0.72, 0.1),
    "Skin": lit(0.94, 0.76, 0.6),
    "Hair": lit(0.3, 0.2, 0.14),
    "Water": {"shader": "Depot/LitTransparent",
              "properties": {"_BaseColor": [0.45, 0.75, 0.95, 0.6]}},
    "PoolFloor": lit(0.16, 0.42, 0.52),
    "Stone": lit(0.72, 0.7, 0.66),
    "Fence": lit(0.98, 0.55, 0.12),
    "Barrier": lit(0.92, 0.16, 0.14),
    "ChargeSpark": {"shader": "Depot/Particle", "properties": {"_BaseColor": [0.7, 0.95, 1.0, 1]}},
    "BrushBristle": lit(0.25, 0.62, 0.85),
    "White": unlit(1, 1, 1),
    # Scenery the facilities build: the highlight swaps any material named after
    # FacilityDefault for its glow and preview copies.
    "FacilityDefaultWall": lit(0.95, 0.93, 0.88),
    "FacilityDefaultRoof": lit(0.36, 0.42, 0.5),
    "FacilityDefaultWood": lit(0.78, 0.55, 0.32),
    "FacilityDefaultMetal": lit(0.6, 0.63, 0.68),
    "FacilityDefaultGlass": lit(0.62, 0.82, 0.92),
    "FacilityDefaultPlant": lit(0.26, 0.62, 0.3),
    "FacilityDefaultPot": lit(0.82, 0.48, 0.3),
    "FacilityDefaultLamp": lit(1.0, 0.92, 0.6),
    "FacilityDefaultCharger": lit(0.25, 0.7, 0.55),
    "FacilityDefaultSeat": lit(0.32, 0.36, 0.44),
    "FacilityDefaultHazard": lit(0.98, 0.72, 0.1),
}
for _c in COLOURS:
    _r, _g, _b = LINE_RGB[_c]
    MATERIALS["Line" + _c + "Paint"] = lit(_r, _g, _b)
    MATERIALS["FacilityDefault" + _c] = lit(_r, _g, _b)
    MATERIALS["Char" + _c] = lit(_r * 0.9, _g * 0.9, _b * 0.9)
    MATERIALS["Crystal" + _c] = unlit(min(1, _r + 0.15), min(1, _g + 0.15), min(1, _b + 0.15))


def mat(name):
    return "Materials/" + name


# ----------------------------------------------------------------------------------------------
# Meshes made here: block letters and people, flat-shaded boxes merged into one mesh.

FONT = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".####", "#....", "#....", "#....", "#....", "#....", ".####"],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".####", "#....", "#....", "#..##", "#...#", "#...#", ".###."],
    "I": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "Bolt": ["...##", "..##.", ".##..", "#####", "..##.", ".##..", "##..."],
}


def box_faces(lo, hi):
    """Vertices, normals and triangles of an axis-aligned box, wound to face outwards."""
    verts, norms, tris = [], [], []
    for axis in range(3):
        u, v = (axis + 1) % 3, (axis + 2) % 3
        for sign in (1, -1):
            n = [0.0, 0.0, 0.0]
            n[axis] = float(sign)
            base = len(verts)
            for du, dv in ((0, 0), (0, 1), (1, 1), (1, 0)):
                p = [0.0, 0.0, 0.0]
                p[axis] = hi[axis] if sign > 0 else lo[axis]
                p[u] = hi[u] if du else lo[u]
                p[v] = hi[v] if dv else lo[v]
                verts.append(p)
                norms.append(n)
            quad = [(base, base + 1, base + 2), (base, base + 2, base + 3)]
            for a, b, c in quad:
                pa, pb, pc = verts[a], verts[b], verts[c]
                e1 = [pb[i] - pa[i] for i in range(3)]
                e2 = [pc[i] - pa[i] for i in range(3)]
                cross = [e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                         e1[0] * e2[1] - e1[1] * e2[0]]
                if sum(cross[i] * n[i] for i in range(3)) < 0:
                    b, c = c, b
                tris.extend([a, b, c])
    return verts, norms, tris


def merged_mesh(boxes):
    verts, norms, tris = [], [], []
    for lo, hi in boxes:
        v, n, t = box_faces(lo, hi)
        tris.extend(i + len(verts) for i in t)
        verts.extend(v)
        norms.extend(n)
    return {"mesh": {"vertices": [[r3(c) for c in p] for p in verts],
                     "normals": norms, "triangles": tris}}


def letter_mesh(glyph):
    """A letter 1 unit tall, centred, 0.15 deep, in the XY plane; runs of pixels merge."""
    rows = FONT[glyph]
    px = 1.0 / 7.0
    width = len(rows[0]) * px
    boxes = []
    for r, row in enumerate(rows):
        c = 0
        while c < len(row):
            if row[c] != "#":
                c += 1
                continue
            start = c
            while c < len(row) and row[c] == "#":
                c += 1
            x0 = start * px - width / 2
            x1 = c * px - width / 2
            y1 = 0.5 - r * px
            boxes.append(([x0, y1 - px, -0.075], [x1, y1, 0.075]))
    return merged_mesh(boxes)


# People stand on their origin, 1.7 m tall, facing +Z; the head is a separate skin piece.
PEOPLE = {
    "PersonSlim": [([-0.16, 0.0, -0.1], [-0.02, 0.8, 0.1]), ([0.02, 0.0, -0.1], [0.16, 0.8, 0.1]),
                   ([-0.2, 0.78, -0.13], [0.2, 1.4, 0.13]),
                   ([-0.3, 0.85, -0.08], [-0.2, 1.36, 0.08]), ([0.2, 0.85, -0.08], [0.3, 1.36, 0.08])],
    "PersonWide": [([-0.2, 0.0, -0.12], [-0.03, 0.75, 0.12]), ([0.03, 0.0, -0.12], [0.2, 0.75, 0.12]),
                   ([-0.26, 0.73, -0.17], [0.26, 1.38, 0.17]),
                   ([-0.36, 0.82, -0.09], [-0.26, 1.34, 0.09]), ([0.26, 0.82, -0.09], [0.36, 1.34, 0.09])],
    "PersonCoat": [([-0.15, 0.0, -0.1], [-0.02, 0.55, 0.1]), ([0.02, 0.0, -0.1], [0.15, 0.55, 0.1]),
                   ([-0.23, 0.5, -0.15], [0.23, 1.42, 0.15]),
                   ([-0.32, 0.8, -0.08], [-0.23, 1.38, 0.08]), ([0.23, 0.8, -0.08], [0.32, 1.38, 0.08])],
}
PASSENGER_MESHES = ["Depot/" + name for name in PEOPLE]


def generated_assets():
    """Resource files the scene needs beside itself: {relative path: JSON value}."""
    files = {}
    for name, material in MATERIALS.items():
        files["Materials/%s.json" % name] = {"material": material}
    for glyph in FONT:
        files["Depot/Letter%s.json" % glyph] = letter_mesh(glyph)
    for name, boxes in PEOPLE.items():
        files["Depot/%s.json" % name] = merged_mesh(boxes)
    files["Animators/BusDoor.json"] = BUS_DOOR_ANIMATOR
    files["Animators/Brush.json"] = BRUSH_ANIMATOR
    files["Animators/Passenger.json"] = PASSENGER_ANIMATOR
    files["Depot/Passenger.json"] = passenger_template()
    files.update(worker_assets())
    return files


# ----------------------------------------------------------------------------------------------
# Animator controllers.

DOOR_CLOSED, DOOR_OPEN = [1.3, 0.0, 3.6], [1.42, 0.0, 2.5]
BUS_DOOR_ANIMATOR = {
    "name": "BusDoor",
    "clips": {
        "DoorOpen": {"curves": [{"path": "Body/Door", "property": "position", "keys": [
            {"time": 0, "value": DOOR_CLOSED}, {"time": 0.15, "value": [1.42, 0.0, 3.6]},
            {"time": 0.6, "value": DOOR_OPEN}]}]},
        "DoorClose": {"curves": [{"path": "Body/Door", "property": "position", "keys": [
            {"time": 0, "value": DOOR_OPEN}, {"time": 0.45, "value": [1.42, 0.0, 3.6]},
            {"time": 0.6, "value": DOOR_CLOSED}]}]},
    },
    "layers": [{"name": "Base", "defaultState": "Closed", "states": [
        {"name": "Closed"},
        {"name": "DoorOpen", "clip": "DoorOpen"},
        {"name": "DoorClose", "clip": "DoorClose", "transitions": [{"to": "Closed", "exitTime": 1}]},
    ]}],
}

# The brushes spin for a little longer than the wash, then stop by themselves.
BRUSH_ANIMATOR = {
    "name": "Brush",
    "clips": {"BrushSpin": {"curves": [{"path": "Head", "property": "rotation", "keys": [
        {"time": round(i * 0.0625, 4), "value": [0, i * 45, 0]} for i in range(0, 97)]}]}},
    "layers": [{"name": "Base", "defaultState": "Idle", "states": [
        {"name": "Idle"},
        {"name": "BrushOn", "clip": "BrushSpin", "transitions": [{"to": "Idle", "exitTime": 1}]},
    ]}],
}

PASSENGER_ANIMATOR = {
    "name": "Passenger",
    "parameters": [{"name": "Walk", "type": "bool"}, {"name": "IsDriver", "type": "bool"}],
    "clips": {
        "Walk": {"curves": [{"path": "Figure", "property": "position", "keys": [
            {"time": 0, "value": [0, 0, 0]}, {"time": 0.15, "value": [0, 0.06, 0]},
            {"time": 0.3, "value": [0, 0, 0]}, {"time": 0.45, "value": [0, 0.06, 0]},
            {"time": 0.6, "value": [0, 0, 0]}]}]},
        "Sit": {"curves": [{"path": "Figure", "property": "position", "keys": [
            {"time": 0, "value": [0, -0.45, 0]}, {"time": 0.2, "value": [0, -0.45, 0]}]}]},
    },
    "layers": [{"name": "Base", "defaultState": "Idle", "states": [
        {"name": "Idle", "transitions": [
            {"to": "Walk", "conditions": [{"parameter": "Walk"}]},
            {"to": "Sit", "conditions": [{"parameter": "IsDriver"}]}]},
        {"name": "Walk", "clip": "Walk", "loop": True, "transitions": [
            {"to": "Idle", "conditions": [{"parameter": "Walk", "mode": "false"}]}]},
        {"name": "Sit", "clip": "Sit"},
    ]}],
}


# ----------------------------------------------------------------------------------------------
# Scene building blocks.

def r3(x):
    x = round(float(x), 3)
    return 0.0 if x == 0 else x


class Scene:
    """Hands out ids in creation order; objects and components are plain dicts."""

    def __init__(self):
        self.next_id = 1

    def new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def obj(self, name, pos=(0, 0, 0), rot=None, scale=None, comps=(), children=(),
            active=True, tag=None):
        o = {"id": self.new_id(), "name": name}
        if not active:
            o["active"] = False
        if tag:
            o["tag"] = tag
        t = {}
        if any(pos):
            t["position"] = [r3(v) for v in pos]
        if rot is not None and any(rot):
            t["rotation"] = [r3(v) for v in rot]
        if scale is not None and tuple(scale) != (1, 1, 1):
            t["scale"] = [r3(v) for v in scale]
        if t:
            o["transform"] = t
        o["components"] = list(comps)
        o["children"] = list(children)
        return o

    def comp(self, type_name, **fields):
        c = {"type": type_name, "id": self.new_id()}
        if fields:
            c["fields"] = fields
        return c

    def renderer(self, mesh, material):
        return self.comp("MeshRenderer", mesh=mesh, materials=[mat(material)])

    def box(self, name, pos, size, material, yaw=0.0, mesh="Primitives/Box", comps=()):
        return self.obj(name, pos, (0, yaw, 0), size,
                        [self.renderer(mesh, material)] + list(comps))


def ground_box(scene, name, x0, z0, x1, z1, top, material, thickness=None):
    """A slab from (x0, z0) to (x1, z1) whose top is at the height given."""
    h = thickness if thickness is not None else max(top, 0.02)
    return scene.box(name, ((x0 + x1) / 2, top - h / 2, (z0 + z1) / 2),
                     (abs(x1 - x0), h, abs(z1 - z0)), material)


def mark(scene, *facilities, ignore=False):
    return scene.comp("FacilityEnvMatControlMark", ignore=ignore,
                      facilityScriptable=[facility(f) for f in facilities])


def built(scene, name, pos, size, material, owner, yaw=0.0, mesh="Primitives/Box"):
    """A piece a facility builds: a FacilityDefault material and a highlight mark."""
    assert material.startswith("FacilityDefault"), material
    return scene.box(name, pos, size, material, yaw, mesh, [mark(scene, owner)])


def switcher(scene, name, owner, appear, children, pos=(0, 0, 0), yaw=0.0, disappear=NEVER,
             hide_on_tap=False):
    return scene.obj(name, pos, (0, yaw, 0), None, [scene.comp(
        "FacilityEnvSwitcherView", facilityScriptable=facility(owner), appearLevel=appear,
        disappearLevel=disappear, hideOnTap=hide_on_tap)], children)


def hide_rule(scene, name, target, facilities, configuration):
    return scene.obj(name, comps=[scene.comp(
        "HideObjectView", hideObject=target["id"],
        hideWhenItBought=[facility(f) for f in facilities], configuration=configuration)])


def facility_view(scene, owner, focus, zoom=18.0):
    return scene.comp("FacilityView", facilityScriptable=facility(owner), focusPoint=focus["id"],
                      zoomDistance=zoom, openOnGameStarts=False)


def tap_target(scene, name, owner, focus, zoom, center, size, punch):
    """The clickable box of a facility whose object spans a whole area: placed at the box's
    centre, so the facility's screen point is where a player would tap it. The punch object is
    what swells when the facility is bought, the box itself being invisible."""
    view = facility_view(scene, owner, focus, zoom)
    view["fields"]["punchTarget"] = punch["id"]
    return scene.obj(name, center, comps=[collider(scene, (0, 0, 0), size), view])


def collider(scene, center, size, trigger=False):
    fields = {"center": [r3(v) for v in center], "size": [r3(v) for v in size]}
    if trigger:
        fields["isTrigger"] = True
    return scene.comp("BoxCollider", **fields)


def word(scene, name, text, pos, height, material, facing=180.0, pitch=0.0):
    """Block letters side by side, centred on pos, read by someone standing in the direction
    of facing (a yaw; 180 is south). "!" is the lightning bolt."""
    step = height * 6.0 / 7.0
    letters = []
    for i, ch in enumerate(text):
        if ch == " ":
            continue
        x = (i - (len(text) - 1) / 2.0) * step
        glyph = "Bolt" if ch == "!" else ch
        letters.append(scene.obj(glyph, (x, 0, 0), scale=(height, height, height),
                                 comps=[scene.renderer("Depot/Letter" + glyph, material)]))
    # The letters face their local -Z.
    return scene.obj(name, pos, (pitch, facing + 180.0 if not pitch else 0.0, 0), None, [],
                     letters)


def yaw_of(dx, dz):
    return math.degrees(math.atan2(dx, dz))


def right_of(yaw):
    a = math.radians(yaw)
    return math.cos(a), -math.sin(a)


def forward_of(yaw):
    a = math.radians(yaw)
    return math.sin(a), math.cos(a)


# ----------------------------------------------------------------------------------------------
# Paths: straights and arcs, turned into the anchors the engine smooths into a Bezier curve.

class Track:
    """A drive through the depot: start point and heading, then straights and turns."""

    def __init__(self, x, z, yaw):
        self.x, self.z, self.yaw = float(x), float(z), float(yaw)
        self.anchors = [(self.x, self.z)]
        self.pieces = []  # ("line", (x0, z0), (x1, z1)) or ("arc", cx, cz, r, yaw0, delta)

    def straight(self, length):
        if abs(length) < 0.01:
            return self
        fx, fz = forward_of(self.yaw)
        x0, z0 = self.x, self.z
        x1, z1 = x0 + fx * length, z0 + fz * length
        # Anchors a metre in from each end keep the smoothing from bending the straight.
        if length > 3.0:
            self.anchors.append((x0 + fx, z0 + fz))
            self.anchors.append((x1 - fx, z1 - fz))
        self.anchors.append((x1, z1))
        self.pieces.append(("line", (x0, z0), (x1, z1)))
        self.x, self.z = x1, z1
        return self

    def turn(self, radius, delta):
        """Turns by delta degrees of yaw (positive: towards the right) on a circle."""
        s = 1.0 if delta > 0 else -1.0
        rx, rz = right_of(self.yaw)
        cx, cz = self.x + s * radius * rx, self.z + s * radius * rz
        steps = max(2, int(math.ceil(abs(delta) / 15.0)))
        yaw0 = self.yaw
        for i in range(1, steps + 1):
            yaw = yaw0 + delta * i / steps
            ux, uz = right_of(yaw)
            self.anchors.append((cx - s * radius * ux, cz - s * radius * uz))
        self.pieces.append(("arc", cx, cz, radius, yaw0, delta))
        self.yaw = yaw0 + delta
        self.x, self.z = self.anchors[-1]
        return self

    def to_z(self, z):
        fx, fz = forward_of(self.yaw)
        return self.straight((z - self.z) / fz)

    def to_x(self, x):
        fx, fz = forward_of(self.yaw)
        return self.straight((x - self.x) / fx)

    def points3(self):
        return [(x, BUS_Y, z) for x, z in self.anchors]


def bezier_points(anchors):
    """The control layout of engine/path/BezierPath.cpp FromAnchors for an open path."""
    n = len(anchors)

    def sub(a, b):
        return tuple(a[i] - b[i] for i in range(3))

    def add(a, b):
        return tuple(a[i] + b[i] for i in range(3))

    def mul(a, k):
        return tuple(a[i] * k for i in range(3))

    def length(a):
        return math.sqrt(sum(c * c for c in a))

    def at(i):
        return anchors[min(max(i, 0), n - 1)]

    def tangent(i):
        d = sub(at(i + 1), at(i - 1))
        ln = length(d)
        return (0.0, 0.0, 0.0) if ln < 1e-6 else mul(d, 1.0 / ln)

    points = []
    for s in range(n - 1):
        a, b = at(s), at(s + 1)
        third = length(sub(b, a)) / 3.0
        t0, t1 = tangent(s), tangent(s + 1)
        if s == 0:
            t0 = mul(sub(b, a), 1.0 / length(sub(b, a)))
        if s == n - 2:
            t1 = mul(sub(b, a), 1.0 / length(sub(b, a)))
        points.extend([a, add(a, mul(t0, third)), sub(b, mul(t1, third))])
    points.append(anchors[-1])
    return points


def sample_curve(anchors, per_segment=64):
    """Points along the smoothed curve, for its length and for markers."""
    p = bezier_points(anchors)
    out = [p[0]]
    for s in range((len(p) - 1) // 3):
        a, b, c, d = p[3 * s:3 * s + 4]
        for i in range(1, per_segment + 1):
            t = i / per_segment
            u = 1 - t
            out.append(tuple(u * u * u * a[k] + 3 * u * u * t * b[k] + 3 * u * t * t * c[k] +
                             t * t * t * d[k] for k in range(3)))
    return out


def curve_length(anchors):
    pts = sample_curve(anchors)
    return sum(math.dist(pts[i], pts[i + 1]) for i in range(len(pts) - 1))


def point_at(samples, distance):
    walked = 0.0
    for i in range(len(samples) - 1):
        step = math.dist(samples[i], samples[i + 1])
        if walked + step >= distance and step > 0:
            t = (distance - walked) / step
            a, b = samples[i], samples[i + 1]
            return tuple(a[k] + (b[k] - a[k]) * t for k in range(3)), \
                yaw_of(b[0] - a[0], b[2] - a[2])
        walked += step
    a, b = samples[-2], samples[-1]
    return samples[-1], yaw_of(b[0] - a[0], b[2] - a[2])


# ----------------------------------------------------------------------------------------------
# The layout. Bays are 12 m apart; the circuit runs start -> unload -> bay -> lift -> charge
# -> stops queue -> stop -> exit -> parking, which is where the start path begins.

BAY_X = {"Red": -4.0, "Blue": 8.0, "Yellow": 20.0}
ROAD_Z = -3.0                  # entry road and unload lane
GARAGE_Z0, GARAGE_Z1 = 5.0, 29.0
BRUSH_Z, LIFT_Z = 11.0, 23.0
SERVICE_Z = 33.0               # road behind the garage
EAST_X = 40.0                  # charging station and stops queue
CHARGE_Z = 22.0
QUEUE_HEAD_Z = -6.0
STOP_X = {"Red": 40.0, "Blue": 32.0, "Yellow": 24.0}
STOP_Z = -26.0
EXIT_Z = -32.0
EXIT_JOIN_X = 14.0
PARK_X, PARK_Z = -40.0, -24.0
UNLOAD_X = -12.0
START_HEAD_X = -26.0
BARRIER_X = -20.5
TURN = 8.0


def build_tracks():
    t = {}
    t["startPath"] = Track(PARK_X, PARK_Z, 0).to_z(ROAD_Z - TURN).turn(TURN, 90).to_x(START_HEAD_X)
    t["unloadPath"] = Track(START_HEAD_X, ROAD_Z, 90).to_x(UNLOAD_X)
    for c in COLOURS:
        bx = BAY_X[c]
        wash = Track(UNLOAD_X, ROAD_Z, 90)
        if bx - TURN > UNLOAD_X + 0.01:
            wash.to_x(bx - TURN)
        t["toWash%sPath" % c] = wash.turn(TURN, -90).to_z(BRUSH_Z)
        t["toElevator%sPath" % c] = Track(bx, BRUSH_Z, 0).to_z(LIFT_Z)
        charge = Track(bx, LIFT_Z, 0).to_z(SERVICE_Z - 6).turn(6, 90)
        t["toCharge%sPath" % c] = charge.to_x(30.0)
    t["toChargePath"] = Track(30.0, SERVICE_Z, 90).to_x(EAST_X - 6).turn(6, 90).to_z(CHARGE_Z)
    t["toStopsQueuePath"] = Track(EAST_X, CHARGE_Z, 180).to_z(QUEUE_HEAD_Z)
    for c in COLOURS:
        offset = EAST_X - STOP_X[c]
        stop = Track(EAST_X, QUEUE_HEAD_Z, 180)
        if offset > 0:
            # An S-bend to the west: equal and opposite turns on circles of 8 m.
            angle = math.degrees(math.acos(1 - offset / (2 * TURN)))
            stop.straight(1.5).turn(TURN, angle).turn(TURN, -angle)
        t["toStop%sPath" % c] = stop.to_z(STOP_Z)
        t["toExit%sPath" % c] = Track(STOP_X[c], STOP_Z, 180).to_z(EXIT_Z + 6).turn(6, 90) \
            .to_x(EXIT_JOIN_X)
    t["toExitPath"] = Track(EXIT_JOIN_X, EXIT_Z, 270).to_x(PARK_X + TURN).turn(TURN, 90) \
        .to_z(PARK_Z)
    return t


# The order the route controller takes the paths in, per colour.
def circuit_chain(colour):
    return ["startPath", "unloadPath", "toWash%sPath" % colour, "toElevator%sPath" % colour,
            "toCharge%sPath" % colour, "toChargePath", "toStopsQueuePath",
            "toStop%sPath" % colour, "toExit%sPath" % colour, "toExitPath", "startPath"]


QUEUED_PATHS = ("startPath", "toStopsQueuePath")


def points_on_path(name, length):
    end = math.floor(length * 100) / 100.0
    if name not in QUEUED_PATHS:
        return [end]
    places = []
    d = end
    while d >= 0:
        places.append(round(d, 2))
        d -= QUEUE_SPACING
    return places


PATH_COLOUR = {}
for _c in COLOURS:
    for _p in ("toWash%sPath", "toElevator%sPath", "toCharge%sPath", "toStop%sPath",
               "toExit%sPath"):
        PATH_COLOUR[_p % _c] = _c


# ----------------------------------------------------------------------------------------------
# Roads drawn from the tracks.

def road_pieces(scene, track, width, material, y, name):
    out = []
    for piece in track.pieces:
        if piece[0] == "line":
            (x0, z0), (x1, z1) = piece[1], piece[2]
            length = math.hypot(x1 - x0, z1 - z0)
            out.append(scene.box(name, ((x0 + x1) / 2, y, (z0 + z1) / 2),
                                 (width, 0.02, length + 0.02), material, yaw_of(x1 - x0, z1 - z0)))
        else:
            _, cx, cz, r, yaw0, delta = piece
            s = 1.0 if delta > 0 else -1.0
            steps = max(3, int(math.ceil(abs(delta) / 10.0)))
            outer = r + width / 2
            for i in range(steps):
                mid = yaw0 + delta * (i + 0.5) / steps
                ux, uz = right_of(mid)
                px, pz = cx - s * r * ux, cz - s * r * uz
                chord = 2 * outer * math.sin(math.radians(abs(delta) / steps) / 2) + 0.05
                out.append(scene.box(name, (px, y, pz), (width, 0.02, chord), material, mid))
    return out


def dashes(scene, track, material, y, name, dash=1.6, gap=1.4, width=0.18, lateral=0.0):
    """A dashed line along the track, offset sideways (to the right) by lateral."""
    samples = sample_curve(track.points3(), 32)
    total = sum(math.dist(samples[i], samples[i + 1]) for i in range(len(samples) - 1))
    out = []
    d = gap / 2
    while d + dash <= total:
        (x, _, z), yaw = point_at(samples, d + dash / 2)
        rx, rz = right_of(yaw)
        out.append(scene.box(name, (x + rx * lateral, y, z + rz * lateral), (width, 0.02, dash),
                             material, yaw))
        d += dash + gap
    return out


# ----------------------------------------------------------------------------------------------
# Time of day: painted shadows and light pools. They are flat planes with no materials of their
# own, so only the time-of-day feature's masks show them, shaped by a texture from
# tools/make_masks.py.

# How far a shadow falls from its object per metre of the object's height: towards the
# north-west, away from the sun, but only a fifth as far as the sun would cast it, so that it
# stays under the object where the camera (from the south-east) sees it.
SHADOW_FALL = (-0.09, 0.13)
LAMP_LIGHT = [1.0, 0.76, 0.42, 0.35]


def painted_shadow(scene, size, height, pos=(0, 0, 0), shape="Box", strength=0.7):
    """A shadow of size (x, z) metres under an object of the given height standing at pos (in
    its parent's frame, which must not turn)."""
    dx, dz = SHADOW_FALL[0] * height, SHADOW_FALL[1] * height
    return scene.obj("Shadow", (pos[0] + dx, pos[1] + 0.05, pos[2] + dz),
                     scale=(size[0] / 10.0, 1, size[1] / 10.0), comps=[
                         scene.comp("MeshRenderer", mesh="Primitives/Plane", materials=[]),
                         scene.comp("ShadowBehaviour", _mainTexture="Textures/Shadow" + shape,
                                    _shadowStrength=strength, _shadowPower=1.5)])


def light_pool(scene, radius, pos=(0, 0, 0)):
    """A warm pool of light on the ground, radius metres around pos."""
    return scene.obj("LightPool", (pos[0], pos[1] + 0.06, pos[2]),
                     scale=(radius / 5.0, 1, radius / 5.0), comps=[
                         scene.comp("MeshRenderer", mesh="Primitives/Plane", materials=[]),
                         scene.comp("LightingBehaviour", _mainTexture="Textures/LightPool",
                                    _mainColor=LAMP_LIGHT)])


# ----------------------------------------------------------------------------------------------
# The fountain in the green, and the foam where its water meets the stone. Foam rims lie outside
# the shapes that carry them, so the shapes are flat discs at the water line, one round the
# column and one per stone, drawn as one (a layer of their own each would cost a set of passes
# each).

FOUNTAIN_X, FOUNTAIN_Z = 22.0, -10.0
POOL_RADIUS, RIM_WIDTH, WATER_Y = 3.4, 0.45, 0.34


def foam_line(scene, name, radius, pos=(0, 0, 0)):
    return scene.obj(name, (pos[0], WATER_Y + 0.01, pos[2]), scale=(radius * 2, 0.005, radius * 2),
                     comps=[scene.comp("MeshRenderer", mesh="Primitives/Cylinder", materials=[]),
                            scene.comp("FoamOutlineBehaviour", _layerName="Water")])


def fountain(scene):
    segments = 12
    rim = []
    outer = POOL_RADIUS + RIM_WIDTH / 2
    length = 2 * outer * math.tan(math.pi / segments) + 0.05
    for i in range(segments):
        a = 2 * math.pi * i / segments
        rim.append(scene.box("Rim%d" % i, (outer * math.sin(a), 0.25, outer * math.cos(a)),
                             (length, 0.5, RIM_WIDTH), "Stone", yaw=math.degrees(a)))
    pool = [
        scene.box("Floor", (0, 0.06, 0), (POOL_RADIUS * 2, 0.06, POOL_RADIUS * 2), "PoolFloor",
                  mesh="Primitives/Cylinder"),
        scene.box("Water", (0, WATER_Y - 0.02, 0), (POOL_RADIUS * 2 + 0.1, 0.02,
                                                    POOL_RADIUS * 2 + 0.1), "Water",
                  mesh="Primitives/Cylinder"),
    ]
    column = [
        scene.box("Column", (0, 0.9, 0), (0.6, 0.9, 0.6), "Stone", mesh="Primitives/Cylinder"),
        scene.box("Bowl", (0, 1.85, 0), (2.0, 0.12, 2.0), "Stone", mesh="Primitives/Cylinder"),
        scene.box("BowlWater", (0, 1.98, 0), (1.7, 0.02, 1.7), "Water",
                  mesh="Primitives/Cylinder"),
        scene.box("Spout", (0, 2.3, 0), (0.25, 0.3, 0.25), "Stone", mesh="Primitives/Cylinder"),
    ]
    stones = [((1.9, -1.2), 0.7), ((-1.6, 1.7), 0.55), ((-2.1, -1.4), 0.45)]
    rocks = [scene.box("Stone", (x, WATER_Y - 0.05, z), (d, d * 0.55, d * 0.8), "Stone",
                       mesh="Primitives/Sphere") for (x, z), d in stones]
    foam = [foam_line(scene, "ColumnFoam", 0.36)]
    foam += [foam_line(scene, "StoneFoam", d * 0.42, (x, 0, z)) for (x, z), d in stones]
    shadow = painted_shadow(scene, (POOL_RADIUS * 2 + 1.5, POOL_RADIUS * 2 + 1.5), 0.5,
                            shape="Round", strength=0.35)
    return scene.obj("Fountain", (FOUNTAIN_X, 0, FOUNTAIN_Z),
                     comps=[scene.comp("NavMeshObstacle", center=[0, 0.5, 0],
                                       size=[outer * 2, 1, outer * 2])],
                     children=[shadow] + rim + pool + column + rocks + foam)


# ----------------------------------------------------------------------------------------------
# The set-up of the render features for the depot: the selection's outline, the foam of the
# fountain, and the time of day's light mood.

# A bright amber glow: it differs from the white glow and the green preview of the selection in
# brightness as well as in colour, and stands out on the grass, the asphalt and every line's
# colour. No inner outline: it would cost two more passes a frame.
SELECTION_OUTLINE = {
    "DrawOutline": True, "OutlineColor": [1.0, 0.72, 0.12, 1.0], "OutlineWidth": 8,
    "OutlineIntensity": 3.0, "DrawInvertedOutline": False, "DrawFillColor": False,
    "OutlineRenderMode": 3,
}
WATER_FOAM = {
    "FoamColor": [0.96, 0.99, 1.0, 0.95], "FoamDistance": 12, "FoamThickness": 3.0,
    "LineWidth": 12.0, "FoamSpeed": 120.0, "RenderingSpace": "ScreenSpace",
    "FoamOutlineRenderMode": 3,
}
TIME_OF_DAY = {"Intensity": 0.9, "EnableDepthTesting": True, "UseSoftBlur": True,
               "BlurWidth": 6, "BlurIntensity": 2.25}


def render_features(scene):
    # Shadows go over the water; the outline goes over the shadows.
    return scene.obj("Render Features", comps=[scene.comp(
        "RenderFeatureSettings",
        outlineRenderPassEvent=501,
        outlineLayers=[{"Name": "Selection", "Settings": SELECTION_OUTLINE}],
        foamOutlineRenderPassEvent="AfterRenderingTransparents",
        foamOutlineLayers=[{"Name": "Water", "Settings": WATER_FOAM}],
        timeOfDayRenderPassEvent="AfterRenderingTransparents",
        timeOfDaySettings=TIME_OF_DAY)])


# ----------------------------------------------------------------------------------------------
# Scenery pieces.

def tree(scene, x, z, size=1.0, owner=None, name="Tree"):
    crown_mat = "FacilityDefaultPlant" if owner else "Tree"
    crown_comps = [mark(scene, owner)] if owner else []
    return scene.obj(name, (x, 0, z), scale=(size, size, size), children=[
        scene.box("Trunk", (0, 0.6, 0), (0.35, 0.6, 0.35), "Trunk", mesh="Primitives/Cylinder"),
        scene.box("Crown", (0, 2.3, 0), (2.0, 2.6, 2.0), crown_mat, mesh="Primitives/Cone",
                  comps=crown_comps),
        painted_shadow(scene, (3.8, 3.8), 3.6, shape="Round"),
    ])


def bush(scene, x, z, owner, name="Plant", size=1.0):
    return scene.obj(name, (x, 0, z), scale=(size, size, size), children=[
        built(scene, "Pot", (0, 0.25, 0), (0.7, 0.25, 0.7), "FacilityDefaultPot", owner,
              mesh="Primitives/Cylinder"),
        built(scene, "Leaves", (0, 0.85, 0), (1.0, 0.9, 1.0), "FacilityDefaultPlant", owner,
              mesh="Primitives/Sphere"),
    ])


def lamp(scene, x, z, owner, name="Lamp", height=4.0):
    return scene.obj(name, (x, 0, z), children=[
        built(scene, "Post", (0, height / 2, 0), (0.14, height / 2, 0.14), "FacilityDefaultMetal",
              owner, mesh="Primitives/Cylinder"),
        built(scene, "Head", (0, height + 0.1, 0), (0.5, 0.3, 0.5), "FacilityDefaultLamp", owner,
              mesh="Primitives/Sphere"),
        light_pool(scene, 3.2),
    ])


def bench(scene, owner, name="Bench", pos=(0, 0, 0), yaw=0.0):
    return scene.obj(name, pos, (0, yaw, 0), children=[
        built(scene, "Seat", (0, 0.45, 0), (1.8, 0.08, 0.5), "FacilityDefaultWood", owner),
        built(scene, "Back", (0, 0.8, -0.22), (1.8, 0.5, 0.06), "FacilityDefaultWood", owner),
        built(scene, "LegL", (-0.75, 0.22, 0), (0.08, 0.44, 0.45), "FacilityDefaultMetal", owner),
        built(scene, "LegR", (0.75, 0.22, 0), (0.08, 0.44, 0.45), "FacilityDefaultMetal", owner),
    ])


def construction(scene, name, w, d, pos=(0, 0, 0)):
    """An orange site fence with a few cones: what stands where nothing is bought yet."""
    pieces = []
    for side, (x, z, sx, sz) in enumerate([(0, d / 2, w, 0.08), (0, -d / 2, w, 0.08),
                                           (w / 2, 0, 0.08, d), (-w / 2, 0, 0.08, d)]):
        pieces.append(scene.box("Rail%d" % side, (x, 0.9, z), (sx, 0.12, sz), "Fence"))
        pieces.append(scene.box("LowRail%d" % side, (x, 0.45, z), (sx, 0.12, sz), "Marking"))
    for i, (x, z) in enumerate([(w / 2, d / 2), (-w / 2, d / 2), (w / 2, -d / 2), (-w / 2, -d / 2)]):
        pieces.append(scene.box("Post%d" % i, (x, 0.55, z), (0.12, 1.1, 0.12), "Fence"))
    pieces.append(scene.box("Cone", (w * 0.2, 0.35, -d * 0.2), (0.45, 0.7, 0.45), "Fence",
                            mesh="Primitives/Cone"))
    pieces.append(scene.box("Cone", (-w * 0.25, 0.35, d * 0.15), (0.45, 0.7, 0.45), "Fence",
                            mesh="Primitives/Cone"))
    return scene.obj(name, pos, children=pieces)


def crystal(scene, name, colour, pos, size, active=True):
    return scene.obj(name, pos, scale=(size, size, size), active=active, children=[
        scene.box("Top", (0, 0.5, 0), (1, 1, 1), "Crystal" + colour, mesh="Primitives/Cone"),
        scene.obj("Bottom", (0, -0.35, 0), (180, 0, 0), (1, 0.7, 1),
                  [scene.renderer("Primitives/Cone", "Crystal" + colour)]),
    ])


# ----------------------------------------------------------------------------------------------
# Buses.

def bus_shell(scene, colour):
    """The outside of a colour's bus, in its own frame: the body's parts and the roof."""
    paint = "FacilityDefault" + colour
    owner = colour + "Bus"
    y0 = -BUS_Y  # the road under the bus, in its own frame
    floor = y0 + 1.3
    parts = [
        built(scene, "Chassis", (0, y0 + 0.93, 0), (2.5, 0.76, 10.0), paint, owner),
        built(scene, "Skirt", (0, y0 + 0.62, 0), (2.3, 0.14, 9.4), "FacilityDefaultMetal", owner),
        scene.box("Floor", (0, floor + 0.02, 0), (2.3, 0.04, 9.7), "Dark"),
        built(scene, "Front", (0, floor + 0.4, 4.93), (2.5, 0.8, 0.14), paint, owner),
        built(scene, "Rear", (0, floor + 0.7, -4.93), (2.5, 1.4, 0.14), paint, owner),
        scene.box("Windscreen", (0, floor + 1.1, 4.95), (2.3, 0.9, 0.1), "Glass"),
        scene.box("LampL", (-0.85, y0 + 0.95, 5.01), (0.4, 0.2, 0.05), "FacilityDefaultLamp"),
        scene.box("LampR", (0.85, y0 + 0.95, 5.01), (0.4, 0.2, 0.05), "FacilityDefaultLamp"),
    ]
    for side, sx in (("L", -1), ("R", 1)):
        parts.append(built(scene, "Belt" + side, (sx * 1.2, floor + 0.35, 0), (0.1, 0.7, 9.9),
                           paint, owner))
        parts.append(scene.box("Windows" + side, (sx * 1.2, floor + 1.05, -0.2), (0.08, 0.75, 9.2),
                               "Glass"))
        for i, z in enumerate((-4.7, -1.6, 1.5, 4.7)):
            parts.append(built(scene, "Pillar%s%d" % (side, i), (sx * 1.2, floor + 1.05, z),
                               (0.12, 0.75, 0.3), paint, owner))
        for z in (-3.3, 3.3):
            parts.append(scene.obj("Wheel", (sx * 1.15, y0 + 0.5, z), (0, 0, 90), (1.0, 0.16, 1.0),
                                   [scene.renderer("Primitives/Cylinder", "Tyre")]))
    roof = scene.obj("Roof", children=[
        built(scene, "Top", (0, floor + 1.55, 0), (2.55, 0.3, 10.05), paint, owner),
        word(scene, "Letter", LETTER[colour], (0, floor + 1.75, 1.5), 1.6, "White", pitch=90),
        scene.box("Battery", (0, floor + 1.85, -2.5), (1.6, 0.3, 3.0), "Steel"),
    ])
    return parts, roof


def bus(scene, colour, controller_id):
    paint = "FacilityDefault" + colour
    owner = colour + "Bus"
    y0 = -BUS_Y  # the road under the bus, in its own frame
    floor = y0 + 1.3
    parts, roof = bus_shell(scene, colour)
    # The door is a group at the road level so that the clip moves it as one.
    door = scene.obj("Door", DOOR_CLOSED, children=[
        scene.box("Panel", (0, y0 + 1.75, 0), (0.08, 1.8, 1.0), "Glass"),
        scene.box("Frame", (0.02, y0 + 1.75, 0), (0.06, 1.9, 0.12), paint),
    ])
    parts.append(door)
    parts.append(roof)

    seats = []
    for i, z in enumerate((2.4, -0.5, -3.3)):
        seat_name = "%sBusSeat%d" % (colour, i + 1)
        rows = []
        for j, dz in enumerate((0.55, -0.55)):
            for k, sx in enumerate((-0.65, 0.65)):
                rows.append(scene.obj("Seat%d%d" % (j, k), (sx, floor, z + dz), children=[
                    built(scene, "Cushion", (0, 0.25, 0), (0.9, 0.14, 0.5), "FacilityDefaultSeat",
                          seat_name),
                    built(scene, "Back", (0, 0.55, -0.22), (0.9, 0.6, 0.1), "FacilityDefaultSeat",
                          seat_name),
                ]))
        seat_obj = scene.obj("Seat%d" % (i + 1), children=[
            switcher(scene, "Seats", seat_name, 1, rows),
            scene.box("Marker", (0, floor + 2.35, z), (0.9, 0.08, 0.9), "Crystal" + colour,
                      mesh="Primitives/Cylinder"),
        ])
        seat_obj["components"] = [collider(scene, (0, floor + 1.2, z), (2.4, 2.6, 2.6))]
        seats.append(seat_obj)
    body = scene.obj("Body", comps=[collider(scene, (0, y0 + 1.75, 0), (2.5, 2.6, 10.0))],
                     children=parts + seats)
    driver = passenger_object(scene, "Driver", colour, driver=True, pos=(-0.65, floor - 0.2, 4.2))
    bus_crystal = crystal(scene, "Crystal", colour, (0, floor + 3.6, 0), 1.1)
    # Right under the bus, which turns as it drives.
    shadow = painted_shadow(scene, (3.6, 11.4), 0.0, pos=(0, -BUS_Y, 0))
    bus_obj = scene.obj(colour + "Bus", (0, 0, 0), children=[body, driver, bus_crystal, shadow])
    animator = scene.comp("Animator", controller="Animators/BusDoor")
    body["components"].append(facility_view(scene, owner, bus_obj, 16.0))
    for s, seat in zip(range(3), seats):
        seat["components"].append(facility_view(scene, "%sBusSeat%d" % (colour, s + 1), bus_obj,
                                                10.0))
    bus_obj["components"] = [
        scene.comp("BusView", pathController=controller_id, speed=6.0, busColor=colour + "Bus",
                   additionalRotate=[0, 0, 0], maxPassengersCount=4, busAnimator=bus_obj["id"],
                   roof=roof["id"], crystal=bus_crystal["id"], charMaterial=mat("Char" + colour),
                   passengerMeshes=PASSENGER_MESHES,
                   facilitiesTriggers=[s["id"] for s in seats]),
        animator,
        in_service(scene, owner),
    ]
    return bus_obj


def parked_bus(scene, colour, x):
    """The bus of a colour while it is not bought: parked in the lot beside the start, where
    the bus itself waits once bought, and previewed green when it is selected."""
    owner = colour + "Bus"
    parts, roof = bus_shell(scene, colour)
    body = scene.obj("Body", children=parts + [roof])
    # On the roof, which the camera sees over the next bus in the lot; the box holds the bus.
    roof_y = 2.2
    target = scene.obj("TapTarget", (0, roof_y, 0), comps=[
        collider(scene, (0, 1.75 - BUS_Y - roof_y, 0), (2.5, 2.6, 10.0)),
        scene.comp("FacilityView", facilityScriptable=facility(owner), focusPoint=None,
                   punchTarget=body["id"], zoomDistance=16.0, openOnGameStarts=False)])
    return scene.obj("Parked" + owner, (x, BUS_Y, PARKED_Z),
                     comps=[in_service(scene, owner, appear=0, disappear=1)],
                     children=[body, target])


def in_service(scene, owner, appear=1, disappear=NEVER):
    """The level switch of a working part of the depot (a bus on the circuit, a stop's passenger
    queue): it follows its facility's level only; the preview of the unbought facility leaves
    it alone."""
    return scene.comp("FacilityEnvSwitcherView", facilityScriptable=facility(owner),
                      appearLevel=appear, disappearLevel=disappear, hideOnTap=False,
                      inPreview=False)


def link_stop_queues(world):
    """Each bus takes passengers from the queue of its colour's stop, and nobody while that
    stop is not bought."""
    queues, views = {}, []
    for o in walk_objects([world]):
        for c in o["components"]:
            if c["type"] == "PassengerManagerView":
                queues[c["fields"]["color"]] = c["id"]
            elif c["type"] == "BusView":
                views.append(c)
    for view in views:
        view["fields"]["stopQueue"] = queues[view["fields"]["busColor"]]


# ----------------------------------------------------------------------------------------------
# Passengers.

def passenger_object(scene, name, colour, driver=False, pos=(0, 0, 0)):
    body_renderer = scene.comp("SkinnedMeshRenderer", mesh=PASSENGER_MESHES[0],
                               materials=[mat("Char" + colour)])
    figure = scene.obj("Figure", children=[
        scene.obj("Body", comps=[body_renderer]),
        scene.box("Head", (0, 1.55, 0), (0.3, 0.32, 0.3), "Skin", mesh="Primitives/Sphere"),
        scene.box("Hair", (0, 1.66, -0.02), (0.31, 0.14, 0.3), "Hair", mesh="Primitives/Sphere"),
    ])
    animator = scene.comp("Animator", controller="Animators/Passenger")
    view = scene.comp("PassengerView", meshRenderer=body_renderer["id"], destinationPoint=None,
                      animator=animator["id"], canMove=not driver, color=colour + "Bus",
                      isDriver=driver)
    comps = [animator, view]
    tag = None
    if not driver:
        tag = "Character"
        comps = [scene.comp("CapsuleCollider", center=[0, 0.85, 0], radius=0.25, height=1.7,
                            direction="Y"),
                 scene.comp("NavMeshAgent", speed=2.2, acceleration=8, angularSpeed=540,
                            stoppingDistance=0.02, radius=0.28, height=1.7)] + comps
    return scene.obj(name, pos, comps=comps, children=[figure], tag=tag)


def passenger_template():
    scene = Scene()
    return {"object": passenger_object(scene, "Passenger", "Red")}


# ----------------------------------------------------------------------------------------------
# The static depot.

SITE_X0, SITE_Z0, SITE_X1, SITE_Z1 = -48.0, -38.0, 48.0, 40.0  # the grass under one depot


def ground(scene):
    items = [ground_box(scene, "Grass", SITE_X0, SITE_Z0, SITE_X1, SITE_Z1, 0.0, "Grass",
                        thickness=0.2)]
    # Darker verges framing the site.
    for name, x0, z0, x1, z1 in [("VergeSouth", -48, -38, 48, -36), ("VergeNorth", -48, 38, 48, 40),
                                 ("VergeWest", -48, -38, -46, 40), ("VergeEast", 46, -38, 48, 40)]:
        items.append(ground_box(scene, name, x0, z0, x1, z1, 0.005, "Verge", thickness=0.05))
    return scene.obj("Ground", children=items)


def roads(scene, tracks):
    pieces = []
    for name, track in tracks.items():
        pieces += road_pieces(scene, track, 5.0, "Asphalt", 0.01, "Road")
    # Aprons where the lanes fan out: in front of the garage, behind it and at the stops.
    pieces.append(ground_box(scene, "ApronGarage", -14, -6, 28, 5, 0.02, "Asphalt", 0.02))
    pieces.append(ground_box(scene, "ApronService", -8, 28, 36, 36, 0.02, "Asphalt", 0.02))
    markings = []
    for name, track in tracks.items():
        colour = PATH_COLOUR.get(name)
        if colour:
            markings += dashes(scene, track, "Line%sPaint" % colour, 0.035, name + "Guide",
                               dash=1.2, gap=0.8, width=0.3)
        elif name in ("startPath", "toExitPath", "toChargePath"):
            for side in (-1, 1):
                markings += dashes(scene, track, "Marking", 0.035, name + "Edge", dash=3.0,
                                   gap=0.01, width=0.14, lateral=side * 2.3)
    # Queue places and the stop line at the barrier.
    markings.append(scene.box("StopLine", (BARRIER_X + 0.6, 0.035, ROAD_Z), (0.4, 0.02, 4.6),
                              "Marking"))
    for i in range(3):
        markings.append(scene.box("QueueBox", (EAST_X, 0.035, QUEUE_HEAD_Z + i * QUEUE_SPACING),
                                  (2.9, 0.02, 0.25), "Marking"))
    # Zebra crossings where the footpaths meet the roads.
    for i in range(5):
        markings.append(scene.box("Zebra", (-2.0 - 1.2 + i * 0.6, 0.035, EXIT_Z), (0.35, 0.02, 4.4),
                                  "Marking"))
        markings.append(scene.box("Zebra", (-17.0, 0.035, ROAD_Z - 1.2 + i * 0.6),
                                  (4.4, 0.02, 0.35), "Marking"))
    return scene.obj("Roads", children=pieces + markings)


# Sidewalks and footpaths: (name, x0, z0, x1, z1, top).
WALKWAYS = [
    ("UnloadSidewalk", -31.0, -9.5, -0.5, -6.0, 0.15),
    ("NorthFootpath", -18.5, 0.5, -15.5, 38.0, 0.15),
    ("NorthCrossing", -18.5, -6.0, -15.5, 0.5, 0.04),
    ("Footpath", -3.5, -30.0, -0.5, -9.5, 0.15),
    ("SouthFootpath", -3.5, -38.0, -0.5, -34.0, 0.15),
    ("CrossingSurface", -3.5, -34.0, -0.5, -30.0, 0.04),
]


def walkways(scene):
    """Sidewalks and footpaths: the passengers' navigation mesh, one rectangle per piece."""
    items = []

    def walk(name, x0, z0, x1, z1, top=0.15):
        slab = ground_box(scene, name, x0, z0, x1, z1, top, "Sidewalk", top)
        surface = scene.obj(name + "Surface", ((x0 + x1) / 2, top, (z0 + z1) / 2), comps=[
            scene.comp("NavMeshSurface", center=[0, 0, 0], size=[r3(abs(x1 - x0)),
                                                                 r3(abs(z1 - z0))])])
        items.extend([slab, surface])
        if top < 0.1:
            return
        # Kerbs along the long sides.
        if abs(x1 - x0) >= abs(z1 - z0):
            edges = [((x0 + x1) / 2, z, abs(x1 - x0), 0.2) for z in (z0, z1)]
        else:
            edges = [(x, (z0 + z1) / 2, 0.2, abs(z1 - z0)) for x in (x0, x1)]
        for x, z, sx, sz in edges:
            items.append(scene.box(name + "Kerb", (x, top / 2 + 0.01, z), (sx, top + 0.02, sz),
                                   "Kerb"))

    for name, x0, z0, x1, z1, top in WALKWAYS:
        walk(name, x0, z0, x1, z1, top)
    return scene.obj("Walkways", children=items)


def office(scene):
    x, z = -34.0, 22.0
    focus = scene.obj("Focus", (x, 0, z))
    main = switcher(scene, "Building", "Office", 1, [
        built(scene, "Walls", (0, 2.0, 0), (12.0, 4.0, 8.0), "FacilityDefaultWall", "Office"),
        built(scene, "Roof", (0, 4.2, 0), (12.6, 0.4, 8.6), "FacilityDefaultRoof", "Office"),
        built(scene, "Windows", (0, 2.3, -4.02), (10.0, 1.3, 0.05), "FacilityDefaultGlass",
              "Office"),
        built(scene, "Door", (3.8, 1.1, -4.03), (1.4, 2.2, 0.06), "FacilityDefaultWood", "Office"),
        word(scene, "Sign", "OFFICE", (-1.5, 5.0, -3.6), 0.9, "Dark"),
        painted_shadow(scene, (13.0, 9.0), 4.4),
    ], pos=(x, 0, z))
    main["components"].append(scene.comp("NavMeshObstacle", center=[0, 2, 0], size=[12, 4, 8]))
    upper = switcher(scene, "UpperFloor", "Office", 10, [
        built(scene, "Walls", (-2.0, 5.4, 0.5), (7.0, 2.6, 6.0), "FacilityDefaultWall", "Office"),
        built(scene, "Roof", (-2.0, 6.85, 0.5), (7.6, 0.3, 6.6), "FacilityDefaultRoof", "Office"),
        built(scene, "Windows", (-2.0, 5.5, -2.53), (6.0, 1.1, 0.05), "FacilityDefaultGlass",
              "Office"),
        painted_shadow(scene, (8.0, 7.0), 7.0, pos=(-2.0, 0, 0.5)),
    ], pos=(x, 0, z))
    garden = switcher(scene, "Garden", "Office", 3, [
        bush(scene, -5.5, -5.5, "Office"), bush(scene, -3.5, -5.5, "Office"),
        bush(scene, 5.8, -5.5, "Office"),
    ], pos=(x, 0, z))
    lamps = switcher(scene, "Lamps", "Office", 5, [
        lamp(scene, -7.0, -6.5, "Office"), lamp(scene, 7.0, -6.5, "Office"),
    ], pos=(x, 0, z))
    site = construction(scene, "UnderConstruction", 13, 9, (x, 0, z))
    chill_focus = scene.obj("Focus", (x + 10.5, 0, z))
    chill = scene.obj("ChillRoom", (x + 10.5, 0, z), comps=[
        collider(scene, (0, 1.6, 0), (7.0, 3.2, 6.0))], children=[
        switcher(scene, "Room", "OfficeChillRoom", 1, [
            built(scene, "Walls", (0, 1.5, 0), (6.0, 3.0, 5.0), "FacilityDefaultWall",
                  "OfficeChillRoom"),
            built(scene, "Roof", (0, 3.15, 0), (6.4, 0.3, 5.4), "FacilityDefaultRoof",
                  "OfficeChillRoom"),
            built(scene, "Window", (0, 1.7, -2.52), (4.6, 1.4, 0.05), "FacilityDefaultGlass",
                  "OfficeChillRoom"),
            painted_shadow(scene, (6.8, 5.8), 3.3),
        ]),
        switcher(scene, "Terrace", "OfficeChillRoom", 5, [
            bench(scene, "OfficeChillRoom", "Sofa", (-1.2, 0, -3.6), 180),
            bush(scene, 2.2, -3.6, "OfficeChillRoom", size=0.8),
        ]),
        construction(scene, "UnderConstruction", 6.6, 5.6),
        chill_focus,
    ])
    toilet_focus = scene.obj("Focus", (x - 0.5, 0, z + 7.5))
    toilet = scene.obj("Toilet", (x - 0.5, 0, z + 7.5), comps=[
        collider(scene, (0, 1.4, 0), (5.0, 2.8, 4.0))], children=[
        switcher(scene, "Block", "OfficeToilet", 1, [
            built(scene, "Walls", (0, 1.3, 0), (4.0, 2.6, 3.0), "FacilityDefaultWall",
                  "OfficeToilet"),
            built(scene, "Roof", (0, 2.75, 0), (4.3, 0.3, 3.3), "FacilityDefaultRoof",
                  "OfficeToilet"),
            built(scene, "Door", (1.0, 1.0, -1.52), (0.9, 2.0, 0.05), "FacilityDefaultBlue",
                  "OfficeToilet"),
            word(scene, "Sign", "WC", (-0.6, 1.9, -1.58), 0.55, "Dark"),
            painted_shadow(scene, (4.7, 3.7), 2.9),
        ]),
        construction(scene, "UnderConstruction", 4.6, 3.6),
        toilet_focus,
    ])
    rules = scene.obj("Rules", children=[
        hide_rule(scene, "OfficeSite", site, ["Office"], "JustHide"),
        hide_rule(scene, "ChillRoomSite", chill["children"][2], ["OfficeChillRoom"], "JustHide"),
        hide_rule(scene, "ToiletSite", toilet["children"][1], ["OfficeToilet"], "JustHide"),
    ])
    office_obj = scene.obj("Office", comps=[], children=[
        focus, main, upper, garden, lamps, site, chill, toilet, rules,
        ground_box(scene, "Yard", x - 8, z - 8, x + 15, z + 11, 0.03, "Concrete", 0.03),
    ])
    # The office's own tap target: the main building's lot.
    office_obj["children"].insert(0, scene.obj("Lot", (x, 0, z), comps=[
        collider(scene, (0, 2.2, 0), (12.5, 4.4, 8.5)),
        facility_view(scene, "Office", focus, 22.0)]))
    chill["components"].append(facility_view(scene, "OfficeChillRoom", chill_focus, 16.0))
    toilet["components"].append(facility_view(scene, "OfficeToilet", toilet_focus, 16.0))
    return office_obj


def garage(scene):
    """The three bays with their brushes and lifts. Returns the group and the scenery refs."""
    refs = {}
    x0, x1 = BAY_X["Red"] - 6, BAY_X["Yellow"] + 6
    zc = (GARAGE_Z0 + GARAGE_Z1) / 2
    depth = GARAGE_Z1 - GARAGE_Z0
    walls = [ground_box(scene, "Floor", x0, GARAGE_Z0, x1, GARAGE_Z1, 0.04, "GarageFloor", 0.04)]
    for i, wx in enumerate([x0, x0 + 12, x0 + 24, x1]):
        walls.append(scene.box("Wall%d" % i, (wx, 2.6, zc), (0.5, 5.2, depth), "Concrete",
                               comps=[scene.comp("NavMeshObstacle", center=[0, 0, 0],
                                                 size=[1, 1, 1])]))
        walls.append(painted_shadow(scene, (1.4, depth + 0.6), 5.2, pos=(wx, 0.04, zc)))
    # Roof beams across the bays leave the inside in view.
    for i, bz in enumerate([GARAGE_Z0 + 0.3, GARAGE_Z1 - 0.3]):
        walls.append(scene.box("Beam%d" % i, ((x0 + x1) / 2, 5.4, bz), (x1 - x0 + 0.5, 0.4, 0.5),
                               "Steel"))
    sx = (BAY_X["Red"] + BAY_X["Blue"]) / 2
    walls.append(scene.box("SignBoard", (sx, 7.9, GARAGE_Z0 + 0.3), (8.6, 1.9, 0.25), "Concrete"))
    for px in (-3.6, 3.6):
        walls.append(scene.box("SignLeg", (sx + px, 6.4, GARAGE_Z0 + 0.4), (0.2, 1.6, 0.2),
                               "Steel"))
    walls.append(word(scene, "Sign", "GARAGE", (sx, 7.9, GARAGE_Z0 + 0.1), 1.3, "Dark"))
    bays = []
    for c in COLOURS:
        bx = BAY_X[c]
        paint = "Line%sPaint" % c
        items = []
        for end, zz in (("Front", GARAGE_Z0), ("Back", GARAGE_Z1)):
            for sx in (-1, 1):
                items.append(scene.box("%sPost%d" % (end, sx), (bx + sx * 2.6, 2.5, zz),
                                       (0.5, 5.0, 0.6), paint))
            items.append(scene.box(end + "Lintel", (bx, 5.0, zz), (5.7, 0.7, 0.6), paint))
        items.append(scene.box("SignBoard", (bx, 6.3, GARAGE_Z0 - 0.05), (2.0, 1.6, 0.2), paint))
        items.append(word(scene, "Letter", LETTER[c], (bx, 6.3, GARAGE_Z0 - 0.2), 1.2, "White"))
        for sx in (-1, 1):
            items.append(scene.box("BayLine", (bx + sx * 2.0, 0.05, zc), (0.2, 0.02, depth - 0.6),
                                   paint))

        # Brushes: two spinning heads on a gantry just inside the door.
        brush_focus = scene.obj("BrushFocus", (bx, 0, BRUSH_Z))
        brushes = []
        for k, sx in enumerate((-1, 1)):
            head = scene.obj("Head", children=[
                scene.box("Bristles", (0, 1.9, 0), (0.9, 1.5, 0.9), "BrushBristle",
                          mesh="Primitives/Cylinder"),
                scene.box("Stripe", (0.42, 1.9, 0), (0.1, 2.9, 0.2), "Marking"),
                scene.box("Stripe", (-0.42, 1.9, 0), (0.1, 2.9, 0.2), paint),
            ])
            brushes.append(scene.obj("Brush" if k == 0 else "Brush_2", (bx + sx * 1.75, 0, BRUSH_Z),
                                     comps=[scene.comp("Animator", controller="Animators/Brush")],
                                     children=[head]))
        refs["%sBrush" % c.lower()] = brushes[0]["id"]
        refs["%sBrush_2" % c.lower()] = brushes[1]["id"]
        brush_owner = "Garage%sBrush" % c
        gantry = [
            built(scene, "PostL", (-2.4, 2.2, 0), (0.3, 4.4, 0.4), "FacilityDefaultMetal",
                  brush_owner),
            built(scene, "PostR", (2.4, 2.2, 0), (0.3, 4.4, 0.4), "FacilityDefaultMetal",
                  brush_owner),
            built(scene, "Top", (0, 4.3, 0), (5.1, 0.35, 0.5), "FacilityDefault" + c, brush_owner),
        ]
        spray = switcher(scene, "SprayArch", brush_owner, 1, [
            built(scene, "Arch", (0, 3.9, 2.5), (4.6, 0.2, 0.25), "FacilityDefaultMetal",
                  brush_owner),
            built(scene, "Tank", (-2.6, 0.8, 2.5), (0.6, 1.6, 0.6), "FacilityDefaultCharger",
                  brush_owner, mesh="Primitives/Cylinder"),
        ])
        dryer = switcher(scene, "Dryer", brush_owner, 5, [
            built(scene, "Blower", (0, 4.0, -2.5), (3.6, 0.5, 0.6), "FacilityDefault" + c,
                  brush_owner),
        ])
        brush_group = scene.obj("Brushes", (bx, 0, BRUSH_Z), comps=[
            collider(scene, (0, 2.3, 0), (5.4, 4.6, 1.4)),
            facility_view(scene, brush_owner, brush_focus, 14.0)],
            children=gantry + [spray, dryer])
        items += [brush_focus, brush_group] + brushes
        items.append(scene.box("Puddle", (bx + 0.5, 0.05, BRUSH_Z + 1.0), (3.5, 0.02, 2.5),
                               "Water", mesh="Primitives/Cylinder"))

        # Lift: the column rams grow from the pit, the platform arms ride on them.
        lift_owner = "Garage%sLift" % c
        rams = []
        for ix, lx in enumerate((-0.6, 0.6)):
            for iz, lz in enumerate((-2.5, 2.5)):
                rams.append(scene.box("Ram%d%d" % (ix, iz), (lx, LIFT_COLUMN_HEIGHT / 2, lz),
                                      (0.3, LIFT_COLUMN_HEIGHT / 2, 0.3), "Steel",
                                      mesh="Primitives/Cylinder"))
        column = scene.obj("Column", (bx, LIFT_COLUMN_Y, LIFT_Z), scale=(1, LIFT_MIN_SCALE, 1),
                           children=rams)
        arms = [
            built(scene, "ArmL", (-0.6, 0.06, 0), (0.35, 0.1, 8.0), "FacilityDefaultHazard",
                  lift_owner),
            built(scene, "ArmR", (0.6, 0.06, 0), (0.35, 0.1, 8.0), "FacilityDefaultHazard",
                  lift_owner),
            built(scene, "CrossFront", (0, 0.03, 2.5), (1.6, 0.06, 0.4), "FacilityDefaultMetal",
                  lift_owner),
            built(scene, "CrossBack", (0, 0.03, -2.5), (1.6, 0.06, 0.4), "FacilityDefaultMetal",
                  lift_owner),
        ]
        platform = scene.obj("Platform", (bx, PLATFORM_REST_Y, LIFT_Z), children=arms)
        lift_focus = scene.obj("LiftFocus", (bx, 0, LIFT_Z))
        pad = [scene.box("Pit", (0, 0.045, 0), (2.2, 0.02, 7.0), "Pit")]
        for sx in (-1, 1):
            pad.append(scene.box("PadEdge", (sx * 1.9, 0.05, 0), (0.25, 0.02, 9.6), "Hazard"))
        for sz in (-1, 1):
            pad.append(scene.box("PadEnd", (0, 0.05, sz * 4.8), (4.0, 0.02, 0.25), "Hazard"))
        trigger = scene.obj("Trigger", (bx, 0, LIFT_Z), comps=[
            collider(scene, (0, 0.4, 0), (4.0, 0.8, 10.0)),
            facility_view(scene, lift_owner, lift_focus, 14.0)], children=pad)
        equipment = switcher(scene, "Equipment", lift_owner, 1, [
            built(scene, "Panel", (-2.9, 1.2, 3.0), (0.4, 1.4, 0.8), "FacilityDefault" + c,
                  lift_owner),
            built(scene, "Cabinet", (3.1, 0.8, -2.0), (0.8, 1.6, 1.8), "FacilityDefaultMetal",
                  lift_owner),
        ], pos=(bx, 0, LIFT_Z))
        lights = switcher(scene, "Lights", lift_owner, 5, [
            built(scene, "LampL", (-2.0, 5.0, 0), (0.3, 0.2, 6.0), "FacilityDefaultLamp",
                  lift_owner),
            built(scene, "LampR", (2.0, 5.0, 0), (0.3, 0.2, 6.0), "FacilityDefaultLamp",
                  lift_owner),
        ], pos=(bx, 0, LIFT_Z))
        bay_crystal = crystal(scene, "Crystal", c, (bx, 7.6, LIFT_Z), 1.6, active=False)
        items += [column, platform, trigger, lift_focus, equipment, lights, bay_crystal]
        refs["%sElevator" % c.lower()] = column["id"]
        refs["%sElevator_2" % c.lower()] = platform["id"]
        refs["%sLiftTrigger" % c.lower()] = trigger["id"]
        refs["%sCrystal" % c.lower()] = bay_crystal["id"]
        bays.append(scene.obj(c + "Bay", children=items))
    # Puddles dry up once every wash bay has been upgraded.
    puddles = [b for bay in bays for b in bay["children"] if b["name"] == "Puddle"]
    rules = scene.obj("Rules", children=[
        hide_rule(scene, "Puddle%d" % i, p, ["Garage%sBrush" % c for c in COLOURS],
                  "DisableWhenReachLevel") for i, p in enumerate(puddles)])
    return scene.obj("Garage", children=walls + bays + [rules]), refs


def barrier(scene):
    """The entry barrier: its hinge turns about local Z, 0 closed and 90 open, so the yaw that
    lays the arm across the road sits on a parent."""
    arm = [
        scene.box("Bar", (2.6, 0, 0), (5.0, 0.18, 0.18), "Marking"),
        scene.box("Stripe", (1.2, 0, 0), (0.8, 0.2, 0.2), "Barrier"),
        scene.box("Stripe", (3.0, 0, 0), (0.8, 0.2, 0.2), "Barrier"),
        scene.box("Stripe", (4.6, 0, 0), (0.7, 0.2, 0.2), "Barrier"),
    ]
    hinge = scene.obj("Hinge", children=arm)
    pivot = scene.obj("Pivot", (0, 1.1, 0), (0, -90, 0), children=[hinge])
    post = scene.box("Post", (0, 0.6, 0), (0.5, 1.2, 0.5), "Barrier")
    group = scene.obj("Barrier", (BARRIER_X, 0, ROAD_Z - 2.8), children=[post, pivot])
    return group, hinge


def charging_station(scene):
    owner = "ChargingStation"
    x, z = EAST_X + 3.8, CHARGE_Z
    focus = scene.obj("Focus", (EAST_X, 0, CHARGE_Z))
    particle = scene.obj("ChargeSparks", (EAST_X, 3.6, CHARGE_Z), comps=[
        scene.comp("ParticleSystem", duration=1.0, looping=True, playOnAwake=False,
                   startLifetime=0.6, startSpeed=3.0, startSize=0.3,
                   startColor=[0.6, 0.95, 1.0, 1.0], endColor=[0.2, 0.5, 1.0, 0.0],
                   endSizeFactor=0.3, rateOverTime=50, shape=1, radius=0.3, angle=35,
                   gravity=[0, -6, 0], simulationSpace=1, maxParticles=120),
        scene.comp("ParticleRenderer", material=mat("ChargeSpark"))])
    unit = switcher(scene, "Charger", owner, 1, [
        built(scene, "Cabinet", (0, 1.3, 0), (1.4, 2.6, 2.2), "FacilityDefaultCharger", owner),
        built(scene, "Cap", (0, 2.7, 0), (1.6, 0.2, 2.4), "FacilityDefaultMetal", owner),
        painted_shadow(scene, (2.4, 3.2), 2.8, pos=(0, 0.06, 0)),
        word(scene, "BoltSouth", "!", (0, 1.5, -1.15), 1.8, "Hazard"),
        word(scene, "BoltWest", "!", (-0.75, 1.5, 0), 1.8, "Hazard", facing=270),
        built(scene, "PostEast", (0, 2.6, 2.2), (0.35, 5.2, 0.35), "FacilityDefaultMetal", owner),
        built(scene, "PostWest", (-7.6, 2.6, 2.2), (0.35, 5.2, 0.35), "FacilityDefaultMetal",
              owner),
        built(scene, "Beam", (-3.8, 5.1, 2.2), (8.0, 0.4, 0.4), "FacilityDefaultCharger", owner),
        built(scene, "Pantograph", (-3.8, 4.3, 2.2), (0.25, 1.3, 1.0), "FacilityDefaultMetal",
              owner),
        built(scene, "Shoe", (-3.8, 3.62, 2.2), (1.4, 0.08, 0.3), "FacilityDefaultHazard", owner),
    ], pos=(x, 0, z - 2.2))
    second = switcher(scene, "SecondCharger", owner, 5, [
        built(scene, "Cabinet", (0, 1.2, 0), (1.2, 2.4, 1.6), "FacilityDefaultCharger", owner),
        word(scene, "BoltSouth", "!", (0, 1.6, -0.85), 0.9, "Hazard"),
    ], pos=(x, 0, z - 5.0))
    solar = switcher(scene, "SolarRoof", owner, 10, [
        built(scene, "Panel%d" % i, (1.5, 3.4, -4.0 + i * 2.6), (3.0, 0.12, 2.4),
              "FacilityDefaultGlass", owner) for i in range(4)] + [
        built(scene, "Leg%d" % i, (2.7, 1.7, -4.0 + i * 2.6), (0.15, 3.4, 0.15),
              "FacilityDefaultMetal", owner) for i in range(4)], pos=(x, 0, z - 1.0))
    site = construction(scene, "UnderConstruction", 3.0, 4.0, (x, 0, z - 2.2))
    pad = ground_box(scene, "Pad", x - 1.6, z - 9, x + 3.5, z + 4, 0.06, "Concrete", 0.06)
    station = scene.obj("ChargingStation", children=[
        tap_target(scene, "Charger", owner, focus, 16.0, (x + 0.5, 1.6, z - 2.2), (3.0, 3.2, 5.0),
                   unit),
        focus, pad, unit, second, solar, site, particle,
        scene.obj("Rules", children=[hide_rule(scene, "Site", site, [owner], "JustHide")]),
    ])
    return station, particle


def platform_rect(colour):
    """The island platform of a colour's stop: x0, z0, x1, z1 and its top; x1 is the kerb."""
    kerb_x = STOP_X[colour] - 1.6
    return kerb_x - 3.2, STOP_Z - 8.0, kerb_x, STOP_Z + 6.0, 0.25


def stop(scene, colour):
    """Island platform west of the colour's stop lane: shelter, benches, sign and queue."""
    owner = colour + "Stop"
    px0, pz0, px1, pz1, top = platform_rect(colour)
    kerb_x = px1
    paint = "Line%sPaint" % colour
    door_z = STOP_Z - DOOR_CLOSED[2]  # the bus faces south here
    cx = (px0 + px1) / 2
    focus = scene.obj("Focus", (cx, 0, STOP_Z))
    slab = ground_box(scene, "Platform", px0, pz0, px1, pz1, top, "Sidewalk", top)
    edge = scene.box("KerbLine", (kerb_x - 0.15, top + 0.005, (pz0 + pz1) / 2),
                     (0.3, 0.02, pz1 - pz0), paint)
    surface = scene.obj("PlatformSurface", (cx, top, (pz0 + pz1) / 2), comps=[
        scene.comp("NavMeshSurface", center=[0, 0, 0], size=[r3(px1 - px0), r3(pz1 - pz0)])])
    shelter = switcher(scene, "Shelter", owner, 1, [
        built(scene, "BackWall", (0, 1.3, 0), (0.12, 2.2, 6.0), "FacilityDefaultGlass", owner),
        # Narrow enough that the camera, looking down from the south-east, sees the benches.
        built(scene, "Roof", (0.55, 2.5, 0), (1.4, 0.15, 6.6), "FacilityDefault" + colour, owner),
        built(scene, "PostN", (0, 1.25, 3.1), (0.15, 2.5, 0.15), "FacilityDefaultMetal", owner),
        built(scene, "PostS", (0, 1.25, -3.1), (0.15, 2.5, 0.15), "FacilityDefaultMetal", owner),
        painted_shadow(scene, (2.2, 7.2), 2.6, pos=(0.55, 0, 0)),
    ], pos=(px0 + 0.35, top, STOP_Z + 2.0))
    shelter["components"].append(scene.comp("NavMeshObstacle", center=[0, 1.3, 0],
                                            size=[0.4, 2.2, 6.2]))
    sign_parts = [
        built(scene, "Pole", (0, 1.6, 0), (0.12, 1.6, 0.12), "FacilityDefaultMetal", owner,
              mesh="Primitives/Cylinder"),
        built(scene, "Board", (0, 3.4, 0), (0.12, 1.3, 1.3), "FacilityDefault" + colour, owner),
        word(scene, "LetterEast", LETTER[colour], (0.08, 3.4, 0), 0.9, "White", facing=90),
        word(scene, "LetterWest", LETTER[colour], (-0.08, 3.4, 0), 0.9, "White", facing=270),
    ]
    sign = switcher(scene, "Sign", owner, 1, sign_parts, pos=(kerb_x - 0.5, top, door_z - 1.5))
    old_sign = switcher(scene, "OldPole", owner, 0, [
        scene.box("Pole", (0, 1.2, 0), (0.1, 1.2, 0.1), "Steel", mesh="Primitives/Cylinder"),
        scene.box("Plate", (0, 2.4, 0), (0.08, 0.6, 0.6), paint),
    ], pos=(kerb_x - 0.5, top, door_z - 1.5), disappear=1, hide_on_tap=True)
    lamps = switcher(scene, "Lamps", owner, 5, [
        lamp(scene, 0, 5.0, owner), lamp(scene, 0, -6.5, owner)], pos=(cx, top, STOP_Z))
    plants = switcher(scene, "Plants", owner, 10, [
        bush(scene, -0.9, 6.6, owner, size=0.7), bush(scene, 0.9, -7.4, owner, size=0.7)],
        pos=(cx, top, STOP_Z))
    site = construction(scene, "UnderConstruction", 2.8, 6.6, (px0 + 1.4, top, STOP_Z + 2.0))

    benches = []
    for i, bz in enumerate((STOP_Z + 3.6, STOP_Z + 0.4)):
        bench_owner = "%sStopBench%d" % (colour, i + 1)
        bench_focus = scene.obj("Focus", (px0 + 1.0, 0, bz))
        plain = switcher(scene, "Plain", bench_owner, 1, [bench(scene, bench_owner)],
                         disappear=10)
        cushioned = switcher(scene, "Cushioned", bench_owner, 10, [
            bench(scene, bench_owner),
            built(scene, "Cushion", (0, 0.52, 0), (1.7, 0.08, 0.45), "FacilityDefault" + colour,
                  bench_owner)])
        benches.append(scene.obj("Bench%d" % (i + 1), (px0 + 0.9, top, bz), (0, 90, 0), comps=[
            collider(scene, (0, 0.6, 0), (2.0, 1.2, 0.9)),
            facility_view(scene, bench_owner, bench_focus, 10.0),
            scene.comp("NavMeshObstacle", center=[0, 0.5, 0], size=[1.9, 1.0, 0.6])],
            children=[plain, cushioned]))
        benches.append(bench_focus)

    # Passengers: spawn at the north end, queue along the kerb towards the door.
    queue = []
    for i in range(6):
        queue.append(scene.obj("Place%d" % i, (kerb_x - 0.6, top, door_z + 1.7 + i * 1.1),
                               (0, 90, 0)))
    spawn = scene.obj("Spawn", (cx + 0.3, top, pz1 - 0.8))
    to_bus = scene.obj("ToBus", (kerb_x - 0.25, top, door_z), (0, 90, 0))
    boarding = scene.obj("Boarding", (kerb_x - 0.1, top, door_z), comps=[
        collider(scene, (0, 1.0, 0), (0.9, 2.0, 1.2), trigger=True),
        scene.comp("PassengerTriggerView", justDestroy=False)])
    people = scene.obj(colour + "Passengers")
    manager = scene.obj("PassengerQueue", comps=[scene.comp(
        "PassengerManagerView", spawnPoint=spawn["id"], toBusPoint=to_bus["id"],
        charactersParent=people["id"], passengerTemplate="Depot/Passenger", pooledPassengers=12,
        maxPassengersCount=6, spawnDelay=3.0, color=colour + "Bus", charMat=mat("Char" + colour),
        queuePoints=[q["id"] for q in queue], passengersMeshes=PASSENGER_MESHES)],
        children=[spawn, to_bus, boarding, scene.obj("Queue", children=queue)])
    manager["components"].append(in_service(scene, owner))
    rules = scene.obj("Rules", children=[hide_rule(scene, "Site", site, [owner], "JustHide")])
    platform = tap_target(scene, "Platform", owner, focus, 16.0, (cx, top / 2, (pz0 + pz1) / 2),
                          (px1 - px0, top + 0.1, pz1 - pz0), sign)
    group = scene.obj(owner, children=[
        platform, focus, slab, edge, surface, shelter, sign, old_sign, lamps, plants, site] +
        benches + [manager, people, rules])
    return group


def unload_point(scene):
    door_x = UNLOAD_X + DOOR_CLOSED[2]
    spawn = scene.obj("Spawn", (door_x, 0.15, -7.0))
    away = []
    for name, x, z in (("AwayNorth", -17.0, 37.3), ("AwaySouth", -2.0, -37.3)):
        away.append(scene.obj(name, (x, 0.15, z), comps=[
            collider(scene, (0, 1.0, 0), (3.2, 2.0, 1.6), trigger=True),
            scene.comp("PassengerTriggerView", justDestroy=True)]))
    people = scene.obj("OutPassengers")
    spawner = scene.obj("Unload", comps=[scene.comp(
        "PassengerOutSpawnerView", passengerParent=people["id"], spawnPoint=spawn["id"],
        awayPoints=[a["id"] for a in away], spawnDelay=0.6, passengerTemplate="Depot/Passenger",
        pooledPassengers=30)],
        children=[spawn, people] + away)
    return spawner


PARKED_X, PARKED_Z = (-44.0, -35.0, -31.5), -19.0


def parking(scene):
    items = [ground_box(scene, "Lot", -46.5, -31, -29.0, -12.5, 0.015, "Asphalt", 0.015)]
    for x in (-46.0, -42.2, -36.9, -33.2, -29.8):
        items.append(scene.box("BayLine", (x, 0.03, PARKED_Z), (0.15, 0.02, 11.0), "Marking"))
    items.append(scene.box("SignPole", (-45.5, 1.5, -12.0), (0.12, 1.5, 0.12), "Steel",
                           mesh="Primitives/Cylinder"))
    items.append(scene.box("SignBoard", (-45.5, 3.4, -12.0), (1.3, 1.3, 0.12), "LineBluePaint"))
    items.append(word(scene, "Letter", "P", (-45.5, 3.4, -12.1), 0.95, "White"))
    return scene.obj("Parking", children=items)


def park(scene):
    """The green between the roads: trees, and pieces that come with the depot's growth."""
    items = []
    for i, (x, z, s) in enumerate([(-20, -14, 1.2), (-14, -20, 1.0), (-24, -24, 1.3),
                                   (6, -14, 1.1), (10, -22, 1.0), (-30, 8, 1.2), (-21, 10, 1.0),
                                   (-44, 10, 1.1), (-44, 30, 1.3), (30, 14, 1.0), (44, 36, 1.2),
                                   (-12, 36, 1.0), (46, -10, 1.0), (30, 2, 1.1), (-8, -18, 0.9),
                                   (-26, -17, 1.0), (-16, -28, 1.1), (4, -28, 1.2), (12, -18, 0.9),
                                   (-22, 13, 1.1), (-12, 16, 0.9), (32, -2, 0.9)]):
        items.append(tree(scene, x, z, s))
    items.append(switcher(scene, "Flowers", "ChargingStation", 3, [
        bush(scene, 28 + i * 1.5, 24, "ChargingStation", size=0.7) for i in range(3)]))
    items.append(switcher(scene, "ParkBenches", "RedStop", 3, [
        bench(scene, "RedStop", "Bench", (-5.5, 0.15, -16), 90),
        bench(scene, "RedStop", "Bench", (-5.5, 0.15, -22), 90)]))
    items.append(switcher(scene, "FootpathLamps", "BlueStop", 3, [
        lamp(scene, 1.0, -12 - i * 6, "BlueStop") for i in range(3)]))
    items.append(switcher(scene, "SidewalkLamps", "YellowStop", 3, [
        lamp(scene, -40 + i * 9, -9.9, "YellowStop") for i in range(4)]))
    items.append(switcher(scene, "ParkTrees", "Office", 5, [
        tree(scene, -10, -26, 1.1, "Office"), tree(scene, 14, -12, 1.0, "Office")]))
    fence = []
    for i in range(12):
        fence.append(built(scene, "Panel%d" % i, (-46.6, 0.7, 12 + i * 2.2), (0.1, 1.4, 2.1),
                           "FacilityDefaultWood", "OfficeChillRoom"))
    items.append(switcher(scene, "Fence", "OfficeChillRoom", 2, fence))
    # The depot's name sign at the entry, grown with the office; the banner comes when all
    # three stops have been upgraded.
    sign = switcher(scene, "DepotSign", "Office", 2, [
        built(scene, "Frame", (0, 2.4, 0), (6.4, 1.8, 0.3), "FacilityDefaultWall", "Office"),
        built(scene, "LegL", (-2.8, 0.8, 0), (0.3, 1.6, 0.3), "FacilityDefaultMetal", "Office"),
        built(scene, "LegR", (2.8, 0.8, 0), (0.3, 1.6, 0.3), "FacilityDefaultMetal", "Office"),
        word(scene, "Name", "DEPOT", (0, 2.4, -0.2), 1.1, "Dark"),
    ], pos=(-34, 0, -10.5))
    items.append(sign)
    banner = scene.obj("StopsBanner", (-34, 0, -10.5), active=False, children=[
        scene.box("Ribbon", (0, 3.55, -0.1), (6.8, 0.4, 0.1), "LineRedPaint"),
        scene.box("Ribbon", (0, 3.95, -0.1), (6.8, 0.4, 0.1), "LineBluePaint"),
        scene.box("Ribbon", (0, 4.35, -0.1), (6.8, 0.4, 0.1), "LineYellowPaint"),
    ])
    items.append(banner)
    items.append(scene.obj("Rules", children=[
        hide_rule(scene, "StopsBanner", banner, ["RedStop", "BlueStop", "YellowStop"],
                  "EnableWhenReachLevel")]))
    return scene.obj("Park", children=items)


# ----------------------------------------------------------------------------------------------
# Workers: two mechanics go round the garage's bays, tool chests and the office; a cleaner
# sweeps the stops' platforms and wipes their benches, hopping over the lanes between them; an
# office worker does the paperwork and takes breaks in the chill room and at the toilet once
# those are bought. They walk on walkways of their own besides the passengers' and can be
# picked up and dropped on the ground layer of their part of the depot.

# Physics layers of the ground a carried worker follows.
WALKWAY_LAYER = 8
PLATFORM_LAYER = 9
WORKER_TOP = 0.04  # garage floor and office yard, as the workers' walkways lie

# Walkable ground of the workers: (name, x0, z0, x1, z1, top). The garage front joins the
# north footpath, the bays and the office yard into one network with the passengers' paths.
WORKER_WALKWAYS = [("GarageFront", -17.0, 1.5, BAY_X["Yellow"] + 6.0, 5.2, WORKER_TOP),
                   ("OfficeYard", -43.5, 14.2, -17.0, 33.0, WORKER_TOP)]
for _c in COLOURS:
    _bx = BAY_X[_c]
    WORKER_WALKWAYS.append(("%sBayWest" % _c, _bx - 5.7, 5.0, _bx - 2.2, 28.6, WORKER_TOP))
    WORKER_WALKWAYS.append(("%sBayEast" % _c, _bx + 2.2, 5.0, _bx + 5.7, 28.6, WORKER_TOP))

# Footprints the workers walk round: (name, centre x, centre z, size x, size z). The office,
# its rooms and their building sites; the tool chests are obstacles of their own.
WORKER_OBSTACLES = [("OfficeLot", -34.0, 22.0, 13.2, 9.2), ("ChillRoomLot", -23.5, 22.0, 7.0, 6.0),
                    ("ToiletLot", -34.5, 29.5, 4.8, 3.8)]

OFFICE_DOOR = (-30.2, 16.7)

WORKER_MATERIALS = {
    "WorkerOverallsBlue": lit(0.2, 0.36, 0.62),
    "WorkerOverallsOrange": lit(0.95, 0.5, 0.12),
    "WorkerCleaner": lit(0.22, 0.62, 0.42),
    "WorkerShirt": lit(0.92, 0.93, 0.96),
    "WorkerShadow": {"shader": "Depot/LitTransparent",
                     "properties": {"_BaseColor": [0.05, 0.06, 0.08, 0.35]}},
    "WorkerMarker": unlit(0.3, 0.95, 0.45),
    "WorkerDetector": {"shader": "Depot/LitTransparent",
                       "properties": {"_BaseColor": [0.3, 0.95, 0.45, 0.25]}},
    "WorkerCursor": unlit(1.0, 0.85, 0.2),
    "WorkerJumpSparkle": {"shader": "Depot/Particle",
                          "properties": {"_BaseColor": [1.0, 0.95, 0.7, 1]}},
    "Sprite": {"shader": "Depot/Sprite", "properties": {"_BaseColor": [1, 1, 1, 1]}},
    "PropWood": lit(0.62, 0.42, 0.24),
    "PropRed": lit(0.85, 0.2, 0.16),
    "PropBlue": lit(0.25, 0.55, 0.9),
    "PropPaper": lit(0.97, 0.97, 0.95),
    "ChestRed": lit(0.78, 0.16, 0.14),
    "Board": lit(0.3, 0.5, 0.35),
}

# The workers' bodies, built like the passengers' (1.7 m, facing +Z, the head a piece of its
# own); each carries a little of its own on top: a cap, a hard hat, a bun.
WORKER_BODIES = {
    "WorkerMechanic": PEOPLE["PersonWide"] + [([-0.17, 1.64, -0.17], [0.17, 1.76, 0.17]),
                                              ([-0.17, 1.64, 0.12], [0.17, 1.67, 0.3])],
    "WorkerMechanicHat": PEOPLE["PersonWide"] + [([-0.2, 1.62, -0.2], [0.2, 1.8, 0.2]),
                                                 ([-0.24, 1.62, -0.24], [0.24, 1.65, 0.24])],
    "WorkerCleaner": PEOPLE["PersonCoat"] + [([-0.16, 1.65, -0.16], [0.16, 1.75, 0.16]),
                                             ([-0.16, 1.65, 0.1], [0.16, 1.68, 0.26])],
    "WorkerOffice": PEOPLE["PersonSlim"] + [([-0.08, 1.58, -0.24], [0.08, 1.74, -0.12])],
}

# The looks the workers' skins take by CharacterType; the first is the default look of every
# type without one of its own.
WORKER_LOOKS = [("engineer_process_01", "WorkerMechanic"),
                ("engineer_grinding_01", "WorkerMechanicHat"),
                ("maleworker_01", "WorkerCleaner"),
                ("femaleworker_01", "WorkerOffice")]

# Props by ItemViewTypes, the names the studio's games share: the depot's are a wrench at the
# bays, a spray bottle for the benches, a coffee flask in the chill room, a broom on the
# platforms and a clipboard for the paperwork. Boxes in the hand's frame.
WORKER_PROPS = {
    "Blacksmith": ("Wrench", [("Steel", [-0.025, -0.2, -0.025], [0.025, 0.15, 0.025]),
                              ("Steel", [-0.07, 0.1, -0.03], [0.07, 0.2, 0.03])]),
    "HealerMix": ("SprayBottle", [("PropBlue", [-0.05, -0.08, -0.05], [0.05, 0.12, 0.05]),
                                  ("PropPaper", [-0.02, 0.12, -0.02], [0.02, 0.18, 0.09])]),
    "HealerFlask": ("Flask", [("PropRed", [-0.05, -0.08, -0.05], [0.05, 0.1, 0.05]),
                              ("Dark", [-0.055, 0.1, -0.055], [0.055, 0.14, 0.055])]),
    "CookIdle": ("Broom", [("PropWood", [-0.02, -0.9, 0.05], [0.02, 0.3, 0.09]),
                           ("BrushBristle", [-0.2, -0.98, 0.0], [0.2, -0.86, 0.16])]),
    "Treasure": ("Clipboard", [("PropWood", [-0.12, -0.16, -0.01], [0.12, 0.16, 0.01]),
                               ("PropPaper", [-0.1, -0.13, 0.01], [0.1, 0.13, 0.02])]),
}

EMOTES = ["Angel", "Devil", "Sad", "SadCrying", "Mad", "Heat", "Fire", "Normal", "Happy",
          "SuperHappy"]


def emote_icon(emote):
    """Icons/emoji_super_happy for SuperHappy: the names tools/make_icons.py draws."""
    snake = "".join("_" + ch.lower() if ch.isupper() else ch for ch in emote).lstrip("_")
    return "Icons/emoji_" + snake


def worker_pose(figure=(0, 0, 0), tilt=(0, 0, 0), hand=(0.3, 0.95, 0.18), grip=(0, 0, 0)):
    """The four properties every worker clip sets, so that no state leaves another's pose."""
    return {"Visual/Figure": {"position": list(figure), "rotation": list(tilt)},
            "Visual/Figure/Hand": {"position": list(hand), "rotation": list(grip)}}


def worker_clip(frames, length):
    """A clip from poses at times: [(time, pose)], every property keyed at every time."""
    curves = []
    for path in ("Visual/Figure", "Visual/Figure/Hand"):
        for prop in ("position", "rotation"):
            curves.append({"path": path, "property": prop, "keys": [
                {"time": t, "value": pose[path][prop]} for t, pose in frames]})
    return {"length": length, "curves": curves}


REST = worker_pose()
WORKER_CLIPS = {
    "Stand": worker_clip([(0, REST)], 0.1),
    "Walk": worker_clip([(0, REST), (0.17, worker_pose(figure=(0, 0.06, 0), grip=(20, 0, 0))),
                         (0.34, REST), (0.51, worker_pose(figure=(0, 0.06, 0), grip=(-20, 0, 0))),
                         (0.68, REST)], 0.68),
    "Repair": worker_clip([(0, worker_pose(tilt=(18, 0, 0), hand=(0.25, 0.9, 0.35))),
                           (0.3, worker_pose(tilt=(20, 0, 0), hand=(0.25, 1.0, 0.35),
                                             grip=(-50, 0, 0))),
                           (0.6, worker_pose(tilt=(18, 0, 0), hand=(0.25, 0.9, 0.35)))], 0.6),
    "Sweep": worker_clip([(0, worker_pose(tilt=(8, 0, -5), hand=(0.25, 1.0, 0.3),
                                          grip=(25, -30, 0))),
                          (0.5, worker_pose(tilt=(8, 0, 5), hand=(0.1, 1.0, 0.35),
                                            grip=(25, 30, 0))),
                          (1.0, worker_pose(tilt=(8, 0, -5), hand=(0.25, 1.0, 0.3),
                                            grip=(25, -30, 0)))], 1.0),
    "Wipe": worker_clip([(0, worker_pose(tilt=(10, 0, 0), hand=(0.25, 0.8, 0.4))),
                         (0.25, worker_pose(tilt=(10, 0, 0), hand=(0.1, 0.85, 0.45))),
                         (0.5, worker_pose(tilt=(10, 0, 0), hand=(0.25, 0.9, 0.4))),
                         (0.75, worker_pose(tilt=(10, 0, 0), hand=(0.35, 0.85, 0.45))),
                         (1.0, worker_pose(tilt=(10, 0, 0), hand=(0.25, 0.8, 0.4)))], 1.0),
    "Write": worker_clip([(0, worker_pose(tilt=(6, 0, 0), hand=(0.18, 1.05, 0.3),
                                          grip=(-40, 0, 0))),
                          (0.8, worker_pose(tilt=(10, 0, 0), hand=(0.18, 1.05, 0.3),
                                            grip=(-40, 0, 0))),
                          (1.6, worker_pose(tilt=(6, 0, 0), hand=(0.18, 1.05, 0.3),
                                            grip=(-40, 0, 0)))], 1.6),
    "Reach": worker_clip([(0, worker_pose(tilt=(25, 0, 0), hand=(0.25, 0.85, 0.45))),
                          (0.8, worker_pose(tilt=(30, 0, 0), hand=(0.25, 0.8, 0.5))),
                          (1.6, worker_pose(tilt=(25, 0, 0), hand=(0.25, 0.85, 0.45)))], 1.6),
    "Sit": worker_clip([(0, worker_pose(figure=(0, -0.35, -0.1), hand=(0.25, 0.75, 0.25),
                                        grip=(-60, 0, 0)))], 0.1),
    "Dangle": worker_clip([(0, worker_pose(tilt=(0, 0, -12), hand=(0.35, 1.2, 0.1))),
                           (0.4, worker_pose(tilt=(0, 0, 12), hand=(0.35, 1.2, 0.1))),
                           (0.8, worker_pose(tilt=(0, 0, -12), hand=(0.35, 1.2, 0.1)))], 0.8),
    "Jump": worker_clip([(0, worker_pose(figure=(0, 0.1, 0), tilt=(-15, 0, 0),
                                         hand=(0.35, 1.3, 0.1)))], 0.1),
}
# The activity bools positions set, each shown by the clip of its name.
ACTIVITIES = ["Repair", "Sweep", "Wipe", "Write", "Reach", "Sit"]


def worker_animator():
    """States chosen from any state by conditions that never hold two at once: carried first,
    then jumping, walking, one activity, and standing when nothing else holds."""
    moving = 0.15
    calm = [{"parameter": "Drag", "mode": "false"}, {"parameter": "InJump", "mode": "false"}]
    still = calm + [{"parameter": "MoveSpeed", "mode": "less", "value": moving}]
    any_state = [
        {"to": "Dangle", "conditions": [{"parameter": "Drag"}], "duration": 0.1},
        {"to": "Jump", "conditions": [{"parameter": "Drag", "mode": "false"},
                                      {"parameter": "InJump"}], "duration": 0.05},
        {"to": "Walk", "conditions": calm + [
            {"parameter": "MoveSpeed", "mode": "greater", "value": moving}], "duration": 0.15},
    ]
    for activity in ACTIVITIES:
        any_state.append({"to": activity, "conditions": still + [{"parameter": activity}],
                          "duration": 0.2})
    any_state.append({"to": "Stand", "conditions": still + [
        {"parameter": a, "mode": "false"} for a in ACTIVITIES], "duration": 0.2})
    parameters = [{"name": "MoveSpeed", "type": "float"}, {"name": "Random", "type": "float"}]
    parameters += [{"name": n, "type": "bool"}
                   for n in ["Loaded", "Idle", "Drag", "InJump"] + ACTIVITIES]
    parameters += [{"name": "Jump", "type": "trigger"}, {"name": "JumpEnd", "type": "trigger"}]
    looping = ("Walk", "Repair", "Sweep", "Wipe", "Write", "Reach", "Dangle")
    return {"name": "Worker", "parameters": parameters, "clips": WORKER_CLIPS,
            "layers": [{"name": "Base", "defaultState": "Stand",
                        "states": [{"name": n, "clip": n, "loop": n in looping}
                                   for n in WORKER_CLIPS],
                        "anyState": any_state}]}


# The emote bubble pops up, holds for two seconds and shrinks away (to almost nothing: a scale
# of zero would leave the bubble's matrix without an inverse).
HIDDEN_SCALE = 0.001
H = [HIDDEN_SCALE] * 3
EMOTE_BUBBLE_ANIMATOR = {
    "name": "EmoteBubble",
    "parameters": [{"name": "Show", "type": "trigger"}],
    "clips": {
        "Hidden": {"curves": [{"path": "Icon", "property": "scale", "keys": [
            {"time": 0, "value": H}]}]},
        "Pop": {"curves": [{"path": "Icon", "property": "scale", "keys": [
            {"time": 0, "value": H}, {"time": 0.15, "value": [1.0, 1.0, 1.0]},
            {"time": 0.25, "value": [0.85, 0.85, 0.85]}, {"time": 2.2, "value": [0.85, 0.85, 0.85]},
            {"time": 2.4, "value": H}]}]},
    },
    "layers": [{"name": "Base", "defaultState": "Hidden", "states": [
        {"name": "Hidden", "clip": "Hidden"},
        {"name": "Pop", "clip": "Pop", "transitions": [{"to": "Hidden", "exitTime": 1}]}],
        "anyState": [{"to": "Pop", "conditions": [{"parameter": "Show"}],
                      "canTransitionToSelf": True}]}],
}

TOOL_CHEST_ANIMATOR = {
    "name": "ToolChest",
    "parameters": [{"name": "Open", "type": "bool"}],
    "clips": {
        "Closed": {"curves": [{"path": "Lid", "property": "rotation", "keys": [
            {"time": 0, "value": [0, 0, 0]}]}]},
        "Opening": {"curves": [{"path": "Lid", "property": "rotation", "keys": [
            {"time": 0, "value": [0, 0, 0]}, {"time": 0.4, "value": [0, 0, -110]}]}]},
        "Closing": {"curves": [{"path": "Lid", "property": "rotation", "keys": [
            {"time": 0, "value": [0, 0, -110]}, {"time": 0.3, "value": [0, 0, 0]}]}]},
    },
    "layers": [{"name": "Base", "defaultState": "Closed", "states": [
        {"name": "Closed", "clip": "Closed", "transitions": [
            {"to": "Opening", "conditions": [{"parameter": "Open"}]}]},
        {"name": "Opening", "clip": "Opening", "transitions": [
            {"to": "Closing", "conditions": [{"parameter": "Open", "mode": "false"}]}]},
        {"name": "Closing", "clip": "Closing", "transitions": [
            {"to": "Opening", "conditions": [{"parameter": "Open"}]},
            {"to": "Closed", "exitTime": 1}]},
    ]}],
}


def prop_template(name, boxes):
    scene = Scene()
    parts = [scene.obj("Part%d" % i, comps=[scene.renderer("Depot/Prop%s%d" % (name, i), m)])
             for i, (m, _, _) in enumerate(boxes)]
    return {"object": scene.obj(name, children=parts)}


def worker_assets():
    """The resource files of the workers: {relative path: JSON value}."""
    files = {}
    for name, material in WORKER_MATERIALS.items():
        files["Materials/%s.json" % name] = {"material": material}
    for name, boxes in WORKER_BODIES.items():
        files["Depot/%s.json" % name] = merged_mesh(boxes)
    for _, (name, boxes) in WORKER_PROPS.items():
        for i, (_, lo, hi) in enumerate(boxes):
            files["Depot/Prop%s%d.json" % (name, i)] = merged_mesh([(lo, hi)])
        files["Agents/Props/%s.json" % name] = prop_template(name, boxes)
    files["Agents/Workers.json"] = {"type": "ViewVariety", "fields": {"characterViews": [
        {"Type": t, "Area": "Default", "View": "Depot/" + mesh} for t, mesh in WORKER_LOOKS]}}
    files["Agents/Props.json"] = {"type": "ItemViewVariety", "fields": {"itemViews": [
        {"Type": t, "Items": ["Agents/Props/" + name]} for t, (name, _) in WORKER_PROPS.items()]}}
    files["Animators/Worker.json"] = worker_animator()
    files["Animators/EmoteBubble.json"] = EMOTE_BUBBLE_ANIMATOR
    files["Animators/ToolChest.json"] = TOOL_CHEST_ANIMATOR
    return files


def position(scene, name, x, z, yaw, wait, spread=0.0, top=WORKER_TOP, animation="",
             item="None", keep_item=False, emote="None", chance=0.0, finish=False):
    return scene.obj(name, (x, top, z), (0, yaw, 0), comps=[scene.comp(
        "AgentTaskPosition", waitTime=wait, waitTimeRange=spread, animation=animation,
        taskFinishPosition=finish, useItem=item, ignoreItemUse=keep_item, playEmoji=emote,
        emojiChance=chance)])


def task(scene, name, kind, positions, limit=0, item="None", keep_item=False, extra=()):
    """A task object with its positions as children (at the origin, so theirs are world
    coordinates)."""
    comp = scene.comp("AgentTask", type=kind, useItem=item, ignoreItemUse=keep_item,
                      taskPositions=[p["id"] for p in positions], pointsVisitLimit=limit)
    return scene.obj(name, comps=[comp] + list(extra), children=positions)


def task_list(scene, name, tasks, following=(), reserved="self"):
    """A list of tasks; reserved "self" makes it its own fallback, so it starts again."""
    o = scene.obj(name, children=tasks)
    fields = {"tasks": [t["components"][0]["id"] for t in tasks], "agentLimit": 0}
    comp = scene.comp("AgentTaskList", **fields)
    comp["fields"]["nextTaskLists"] = [f["components"][0]["id"] for f in following]
    comp["fields"]["reservedTaskList"] = comp["id"] if reserved == "self" else \
        reserved["components"][0]["id"]
    o["components"] = [comp]
    return o


def tool_chest(scene, name, x, z, trigger):
    lid = scene.obj("Lid", (0.3, 0.62, 0), children=[
        scene.box("Top", (-0.3, 0.04, 0), (0.62, 0.08, 0.92), "ChestRed")])
    chest = scene.obj(name, (x, 0.04, z), comps=[
        scene.comp("Animator", controller="Animators/ToolChest"),
        scene.comp("NavMeshObstacle", center=[0, 0.3, 0], size=[0.7, 0.6, 1.0])], children=[
        scene.box("Box", (0, 0.3, 0), (0.6, 0.6, 0.9), "ChestRed"),
        scene.box("Handle", (0.31, 0.45, 0), (0.04, 0.06, 0.3), "Steel"), lid])
    chest["components"].append(scene.comp("AnimTriggerHelper", triggerPos=trigger["id"],
                                           delay=0.3, animName="Open"))
    return chest


def mechanics_round(scene):
    """Checks at the bays' brushes and lifts with a wrench, a visit to a tool chest, and the
    job cards handed in at the office door, one mechanic at a time while the other waits near
    by."""
    checks, chests, chest_positions = [], [], []
    for c in COLOURS:
        bx = BAY_X[c]
        # On the bays' west sides, which the camera sees past the walls.
        checks.append(position(scene, c + "BrushCheck", bx - 3.3, BRUSH_Z - 1.0, 90, 4, 4,
                               animation="Repair", item="Blacksmith", emote="Heat", chance=12))
        checks.append(position(scene, c + "LiftCheck", bx - 3.5, LIFT_Z - 1.5, 90, 5, 4,
                               animation="Repair", item="Blacksmith"))
        spot = position(scene, c + "ToolChest", bx - 4.05, LIFT_Z + 3.2, 270, 2, 1,
                        animation="Reach")
        chest_positions.append(spot)
        chests.append(tool_chest(scene, c + "Chest", bx - 5.1, LIFT_Z + 3.2, spot))
    door_x, door_z = OFFICE_DOOR
    # Near the office each waits on a spot of its own for its turn at the door.
    waits = [position(scene, "OfficeWaitA", door_x + 2.6, door_z - 1.7, 300, 1.5, 1),
             position(scene, "OfficeWaitB", door_x + 4.0, door_z - 1.0, 290, 1.5, 1)]
    door = [position(scene, "OfficeDoor", door_x, door_z, 0, 3, 2, animation="Write",
                     item="Treasure", emote="Normal", chance=25, finish=True)]
    tasks = [task(scene, "BayChecks", "Parallel", checks, limit=2),
             task(scene, "ToolChests", "Parallel", chest_positions, limit=1),
             task(scene, "OfficeWait", "Parallel", waits, limit=1),
             task(scene, "JobCards", "Queue", door)]
    return task_list(scene, "MechanicRound", tasks), chests


def cleaner_round(scene):
    """Sweeping and bench wiping on each platform, yellow to red and back, with a hop over the
    lane to the next platform."""
    tasks = []
    edges = {}
    for c in COLOURS:
        px0, _, px1, pz1, top = platform_rect(c)
        edges[c] = (px0 + 0.55, px1 - 0.45, pz1 - 0.7, top)
        # All north of the platform's middle, where a tap on the stop lands: a worker in the
        # way takes the tap.
        spots = [position(scene, c + "PlatformSweep", px0 + 1.45, STOP_Z + 2.0, 180, 4, 3, top,
                          animation="Sweep", item="CookIdle"),
                 position(scene, c + "BenchWipe2", px0 + 1.55, STOP_Z + 0.4, 270, 2.5, 1.5, top,
                          animation="Wipe", item="HealerMix", emote="Happy", chance=10),
                 position(scene, c + "BenchWipe1", px0 + 1.55, STOP_Z + 3.6, 270, 2.5, 1.5, top,
                          animation="Wipe", item="HealerMix")]
        tasks.append(task(scene, "Sweep" + c, "Linear", spots, item="CookIdle"))

    def hop(a, b):
        west_a, east_a, z, top = edges[a]
        west_b, east_b, _, _ = edges[b]
        eastwards = STOP_X[b] > STOP_X[a]
        yaw = 90 if eastwards else 270
        start = position(scene, "%sTo%sTakeOff" % (a, b), east_a if eastwards else west_a, z,
                         yaw, 0.2, top=top, keep_item=True)
        land = position(scene, "%sTo%sLanding" % (a, b), west_b if eastwards else east_b, z, yaw,
                        0.4, top=top, keep_item=True)
        return task(scene, "Hop%sTo%s" % (a, b), "Jump", [start, land], item="CookIdle",
                    extra=[scene.comp("AgentDoJump", jumpPower=2.0, jumpTime=1.0)])

    ordered = [tasks[2], hop("Yellow", "Blue"), tasks[1], hop("Blue", "Red"), tasks[0],
               hop("Red", "Blue"), hop("Blue", "Yellow")]
    return task_list(scene, "CleanerRound", ordered)


def office_rounds(scene):
    """The office worker's paperwork and dispatching, and the breaks that come with the chill
    room and the toilet: their lists sit under switchers of those facilities, so they become
    available (and the sofa a place to sit) as the rooms are bought and grown."""
    door_x, door_z = OFFICE_DOOR
    board = scene.obj("NoticeBoard", (-21.0, WORKER_TOP, 17.5), children=[
        scene.box("Post", (0, 0.7, 0), (0.1, 1.4, 0.1), "Steel"),
        scene.box("Board", (0, 1.45, -0.05), (1.2, 0.8, 0.06), "Board"),
        scene.box("Note", (-0.25, 1.5, -0.09), (0.3, 0.35, 0.02), "PropPaper"),
        scene.box("Note", (0.25, 1.4, -0.09), (0.35, 0.3, 0.02), "PropPaper")])
    paperwork = task(scene, "Paperwork", "Parallel", [
        position(scene, "NoticeBoardSpot", -21.0, 16.6, 0, 4, 3, animation="Write",
                 item="Treasure"),
        position(scene, "OfficeDesk", door_x - 1.8, door_z, 0, 4, 3, animation="Write",
                 item="Treasure")], limit=2)
    dispatch = task(scene, "Dispatch", "Linear", [
        position(scene, "DispatchPoint", -15.0, 3.4, 160, 6, 4, animation="Write",
                 item="Treasure", emote="Happy", chance=10)])
    rest = task(scene, "Rest", "Parallel", [
        position(scene, "ChillRoomWindow", -22.4, 18.2, 0, 5, 3, item="HealerFlask",
                 emote="Happy", chance=40),
        switcher(scene, "SofaSeat", "OfficeChillRoom", 5, [
            position(scene, "Sofa", -24.7, 18.35, 180, 6, 3, animation="Sit",
                     item="HealerFlask", emote="SuperHappy", chance=30)])], limit=1)
    # The sofa's position sits under its own switcher; the task names the position itself.
    rest["components"][0]["fields"]["taskPositions"] = [
        rest["children"][0]["id"], rest["children"][1]["children"][0]["id"]]
    toilet = task(scene, "Toilet", "Queue", [
        position(scene, "ToiletWait", -30.2, 27.1, 270, 1, 1),
        position(scene, "ToiletDoor", -33.5, 27.1, 0, 4, 2, emote="Normal", chance=30,
                 finish=True)])
    office = task_list(scene, "OfficeRound", [paperwork, dispatch])
    chill = task_list(scene, "ChillBreak", [rest], reserved=office)
    loo = task_list(scene, "ToiletBreak", [toilet], reserved=office)
    chill["components"][0]["fields"]["nextTaskLists"] = [office["components"][0]["id"]]
    loo["components"][0]["fields"]["nextTaskLists"] = [office["components"][0]["id"]]
    office["components"][0]["fields"]["nextTaskLists"] = [
        office["components"][0]["id"], chill["components"][0]["id"], loo["components"][0]["id"]]
    return [office, switcher(scene, "ChillRoomBreaks", "OfficeChillRoom", 1, [chill]),
            switcher(scene, "ToiletBreaks", "OfficeToilet", 1, [loo]), board]


def worker(scene, name, look, material, start, start_list, layer, jump_particles=False):
    """A worker character: navigation, routine, skin, props, emote bubble and the pieces the
    drag shows (cursor, marker, detector) and hides (shadow)."""
    x, y, z = start
    body = scene.comp("SkinnedMeshRenderer", mesh="Depot/" + dict(WORKER_LOOKS)[look],
                      materials=[mat(material)])
    hand = scene.obj("Hand", (0.3, 0.95, 0.18))
    figure = scene.obj("Figure", children=[
        scene.obj("Body", comps=[body]),
        scene.box("Head", (0, 1.55, 0), (0.3, 0.32, 0.3), "Skin", mesh="Primitives/Sphere"),
        scene.box("Hair", (0, 1.63, -0.03), (0.31, 0.16, 0.3), "Hair", mesh="Primitives/Sphere"),
        hand])
    visual = scene.obj("Visual", children=[figure])
    shadow = scene.box("Shadow", (0, 0.02, 0), (0.8, 0.01, 0.8), "WorkerShadow",
                       mesh="Primitives/Cylinder")
    marker = scene.box("Marker", (0, 0.03, 0), (1.1, 0.01, 1.1), "WorkerMarker",
                       mesh="Primitives/Cylinder")
    marker["active"] = False
    detector = scene.box("Detector", (0, 0.025, 0), (2.6, 0.01, 2.6), "WorkerDetector",
                         mesh="Primitives/Cylinder")
    detector["active"] = False
    cursor = scene.obj("Cursor", (0, 3.3, 0), children=[
        scene.obj("Arrow", rot=(180, 0, 0), scale=(0.5, 0.7, 0.5),
                  comps=[scene.renderer("Primitives/Cone", "WorkerCursor")])])
    icon_renderer = scene.comp("SpriteRenderer", sprite=None, material=mat("Sprite"))
    # Shown by its animator; authored scales must not be zero.
    icon = scene.obj("Icon", scale=(HIDDEN_SCALE,) * 3, comps=[icon_renderer])
    bubble_animator = scene.comp("Animator", controller="Animators/EmoteBubble")
    bubble = scene.obj("Bubble", (0, 2.45, 0), comps=[bubble_animator,
                                                       scene.comp("CameraFacing_text")],
                       children=[icon])
    animator = scene.comp("Animator", controller="Animators/Worker")
    nav = scene.comp("NavMeshAgent", speed=2.4, acceleration=8, angularSpeed=540,
                     stoppingDistance=0.05, radius=0.28, height=1.7)
    children = [visual, shadow, marker, detector, cursor, bubble]
    particles = []
    if jump_particles:
        sparkle = scene.obj("JumpSparkle", (0, 0.3, 0), active=False, comps=[
            scene.comp("ParticleSystem", duration=1.0, looping=True, playOnAwake=False,
                       startLifetime=0.5, startSpeed=1.5, startSize=0.25,
                       startColor=[1.0, 0.95, 0.7, 1.0], endColor=[1.0, 0.8, 0.4, 0.0],
                       endSizeFactor=0.3, rateOverTime=40, shape=2, radius=0.3,
                       simulationSpace=1, maxParticles=60),
            scene.comp("ParticleRenderer", material=mat("WorkerJumpSparkle"))])
        children.append(sparkle)
        particles.append(sparkle["components"][0]["id"])
    view = scene.comp("AgentView", taskList=start_list["components"][0]["id"],
                      animator=animator["id"], jumpParticles=particles)
    root = scene.obj(name, (x, y, z), comps=[
        nav, animator,
        scene.comp("AgentSkin", viewVarieties="Agents/Workers", currentType=look,
                   meshRenderer=body["id"]),
        scene.comp("AgentItemView", itemViews=[], itemVariety="Agents/Props",
                   propHolder=hand["id"]),
        scene.comp("AgentEmojiView", emojiRoot=bubble_animator["id"],
                   spriteRenderer=icon_renderer["id"],
                   emojiViews=[{"Type": e, "View": emote_icon(e)} for e in EMOTES]),
        view], children=children)
    pick = scene.obj("Pick", comps=[
        # As thin as the figure, so that it takes no taps meant for what stands beside it.
        scene.comp("CapsuleCollider", center=[0, 0.9, 0], radius=0.3, height=1.9, direction="Y"),
        scene.comp("AgentDragAndDrop", dragTransform=visual["id"], height=1.2,
                   meshAgent=nav["id"], animator=animator["id"], layerMask=1 << layer,
                   cursorTransform=cursor["id"], shadowCharacter=shadow["id"],
                   markerCharacter=marker["id"], detectorArea=detector["id"],
                   agentView=view["id"])])
    root["children"].append(pick)
    return root


def free_rects(rect, holes):
    """The parts of a rectangle (x0, z0, x1, z1) outside the holes, as rectangles: the grid of
    every hole edge, with the free cells of each row merged."""
    x0, z0, x1, z1 = rect
    xs = sorted({x0, x1} | {v for h in holes for v in (h[0], h[2]) if x0 < v < x1})
    zs = sorted({z0, z1} | {v for h in holes for v in (h[1], h[3]) if z0 < v < z1})
    out = []
    for za, zb in zip(zs, zs[1:]):
        run = None
        for xa, xb in zip(xs, xs[1:]):
            cx, cz = (xa + xb) / 2, (za + zb) / 2
            free = not any(h[0] < cx < h[2] and h[1] < cz < h[3] for h in holes)
            if free:
                run = (run[0], za, xb, zb) if run else (xa, za, xb, zb)
            elif run:
                out.append(run)
                run = None
        if run:
            out.append(run)
    return out


def worker_ground(scene):
    """The workers' walkways and obstacles, and the ground a carried worker follows: thin boxes
    just under every walkway (layer WALKWAY_LAYER) and platform (PLATFORM_LAYER)."""
    items = []
    for name, x0, z0, x1, z1, top in WORKER_WALKWAYS:
        items.append(scene.obj(name + "Surface", ((x0 + x1) / 2, top, (z0 + z1) / 2), comps=[
            scene.comp("NavMeshSurface", center=[0, 0, 0], size=[r3(x1 - x0), r3(z1 - z0)])]))
    for name, x, z, sx, sz in WORKER_OBSTACLES:
        items.append(scene.obj(name, (x, 0, z), comps=[
            scene.comp("NavMeshObstacle", center=[0, 1.5, 0], size=[sx, 3.0, sz])]))

    def ground(name, x0, z0, x1, z1, top, layer):
        o = scene.obj(name + "Ground", ((x0 + x1) / 2, top - 0.06, (z0 + z1) / 2), comps=[
            collider(scene, (0, 0, 0), (abs(x1 - x0), 0.08, abs(z1 - z0)))])
        o["layer"] = layer
        return o

    # Not over the lots: a worker is carried only where it can be put down.
    holes = [(x - sx / 2, z - sz / 2, x + sx / 2, z + sz / 2) for _, x, z, sx, sz in WORKER_OBSTACLES]
    for name, x0, z0, x1, z1, top in WALKWAYS + WORKER_WALKWAYS:
        for i, (a0, b0, a1, b1) in enumerate(free_rects((x0, z0, x1, z1), holes)):
            items.append(ground("%s%d" % (name, i), a0, b0, a1, b1, top, WALKWAY_LAYER))
    for c in COLOURS:
        px0, pz0, px1, pz1, top = platform_rect(c)
        items.append(ground(c + "Platform", px0, pz0, px1, pz1, top, PLATFORM_LAYER))
    return scene.obj("Ground", children=items)


def workers(scene):
    """Everything of the workers: their ground, routines, scenery and the workers."""
    mechanics, chests = mechanics_round(scene)
    cleaning = cleaner_round(scene)
    office = office_rounds(scene)
    px0, _, _, _, top = platform_rect("Yellow")
    people = [
        worker(scene, "Mechanic1", "engineer_process_01", "WorkerOverallsBlue",
               (BAY_X["Red"] - 4.0, WORKER_TOP, 16.0), mechanics, WALKWAY_LAYER),
        worker(scene, "Mechanic2", "engineer_grinding_01", "WorkerOverallsOrange",
               (BAY_X["Blue"] + 4.0, WORKER_TOP, 18.0), mechanics, WALKWAY_LAYER),
        worker(scene, "Cleaner", "maleworker_01", "WorkerCleaner",
               (px0 + 1.6, top, STOP_Z - 1.0), cleaning, PLATFORM_LAYER, jump_particles=True),
        worker(scene, "OfficeWorker", "femaleworker_01", "WorkerShirt", (-24.0, WORKER_TOP, 16.0),
               office[0], WALKWAY_LAYER),
    ]
    return scene.obj("Workers", children=[
        worker_ground(scene), scene.obj("Routines", children=[mechanics, cleaning] + office),
        scene.obj("ToolChests", children=chests), scene.obj("Staff", children=people)])


# ----------------------------------------------------------------------------------------------
# Camera, light and UI.

CAMERA_PITCH, CAMERA_YAW, CAMERA_DISTANCE = 50.0, -45.0, 95.0
CAMERA_FOV = 54.0
# The player's zoom range (field of view): the opening view lies inside it, with room to zoom
# out a little further.
CAMERA_ZOOM_LIMITS = (9.0, 60.0)
CAMERA_TARGET = (4.0, 0, -17.0)


def camera_rig(scene):
    pitch, yaw = math.radians(CAMERA_PITCH), math.radians(CAMERA_YAW)
    fwd = (math.cos(pitch) * math.sin(yaw), -math.sin(pitch), math.cos(pitch) * math.cos(yaw))
    offset = tuple(-f * CAMERA_DISTANCE for f in fwd)
    camera = scene.comp("Camera", fieldOfView=CAMERA_FOV, nearClipPlane=1.0, farClipPlane=400,
                        backgroundColor=[0.62, 0.8, 0.95, 1])
    # The raycaster lets the player pick up what takes pointer events in the scene (workers).
    cam_obj = scene.obj("Main Camera", offset, (CAMERA_PITCH, CAMERA_YAW, 0),
                        comps=[camera, scene.comp("PhysicsRaycaster")], tag="MainCamera")
    camera_input = scene.comp("CameraInput")
    inputs = scene.obj("CameraInput", comps=[camera_input, scene.comp("ClickSender")])
    bounds_comp = scene.comp("CameraViewBounds", _boundsCenter=[2, 0, 1],
                             _boundsSize=[84, 1, 70], _planeAxis="XZ")
    bounds = scene.obj("CameraBounds", comps=[bounds_comp])
    rig = scene.obj("CameraRig", CAMERA_TARGET, comps=[
        scene.comp("PositionCameraController", CameraInput=camera_input["id"],
                   MainCamera=camera["id"], _cameraViewBounds=bounds_comp["id"], _moveSpeed=1.0,
                   _movementSmoothness=11.0),
        scene.comp("ZoomCameraController", CameraInput=camera_input["id"],
                   MainCamera=camera["id"], _zoomSpeed=20.0, _zoomOutMinMax=list(CAMERA_ZOOM_LIMITS),
                   _zoomSmoothness=11.0)], children=[cam_obj])
    return [inputs, bounds, rig]


def lighting(scene):
    return [
        scene.obj("Render Settings", comps=[scene.comp(
            "RenderSettings", fog=True, fogColor=[0.62, 0.8, 0.95, 1], fogStartDistance=140,
            fogEndDistance=260)]),
        scene.obj("Sun", (0, 30, 0), (52, -35, 0), comps=[scene.comp(
            "DirectionalLight", color=[1, 0.96, 0.88, 1], intensity=1.1,
            ambientColor=[0.62, 0.68, 0.78, 1])]),
    ]


def stretched(scene, *extra):
    return [scene.comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])] + \
        list(extra)


def popup_manager(scene, manager):
    """A popup layer: its windows above a dimming that closes them when tapped, and the whoosh
    each one opens with."""
    container = scene.obj("Windows", comps=stretched(scene))
    shading_comp = scene.comp("ShadingUI")
    shading = scene.obj("Shading", comps=stretched(
        scene, scene.comp("Image", color=[0, 0, 0, 0]), shading_comp))
    return scene.obj(manager, comps=stretched(
        scene, scene.comp("SafeArea"), scene.comp(
            manager, _container=container["id"], _shading=shading_comp["id"],
            _showSound="Sounds/Popup")),
        children=[container, shading])


def canvas(scene, burst):
    managers = [popup_manager(scene, manager)
                for manager in ("UpgradeFacilitiesPopupManager", "BuyBusPopupManager",
                                "WelcomeBackPopupManager")]
    # After the popups, so the money stays readable above a popup's dimming.
    managers.append(scene.obj("MoneyCounterManager", comps=stretched(
        scene, scene.comp("SafeArea"), scene.comp("MoneyCounterManager"))))
    # Last: the settings dim and hold everything, the money included.
    managers.append(popup_manager(scene, "SettingsPopupManager"))
    return scene.obj("Canvas", comps=[
        scene.comp("RectTransform"), scene.comp("Canvas", sortOrder=0),
        scene.comp("CanvasScaler", referenceResolution=[1280, 720], matchWidthOrHeight=0.5),
        scene.comp("UiEventSystemAdapter"), scene.comp("ButtonClickSound", sound="Sounds/Click")],
        children=[facility_effects(scene, burst)] + managers + [first_purchase_hint(scene)])


def purchase_burst(scene):
    """The burst of a purchase: one system in the world that the effects move to each facility
    bought; its particles stay where they were thrown."""
    return scene.obj("PurchaseBurst", (0, 0, 0), comps=[
        scene.comp("ParticleSystem", duration=1.0, looping=False, playOnAwake=False,
                   startLifetime=0.9, startSpeed=8.0, startSize=1.8,
                   startColor=[1.0, 0.9, 0.35, 1.0], endColor=[1.0, 0.6, 0.2, 0.0],
                   endSizeFactor=0.4, rateOverTime=0, shape=2, radius=1.0,
                   gravity=[0, -9, 0], simulationSpace=1, maxParticles=200),
        scene.comp("ParticleRenderer", material=mat("WorkerJumpSparkle"))])


def facility_effects(scene, burst):
    """Effects at facilities, under the windows: the purchase pop's burst and the coins that
    rise from facilities as they pay (copies of the inactive one)."""
    rect = scene.comp("RectTransform", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5],
                      pivot=[0.5, 0.5], sizeDelta=[30, 30])
    image = scene.comp("Image", sprite="Icons/coin", raycastTarget=False)
    coin = scene.obj("Coin", active=False, comps=[rect, image])
    particles = next(c for c in burst["components"] if c["type"] == "ParticleSystem")
    return scene.obj("FacilityEffects", comps=stretched(
        scene, scene.comp("FacilityEffectsView", burst=particles["id"], burstCount=60,
                          burstHeight=3.0, punchScale=1.25, punchSeconds=0.5, coin=image["id"],
                          coinRise=48.0, coinSeconds=0.9)), children=[coin])


def first_purchase_hint(scene):
    """A new game's hint: a hand whose fingertip (its pivot, the top of the picture) points at
    what to buy first. Above everything, and taps go through it."""
    rect = scene.comp("RectTransform", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5],
                      pivot=[0.5, 1.0], sizeDelta=[72, 72])
    hand = scene.obj("Hand", active=False, comps=[
        rect, scene.comp("Image", sprite="Icons/hand", raycastTarget=False)])
    return scene.obj("FirstPurchaseHint", comps=stretched(
        scene, scene.comp("FirstPurchaseHintView", hand=rect["id"], bobDistance=14.0,
                          bobsPerSecond=1.2)), children=[hand])


# ----------------------------------------------------------------------------------------------
# The scene.

def path_object(scene, name, track):
    anchors = [[r3(c) for c in a] for a in track.points3()]
    length = curve_length(anchors)
    curve = scene.comp("BezierCurve", anchors=anchors, isClosed=False)
    o = scene.obj(name, comps=[curve])
    o["components"].append(scene.comp("PathView", pathCurve=o["id"],
                                      pointsOnPath=points_on_path(name, length), isBusy=False))
    return o


def game_root(scene):
    """The game context's root and its installers: (root component, installer objects)."""
    my_installer = scene.comp("MyInstaller")
    windows_installer = scene.comp("WindowsInstaller")
    root = scene.comp("GameRoot", Installers=[my_installer["id"], windows_installer["id"]])
    return root, [scene.obj("MyInstaller", comps=[my_installer]),
                  scene.obj("WindowsInstaller", comps=[windows_installer])]


def build_scene(copies=1, context_per_copy=False):
    scene = Scene()
    tracks = build_tracks()

    root_comp, installers = game_root(scene)
    root = scene.obj("GameRoot", comps=[root_comp], children=installers)

    depot = build_depot(scene, tracks)

    # Roots start in file order: the window managers must be there before the game root's boot
    # opens the money counter.
    burst = purchase_burst(scene)
    objects = lighting(scene) + [render_features(scene)] + camera_rig(scene) + [
        canvas(scene, burst), root, scene.obj("SomeView", comps=[scene.comp("SomeView")]),
        scene.obj("Music", comps=[scene.comp("MusicPlayer", track="Sounds/DepotTheme",
                                             fadeTime=2.0)]), depot, burst]
    if copies > 1:
        objects += scaled_copies(scene, tracks, copies, context_per_copy)
    return {"name": "Game", "objects": objects}, tracks


# Copies for the scaled scenario sit in a grid, west and north of the first one so that the
# default view looks across them, with a strip of shared ground between neighbours.
COPY_MARGIN = 8.0
COPY_PITCH_X = SITE_X1 - SITE_X0 + COPY_MARGIN
COPY_PITCH_Z = SITE_Z1 - SITE_Z0 + COPY_MARGIN


def copy_grid(copies):
    columns = int(math.ceil(math.sqrt(copies)))
    rows = int(math.ceil(copies / columns))
    return columns, rows


def copy_offset(index, columns):
    """Where copy number index (0 is the normal depot) stands."""
    return (-(index % columns) * COPY_PITCH_X, 0.0, (index // columns) * COPY_PITCH_Z)


def scaled_copies(scene, tracks, copies, context_per_copy):
    """Depots 2..copies, each a fresh build with its own ids, and the ground between them.
    A bus places itself at the world point of its path as its local position, so each copy's
    Buses group stays at the world origin while the rest of the copy moves.

    The game's signals reach every listener in a context: in one context, each unload spawner
    takes the bus that arrived last, so the other copies' buses wait at the unload point for
    good. With context_per_copy each copy roots its own game context and runs on its own."""
    columns, rows = copy_grid(copies)
    out = []
    for index in range(1, copies):
        dx, _, dz = copy_offset(index, columns)
        depot = build_depot(scene, tracks)
        depot["name"] = "Depot%d" % (index + 1)
        depot["transform"] = {"position": [r3(dx), 0.0, r3(dz)]}
        if context_per_copy:
            root_comp, installers = game_root(scene)
            depot["components"].insert(0, root_comp)
            depot["children"] += installers
        world = depot["children"][0]
        group = next(o for o in world["children"] if o["name"] == "Buses")
        group["transform"] = {"position": [r3(-dx), 0.0, r3(-dz)]}
        for b in group["children"]:
            # Trace lines name a bus by its object, so each copy's buses get their own names.
            b["name"] = "%s#%d" % (b["name"], index + 1)
            x, y, z = b["transform"]["position"]
            b["transform"]["position"] = [r3(x + dx), y, r3(z + dz)]
        out.append(depot)
    west = copy_offset(columns - 1, columns)[0] + SITE_X0
    north = copy_offset((rows - 1) * columns, columns)[2] + SITE_Z1
    # Just under each depot's own grass, so it shows only in the strips between them.
    out.append(scene.obj("SharedGround", children=[
        ground_box(scene, "Grass", west, SITE_Z0, SITE_X1, north, -0.01, "Verge",
                   thickness=0.2)]))
    return out


def build_depot(scene, tracks):
    """One whole depot: its circuit, buses, queues, facilities and scenery."""
    circuit = scene.obj("Circuit")
    paths = {name: path_object(scene, name, track) for name, track in tracks.items()}
    circuit["children"] = list(paths.values())

    buses = [bus(scene, c, circuit["id"]) for c in COLOURS]
    # Parked in the lot beside the start path until the controller releases each one.
    for b, x in zip(buses, PARKED_X):
        b["transform"] = {"position": [x, BUS_Y, PARKED_Z]}
    garage_obj, refs = garage(scene)
    barrier_obj, barrier_hinge = barrier(scene)
    station, particle = charging_station(scene)

    fields = {name: p["id"] for name, p in paths.items()}
    fields["allBuses"] = [b["id"] for b in buses]
    fields.update(refs)
    fields["chargeParticle"] = particle["id"]
    fields["inBarrier"] = barrier_hinge["id"]
    # All buses park on the one place at the end of the exit, 20 s each: buses that enter the
    # circuit at least 25 s apart reach it one after the other instead of on top of each other.
    fields["toStartDelay"] = 25.0
    circuit["components"] = [scene.comp("PathControllerView", **fields)]

    world = scene.obj("World", children=[
        ground(scene), roads(scene, tracks), walkways(scene), parking(scene), park(scene),
        office(scene), garage_obj, station, barrier_obj,
        scene.obj("Stops", children=[stop(scene, c) for c in COLOURS]),
        unload_point(scene), circuit, scene.obj("Buses", children=buses), workers(scene),
        fountain(scene),
        scene.obj("Navigation", comps=[scene.comp(
            "NavMeshSettings", agentRadius=0.28, agentHeight=1.7, agentMaxClimb=0.3,
            agentMaxSlope=40)]),
    ])
    world["components"] = [scene.comp(
        "FacilityEnvMatControlView", defaultMaterial=mat("FacilityDefault"),
        whiteGlowMaterial=mat("FacilityWhiteGlow"),
        greenTransparentMaterial=mat("FacilityGreenTransparent"),
        whiteGlowColor=[1.0, 1.0, 1.0, 1.0], intensityChangeSpeed=1.2, intensityLimits=[1.0, 0.6],
        greenTransparentColor=[70, 230, 110, 150], alphaChangeSpeed=160.0,
        alphaLimits=[70.0, 110.0], outlineLayer="Selection")]
    parked = [parked_bus(scene, c, x) for c, x in zip(COLOURS, PARKED_X)]
    world["children"].append(scene.obj("ParkedBuses", children=parked))
    link_stop_queues(world)
    return scene.obj("Depot", comps=[scene.comp("FacilityEnvManagerView")], children=[world])


# ----------------------------------------------------------------------------------------------
# Checks and the preview.

def walk_objects(objects):
    for o in objects:
        yield o
        yield from walk_objects(o.get("children", []))


def find_path_views(doc):
    views = {}
    for o in walk_objects(doc["objects"]):
        curve = next((c for c in o["components"] if c["type"] == "BezierCurve"), None)
        view = next((c for c in o["components"] if c["type"] == "PathView"), None)
        if curve and view:
            views[o["name"]] = (curve["fields"]["anchors"], view["fields"]["pointsOnPath"])
    return views


def check(doc):
    problems = []
    seen = set()
    for o in walk_objects(doc["objects"]):
        for item in [o] + o["components"]:
            if item["id"] in seen:
                problems.append("id %d is used twice" % item["id"])
            seen.add(item["id"])
    views = find_path_views(doc)
    for colour in COLOURS:
        chain = circuit_chain(colour)
        for a, b in zip(chain, chain[1:]):
            end = views[a][0][-1]
            start = views[b][0][0]
            if math.dist(end, start) > 0.05:
                problems.append("%s ends at %s but %s starts at %s" % (a, end, b, start))
    for name, (anchors, points) in views.items():
        if any(math.dist(a, b) < 0.1 for a, b in zip(anchors, anchors[1:])):
            problems.append("%s has anchors closer than 0.1 m" % name)
            continue
        length = curve_length(anchors)
        if not points:
            problems.append("%s has no points" % name)
        for p in points:
            if not 0 <= p <= length + 1e-6:
                problems.append("%s: point %.2f outside 0..%.2f" % (name, p, length))
        if name in QUEUED_PATHS:
            if len(points) < 3:
                problems.append("%s holds %d buses, fewer than 3" % (name, len(points)))
            for p, q in zip(points, points[1:]):
                if p - q <= BUS_LENGTH:
                    problems.append("%s: places %.2f and %.2f closer than a bus" % (name, p, q))
    lift_end = views["toElevatorRedPath"][0][-1][1]
    if abs(lift_end - BUS_Y) > 0.01:
        problems.append("elevator paths end at height %.2f, not %.2f" % (lift_end, BUS_Y))
    for o in walk_objects(doc["objects"]):
        for c in o["components"]:
            if c["type"] == "FacilityView" and not any(
                    k["type"].endswith("Collider") for k in o["components"]):
                problems.append("FacilityView on %s has no collider" % o["name"])
    problems += check_camera_start(doc)
    return problems


def check_camera_start(doc):
    """The camera's authored field of view lies strictly inside the zoom limits, so that the
    first zoom step either way moves from the opening view."""
    components = {c["id"]: c for o in walk_objects(doc["objects"]) for c in o["components"]}
    problems = []
    for c in components.values():
        if c["type"] != "ZoomCameraController":
            continue
        low, high = c["fields"]["_zoomOutMinMax"]
        start = components[c["fields"]["MainCamera"]]["fields"]["fieldOfView"]
        if not low < start < high:
            problems.append("the camera starts at field of view %g, not inside its zoom limits "
                            "%g-%g" % (start, low, high))
    return problems


def facility_levels_preview(o, level):
    for c in o["components"]:
        f = c.get("fields", {})
        if c["type"] == "FacilityEnvSwitcherView":
            o["active"] = f["appearLevel"] <= level < f["disappearLevel"]


def preview(doc, tracks, markers, level, view):
    doc = json.loads(json.dumps(doc))
    if view:
        for o in doc["objects"]:
            if o["name"] == "CameraRig":
                o["transform"]["position"] = [view[0], 0, view[1]]
                camera = o["children"][0]["components"][0]
                camera["fields"]["fieldOfView"] = view[2]
    ids = {}
    for o in walk_objects(doc["objects"]):
        ids[o["id"]] = o
    hidden = set()
    for o in walk_objects(doc["objects"]):
        facility_levels_preview(o, level)
        for c in o["components"]:
            if c["type"] == "HideObjectView" and level > 0:
                rule = c["fields"]
                if rule["configuration"] == "JustHide":
                    hidden.add(rule["hideObject"])
    for i in hidden:
        ids[i]["active"] = False
    for o in walk_objects(doc["objects"]):
        o["components"] = [c for c in o["components"] if c["type"] in ENGINE_TYPES]
    doc["objects"] = [o for o in doc["objects"] if o["name"] not in ("GameRoot", "SomeView")]
    # Show the buses at the stops so that the preview has them in view.
    for o in walk_objects(doc["objects"]):
        for c in COLOURS:
            if o["name"] == c + "Bus":
                track = tracks["toStop%sPath" % c]
                (x, y, z), yaw = point_at(sample_curve(track.points3()), 1e9)
                o["transform"] = {"position": [r3(x), r3(y), r3(z)], "rotation": [0, r3(yaw), 0]}
    if markers:
        scene = Scene()
        scene.next_id = max(ids) + 1000
        posts = []
        for name, track in tracks.items():
            colour = PATH_COLOUR.get(name)
            material = "Crystal" + colour if colour else "White"
            samples = sample_curve(track.points3(), 32)
            total = sum(math.dist(samples[i], samples[i + 1]) for i in range(len(samples) - 1))
            d = 0.0
            while d <= total:
                (x, y, z), _ = point_at(samples, d)
                posts.append(scene.box("Dot", (x, y + 0.4, z), (0.25, 0.25, 0.25), material))
                d += 1.5
            for p in points_on_path(name, total):
                (x, y, z), _ = point_at(samples, p)
                posts.append(scene.box("Place", (x, y + 1.5, z), (0.5, 3.0, 0.5), material))
        doc["objects"].append(scene.obj("PathMarkers", children=posts))
    return doc


# ----------------------------------------------------------------------------------------------
# Output: readable JSON with short arrays on one line.

def dumps(value, indent=0):
    pad = " " * indent
    if isinstance(value, dict):
        flat = json.dumps(value, separators=(", ", ": "))
        if len(flat) + indent <= 100:
            return flat
        items = ['%s "%s": %s' % (pad, k, dumps(v, indent + 1).lstrip()) for k, v in value.items()]
        return pad + "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        flat = json.dumps(value, separators=(", ", ": "))
        if len(flat) + indent <= 100 or all(not isinstance(v, (dict, list)) for v in value):
            return pad + flat
        return pad + "[\n" + ",\n".join(dumps(v, indent + 1) for v in value) + "\n" + pad + "]"
    return pad + json.dumps(value)


def committed_outputs(doc):
    """Every file the generator writes, by its path under assets/, with its text."""
    outputs = {os.path.join("scenes", "Game.json"): dumps(doc) + "\n"}
    for rel, value in generated_assets().items():
        outputs[os.path.join("Resources", rel)] = dumps(value) + "\n"
    return outputs


def is_written(rel, text):
    try:
        with open(os.path.join(ASSETS, rel), encoding="utf-8") as f:
            return f.read() == text
    except OSError:
        return False


def write(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(dumps(value) + "\n")


def write_scaled(copies, out, assets_out, context_per_copy):
    """The scaled scene goes only where it is asked to; the committed assets stay untouched."""
    shipped = os.path.realpath(os.path.join(ASSETS, "scenes", "Game.json"))
    targets = []
    if out:
        targets.append(os.path.abspath(out))
    if assets_out:
        folder = os.path.abspath(assets_out)
        if os.path.realpath(folder) == os.path.realpath(ASSETS):
            print("make_depot: --assets-out must not be the shipped assets folder", file=sys.stderr)
            return 1
        targets.append(os.path.join(folder, "scenes", "Game.json"))
    for target in targets:
        if os.path.realpath(target) == shipped:
            print("make_depot: refusing to overwrite the shipped scene " + target, file=sys.stderr)
            return 1
    doc, _ = build_scene(copies, context_per_copy)
    problems = check(doc)
    for p in problems:
        print("make_depot: " + p, file=sys.stderr)
    if problems:
        return 1
    for target in targets:
        write(target, doc)
    if assets_out:
        folder = os.path.abspath(assets_out)
        # The application scene boots first and loads build index 1, the scaled depot.
        write(os.path.join(folder, "build.json"),
              {"scenes": ["scenes/App.json", "scenes/Game.json"]})
        shutil.copyfile(os.path.join(ASSETS, "scenes", "App.json"),
                        os.path.join(folder, "scenes", "App.json"))
        for name in ("Resources", "shaders"):
            link = os.path.join(folder, name)
            if os.path.islink(link):
                os.remove(link)
            elif os.path.exists(link):
                print("make_depot: %s exists and is not a link" % link, file=sys.stderr)
                return 1
            os.symlink(os.path.join(ASSETS, name), link)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true",
                        help="verify the circuit and that the committed files are up to date")
    parser.add_argument("--preview", metavar="FILE", help="write the engine-only variant")
    parser.add_argument("--markers", action="store_true", help="posts along the paths (preview)")
    parser.add_argument("--level", type=int, default=1, help="facility level shown (preview)")
    parser.add_argument("--view", metavar="X,Z,FOV",
                        help="camera target and field of view (preview)")
    parser.add_argument("--copies", type=int, default=1, metavar="N",
                        help="depots side by side (with --out or --assets-out)")
    parser.add_argument("--out", metavar="FILE", help="write the scene of --copies depots here")
    parser.add_argument("--assets-out", metavar="DIR",
                        help="write an assets folder that boots into the scene of --copies depots")
    parser.add_argument("--context-per-copy", action="store_true",
                        help="each copy roots its own game context (with --copies)")
    args = parser.parse_args()
    if args.copies < 1:
        parser.error("--copies must be at least 1")
    if (args.copies > 1 or args.context_per_copy) and not (args.out or args.assets_out):
        parser.error("--copies and --context-per-copy need --out FILE or --assets-out DIR")
    if (args.out or args.assets_out) and (args.check or args.preview):
        parser.error("--out and --assets-out do not combine with --check or --preview")

    if args.out or args.assets_out:
        return write_scaled(args.copies, args.out, args.assets_out, args.context_per_copy)

    doc, tracks = build_scene()
    problems = check(doc)
    for p in problems:
        print("make_depot: " + p, file=sys.stderr)
    if args.check:
        views = find_path_views(doc)
        for name, (anchors, points) in views.items():
            print("%-22s length %6.2f  points %s" % (name, curve_length(anchors), points))
        stale = [rel for rel, text in committed_outputs(doc).items() if not is_written(rel, text)]
        for rel in stale:
            print("make_depot: %s differs from what the generator writes; rerun it" % rel,
                  file=sys.stderr)
        return 1 if problems or stale else 0
    if problems:
        return 1
    if args.preview:
        view = [float(v) for v in args.view.split(",")] if args.view else None
        write(os.path.abspath(args.preview),
              preview(doc, tracks, args.markers, args.level, view))
        return 0
    write(os.path.join(ASSETS, "scenes", "Game.json"), doc)
    for rel, value in generated_assets().items():
        write(os.path.join(RESOURCES, rel), value)
    return 0


if __name__ == "__main__":
    sys.exit(main())
