#pragma once

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace engine::render {

// Procedural meshes centred on the origin, with normals and one sub-mesh, for low-poly scenes.
// Flat faces get flat normals; round sides get smooth ones.
class Primitives {
public:
    static Mesh Box(const math::Vector3& size = math::Vector3(1.0f));
    // Lies in the XZ plane facing +Y.
    static Mesh Plane(float width = 10.0f, float depth = 10.0f);
    static Mesh Sphere(float radius = 0.5f, int segments = 16, int rings = 8);
    // Upright along Y, with caps.
    static Mesh Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 16);
};

}  // namespace engine::render
