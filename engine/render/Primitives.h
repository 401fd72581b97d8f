#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace engine::render {

// Procedural meshes centred on the origin, with normals and one sub-mesh, for low-poly scenes.
// Flat faces get flat normals; round sides get smooth ones. Planes and quads also carry texture
// coordinates from 0 to 1 across them (painted shapes are drawn on them).
class Primitives {
public:
    static Mesh Box(const math::Vector3& size = math::Vector3(1.0f));
    // Lies in the XZ plane facing +Y.
    static Mesh Plane(float width = 10.0f, float depth = 10.0f);
    static Mesh Sphere(float radius = 0.5f, int segments = 16, int rings = 8);
    // Upright along Y, with caps.
    static Mesh Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 16);
    // A box whose edges and corners are rounded with the radius (clamped to half the smallest
    // side), each round in the given number of steps.
    static Mesh RoundedBox(const math::Vector3& size = math::Vector3(1.0f), float radius = 0.1f,
                           int steps = 3);
    // Upright along Y: base at -height/2, apex at +height/2.
    static Mesh Cone(float radius = 0.5f, float height = 1.0f, int segments = 16);
    // Upright along Y; height includes the two hemispheres.
    static Mesh Capsule(float radius = 0.5f, float height = 2.0f, int segments = 16, int rings = 8);
    // In the XY plane facing -Z (towards a camera at the origin looking along +Z).
    static Mesh Quad(float width = 1.0f, float height = 1.0f);

    // A primitive by name ("Box", "RoundedBox", "Cone", ...) at its default size; nothing for
    // another name.
    static std::optional<Mesh> ByName(std::string_view name);
};

}  // namespace engine::render
