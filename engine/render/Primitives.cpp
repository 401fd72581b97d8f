/*
 * Generates the built-in shapes from a few dimensions. Each generator fills a local MeshBuilder
 * with positions and normals, joins them by index into triangles, and ends with Build, which moves
 * the arrays into a Mesh. Vertices must be added before the triangles that use them, because
 * Triangle reads their positions and normals to drop slivers and settle the winding. Where a shape
 * has a hard edge, the same position is added once per face, since a vertex holds a single normal.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine::render {

using math::Vector3;

namespace {

// Collects vertices and triangles; each triangle is wound so that it faces along its vertices'
// normals, which keeps every generator free of winding bookkeeping.
struct MeshBuilder {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<uint32_t> indices;

    // Positions and normals grow in step, so the returned index is valid for both. The normal may
    // have any length except zero, which cannot be normalized; Cone relies on this and passes
    // unscaled directions.
    uint32_t Vertex(const Vector3& position, const Vector3& normal) {
        positions.push_back(position);
        normals.push_back(glm::normalize(normal));
        return static_cast<uint32_t>(positions.size() - 1);
    }

    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const Vector3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        // The cross product's length is twice the triangle's area, so the squared test drops areas
        // below about 5e-7. This is an absolute limit: a right triangle with legs of 0.0005 is
        // dropped even in a mesh that is tiny throughout.
        if (glm::dot(face, face) < 1e-12f) {
            return;  // degenerate, as at a sphere's poles
        }
        // The summed normals stand for the outward side, and swapping two corners turns the face
        // around. On a Box's +X face u is +Y and v is +Z, so Quad's corner order gives a face
        // along -X and both triangles are swapped; on the -X face they stay as they are.
        if (glm::dot(face, normals[a] + normals[b] + normals[c]) < 0.0f) {
            std::swap(b, c);
        }
        indices.insert(indices.end(), {a, b, c});
    }

    // A flat rectangle centred at centre, spanned by the half-size vectors u and v.
    void Quad(const Vector3& center, const Vector3& u, const Vector3& v, const Vector3& normal) {
        // The corner order is a contract with Plane and Primitives::Quad, whose texture
        // coordinates are listed in the same order: (0, 0) at -u-v, (0, 1) at -u+v, (1, 1) at +u+v
        // and (1, 0) at +u-v.
        const uint32_t a = Vertex(center - u - v, normal);
        const uint32_t b = Vertex(center - u + v, normal);
        const uint32_t c = Vertex(center + u + v, normal);
        const uint32_t d = Vertex(center + u - v, normal);
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // Moves the arrays out, so it must be the last call on a builder.
    Mesh Build(std::string name) {
        Mesh mesh(std::move(name));
        mesh.SetVertices(std::move(positions), std::move(normals));
        mesh.SetIndices(std::move(indices));
        return mesh;
    }
};

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

}  // namespace

Mesh Primitives::Box(const Vector3& size) {
    MeshBuilder builder;
    const Vector3 half = size * 0.5f;
    const Vector3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        // The other two axes follow cyclically: for axis 1 (Y), u runs along Z and v along X.
        // Every face adds its own four vertices, 24 in all, which keeps the normals flat at the
        // edges.
        const Vector3 u = axes[(axis + 1) % 3] * half[(axis + 1) % 3];
        const Vector3 v = axes[(axis + 2) % 3] * half[(axis + 2) % 3];
        for (float sign : {1.0f, -1.0f}) {
            const Vector3 normal = axes[axis] * sign;
            builder.Quad(normal * half[axis], u, v, normal);
        }
    }
    return builder.Build("Box");
}

Mesh Primitives::Plane(float width, float depth) {
    MeshBuilder builder;
    builder.Quad(Vector3(0.0f), {width * 0.5f, 0, 0}, {0, 0, depth * 0.5f}, {0, 1, 0});
    Mesh plane = builder.Build("Plane");
    // The builder holds no texture coordinates, so they are set on the finished mesh, one per
    // vertex in the corner order of MeshBuilder::Quad. Here the first coordinate grows along +X
    // and the second along +Z.
    plane.SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    return plane;
}

Mesh Primitives::Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    // With a single ring both rows would be poles and every triangle degenerate; two rings put an
    // equator between them.
    rings = std::max(rings, 2);
    MeshBuilder builder;
    // Each row repeats its first vertex at the end, so the last segment needs no wrap-around in
    // the index arithmetic. The defaults of 16 segments and 8 rings give 9 rows of 17, or 153
    // vertices.
    const auto stride = static_cast<uint32_t>(segments + 1);
    for (int ring = 0; ring <= rings; ++ring) {
        const float theta = std::numbers::pi_v<float> * static_cast<float>(ring) / rings;
        for (int segment = 0; segment <= segments; ++segment) {
            const float phi = Tau * static_cast<float>(segment) / segments;
            const Vector3 direction(std::sin(theta) * std::cos(phi), std::cos(theta),
                                    std::sin(theta) * std::sin(phi));
            builder.Vertex(direction * radius, direction);
        }
    }
    for (uint32_t ring = 0; ring < static_cast<uint32_t>(rings); ++ring) {
        for (uint32_t segment = 0; segment < static_cast<uint32_t>(segments); ++segment) {
            const uint32_t a = ring * stride + segment;
            const uint32_t b = a + stride;
            // In the first and last row of cells one of the two triangles has two corners on the
            // pole, and Triangle discards it.
            builder.Triangle(a, b, b + 1);
            builder.Triangle(a, b + 1, a + 1);
        }
    }
    return builder.Build("Sphere");
}

Mesh Primitives::Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    MeshBuilder builder;
    const float half = height * 0.5f;
    for (int segment = 0; segment < segments; ++segment) {
        const float phi0 = Tau * static_cast<float>(segment) / segments;
        const float phi1 = Tau * static_cast<float>(segment + 1) / segments;
        const Vector3 n0(std::cos(phi0), 0, std::sin(phi0));
        const Vector3 n1(std::cos(phi1), 0, std::sin(phi1));
        // Neighbouring segments do not share vertices, but they repeat the same position and
        // normal along their common edge, so the side still shades smoothly.
        const uint32_t a = builder.Vertex(n0 * radius + Vector3(0, -half, 0), n0);
        const uint32_t b = builder.Vertex(n0 * radius + Vector3(0, half, 0), n0);
        const uint32_t c = builder.Vertex(n1 * radius + Vector3(0, half, 0), n1);
        const uint32_t d = builder.Vertex(n1 * radius + Vector3(0, -half, 0), n1);
        builder.Triangle(a, b, c);
        builder.Triangle(a, c, d);
    }
    for (float sign : {1.0f, -1.0f}) {
        const Vector3 normal(0, sign, 0);
        // The caps need rim vertices of their own, because their normals point along Y while those
        // of the side point outwards.
        const uint32_t center = builder.Vertex(normal * half, normal);
        for (int segment = 0; segment < segments; ++segment) {
            const float phi0 = Tau * static_cast<float>(segment) / segments;
            const float phi1 = Tau * static_cast<float>(segment + 1) / segments;
            const uint32_t a = builder.Vertex(
                Vector3(std::cos(phi0) * radius, sign * half, std::sin(phi0) * radius), normal);
            const uint32_t b = builder.Vertex(
                Vector3(std::cos(phi1) * radius, sign * half, std::sin(phi1) * radius), normal);
            builder.Triangle(center, a, b);
        }
    }
    return builder.Build("Cylinder");
}

Mesh Primitives::RoundedBox(const Vector3& size, float radius, int steps) {
    steps = std::max(steps, 1);
    const Vector3 half = size * 0.5f;
    // Keeps inner from going negative, which the clamp to -inner..inner below depends on. At the
    // largest radius inner is zero along the shortest side, and the flat cells there collapse and
    // are dropped by Triangle.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    const Vector3 inner = half - Vector3(radius);
    // Coordinates along an axis: the arc steps at each end, the flat middle between them.
    auto coordinates = [&](int axis) {
        // The values ascend from -half to +half, 2 * (steps + 1) of them. For side 1, radius 0.1
        // and 3 steps: -0.5, -0.487, -0.45, -0.4, then 0.4, 0.45, 0.487, 0.5.
        std::vector<float> values;
        for (int k = 0; k <= steps; ++k) {
            const float angle = 0.5f * std::numbers::pi_v<float> * static_cast<float>(k) / steps;
            values.push_back(-inner[axis] - radius * std::cos(angle));
        }
        for (int k = steps; k >= 0; --k) {
            const float angle = 0.5f * std::numbers::pi_v<float> * static_cast<float>(k) / steps;
            values.push_back(inner[axis] + radius * std::cos(angle));
        }
        return values;
    };
    MeshBuilder builder;
    for (int axis = 0; axis < 3; ++axis) {
        const int uAxis = (axis + 1) % 3;
        const int vAxis = (axis + 2) % 3;
        const std::vector<float> us = coordinates(uAxis);
        const std::vector<float> vs = coordinates(vAxis);
        for (float sign : {1.0f, -1.0f}) {
            const auto first = static_cast<uint32_t>(builder.positions.size());
            for (float v : vs) {
                for (float u : us) {
                    Vector3 point(0.0f);
                    point[axis] = sign * half[axis];
                    point[uAxis] = u;
                    point[vAxis] = v;
                    // The nearest point of the inner box is the centre of the rounding, and the
                    // vertex is put at the radius from it. With the default size, (0.5, 0.45, 0.4)
                    // on the +X face has core (0.4, 0.4, 0.4) and normal (0.894, 0.447, 0), so it
                    // lands at (0.489, 0.445, 0.4). Points where two faces meet come out the same
                    // from both, which closes the surface without a visible crease.
                    const Vector3 core = glm::clamp(point, -inner, inner);
                    const Vector3 out = point - core;
                    Vector3 normal(0.0f);
                    normal[axis] = sign;
                    // With radius zero the point lies on the inner box and there is no direction
                    // to normalize, so the face's own normal stays and the result is a sharp box.
                    if (glm::dot(out, out) > 1e-12f) {
                        normal = glm::normalize(out);
                    }
                    builder.Vertex(core + normal * radius, normal);
                }
            }
            const auto stride = static_cast<uint32_t>(us.size());
            for (uint32_t row = 0; row + 1 < vs.size(); ++row) {
                for (uint32_t column = 0; column + 1 < us.size(); ++column) {
                    // The offset first is needed because all six faces share one builder, each
                    // adding a grid of its own.
                    const uint32_t a = first + row * stride + column;
                    builder.Triangle(a, a + 1, a + stride + 1);
                    builder.Triangle(a, a + stride + 1, a + stride);
                }
            }
        }
    }
    return builder.Build("RoundedBox");
}

Mesh Primitives::Cone(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    MeshBuilder builder;
    const float half = height * 0.5f;
    auto rim = [&](int segment) {
        const float phi = Tau * static_cast<float>(segment) / segments;
        return Vector3(std::cos(phi), 0.0f, std::sin(phi));
    };
    for (int segment = 0; segment < segments; ++segment) {
        const Vector3 d0 = rim(segment);
        const Vector3 d1 = rim(segment + 1);
        // The side's normal leans up by the slope.
        auto normal = [&](const Vector3& d) { return Vector3(d.x * height, radius, d.z * height); };
        const uint32_t a = builder.Vertex(d0 * radius - Vector3(0, half, 0), normal(d0));
        const uint32_t b = builder.Vertex(d1 * radius - Vector3(0, half, 0), normal(d1));
        // The apex is repeated for each segment because no single normal suits all sides; this one
        // points halfway between the segment's two rim directions. At least three segments keep
        // their sum from cancelling to zero.
        const uint32_t apex =
            builder.Vertex(Vector3(0, half, 0), normal(rim(segment) + rim(segment + 1)));
        builder.Triangle(a, apex, b);
        const Vector3 down(0, -1, 0);
        const uint32_t center = builder.Vertex(Vector3(0, -half, 0), down);
        const uint32_t c = builder.Vertex(d0 * radius - Vector3(0, half, 0), down);
        const uint32_t d = builder.Vertex(d1 * radius - Vector3(0, half, 0), down);
        builder.Triangle(center, c, d);
    }
    return builder.Build("Cone");
}

Mesh Primitives::Capsule(float radius, float height, int segments, int rings) {
    segments = std::max(segments, 3);
    // An odd ring count rounds down: 7 rings give 3 per hemisphere.
    const int hemisphere = std::max(rings / 2, 1);
    // Half the length of the cylinder part, 0.5 at the defaults. If the height is less than twice
    // the radius it is zero, and the shape becomes a full sphere, taller than the height asked
    // for.
    const float straight = std::max(height * 0.5f - radius, 0.0f);
    MeshBuilder builder;
    const auto stride = static_cast<uint32_t>(segments + 1);
    // Rings from the top pole to the bottom one; the two equator rings are apart by the
    // straight part, which the band between them makes the cylinder.
    uint32_t ringCount = 0;
    for (int half = 0; half < 2; ++half) {
        const float offset = half == 0 ? straight : -straight;
        for (int ring = 0; ring <= hemisphere; ++ring) {
            // The first half sweeps from the top pole to the equator, the second from the equator
            // to the bottom pole. The equator is thus added twice, at +straight and -straight,
            // both times with horizontal normals, so the rounds run smoothly into the cylinder.
            const float theta = 0.5f * std::numbers::pi_v<float> *
                                (static_cast<float>(ring) / hemisphere + static_cast<float>(half));
            for (int segment = 0; segment <= segments; ++segment) {
                const float phi = Tau * static_cast<float>(segment) / segments;
                const Vector3 direction(std::sin(theta) * std::cos(phi), std::cos(theta),
                                        std::sin(theta) * std::sin(phi));
                builder.Vertex(direction * radius + Vector3(0, offset, 0), direction);
            }
            ++ringCount;
        }
    }
    // One loop joins all rings, the band between the two equators included. When straight is zero
    // that band has no height and Triangle drops it.
    for (uint32_t ring = 0; ring + 1 < ringCount; ++ring) {
        for (uint32_t segment = 0; segment < static_cast<uint32_t>(segments); ++segment) {
            const uint32_t a = ring * stride + segment;
            const uint32_t b = a + stride;
            builder.Triangle(a, b, b + 1);
            builder.Triangle(a, b + 1, a + 1);
        }
    }
    return builder.Build("Capsule");
}

Mesh Primitives::Quad(float width, float height) {
    MeshBuilder builder;
    builder.Quad(Vector3(0.0f), {width * 0.5f, 0, 0}, {0, height * 0.5f, 0}, {0, 0, -1});
    Mesh quad = builder.Build("Quad");
    quad.SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    return quad;
}

// The match is exact, including case. LoadMesh lists the same names in its error text, so a new
// primitive has to be added in both places.
std::optional<Mesh> Primitives::ByName(std::string_view name) {
    if (name == "Box") {
        return Box();
    }
    if (name == "RoundedBox") {
        return RoundedBox();
    }
    if (name == "Plane") {
        return Plane();
    }
    if (name == "Sphere") {
        return Sphere();
    }
    if (name == "Cylinder") {
        return Cylinder();
    }
    if (name == "Cone") {
        return Cone();
    }
    if (name == "Capsule") {
        return Capsule();
    }
    if (name == "Quad") {
        return Quad();
    }
    return std::nullopt;
}

}  // namespace engine::render
