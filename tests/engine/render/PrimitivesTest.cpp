/*
 * Checks the generated shapes and the index rules of a mesh. One table of shapes goes through
 * shared checks of counts, bounds and winding. A second test ties each texture coordinate to its
 * vertex position. The last one uses the version number to tell an accepted index change from a
 * refused one.
 */
#include <gtest/gtest.h>

#include "engine/render/Primitives.h"

namespace engine::render {
namespace {

using math::Vector3;

TEST(PrimitivesTest, TrianglesFaceAlongTheirNormalsAndFitTheirBounds) {
    struct Case {
        const char* name;
        Mesh mesh;
        Vector3 extents;
        size_t triangles;
    };
    // Extents are half sizes: Box({2, 4, 6}) reaches 1, 2 and 3 from its centre. The cylinder's 32
    // triangles are two per segment around the side and one per segment on each of the two caps.
    const Case cases[] = {
        {"box", Primitives::Box({2, 4, 6}), {1, 2, 3}, 12},
        {"plane", Primitives::Plane(10, 4), {5, 0, 2}, 2},
        // Each pole ring loses one triangle per segment.
        {"sphere", Primitives::Sphere(1.0f, 8, 4), {1, 1, 1}, 2 * 8 * 4 - 2 * 8},
        {"cylinder", Primitives::Cylinder(0.5f, 2.0f, 8), {0.5f, 1, 0.5f}, 8 * 2 + 8 * 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh& mesh = c.mesh;
        // Fatal, because the loop below looks up normals with the same indices as positions.
        ASSERT_EQ(mesh.Normals().size(), mesh.Positions().size());
        ASSERT_EQ(mesh.SubMeshCount(), 1u);
        EXPECT_EQ(mesh.SubMeshes()[0].indexCount, mesh.Indices().size());
        EXPECT_EQ(mesh.Indices().size(), c.triangles * 3);
        EXPECT_NEAR(glm::length(mesh.GetBounds().extents - c.extents), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(mesh.GetBounds().center), 0.0f, 1e-4f);
        const auto& p = mesh.Positions();
        const auto& n = mesh.Normals();
        const auto& index = mesh.Indices();
        for (size_t i = 0; i < index.size(); i += 3) {
            // The cross product takes its direction from the winding order, so a triangle with two
            // indices swapped points against its vertex normals and fails.
            const Vector3 face =
                glm::cross(p[index[i + 1]] - p[index[i]], p[index[i + 2]] - p[index[i]]);
            const Vector3 normal = n[index[i]] + n[index[i + 1]] + n[index[i + 2]];
            ASSERT_GT(glm::dot(face, normal), 0.0f) << "triangle " << i / 3;
            // Outward: away from the centre of a convex shape.
            const Vector3 middle = (p[index[i]] + p[index[i + 1]] + p[index[i + 2]]) / 3.0f;
            // The plane runs through the origin, so there the product is 0 and not above it.
            if (std::string(c.name) != "plane") {
                ASSERT_GT(glm::dot(normal, middle), 0.0f) << "triangle " << i / 3;
            }
        }
    }
}

TEST(PrimitivesTest, PlanesAndQuadsCarryTextureCoordinatesAcrossThem) {
    for (const Mesh& mesh : {Primitives::Plane(4, 2), Primitives::Quad(4, 2)}) {
        ASSERT_EQ(mesh.UVs().size(), mesh.Positions().size()) << mesh.GetName();
        for (size_t i = 0; i < mesh.UVs().size(); ++i) {
            const math::Vector3& at = mesh.Positions()[i];
            const float across = mesh.GetName() == "Plane" ? at.z : at.y;
            // With a width of 4, x = -2 gives 0 and x = 2 gives 1.
            EXPECT_EQ(mesh.UVs()[i], math::Vector2(at.x / 4 + 0.5f, across / 2 + 0.5f));
        }
    }
}

TEST(MeshTest, RefusesIndicesPastTheVerticesAndKeepsWhatItHad) {
    Mesh mesh = Primitives::Plane();
    const uint32_t version = mesh.Version();
    EXPECT_FALSE(mesh.SetIndices({0, 1, 9}));
    // The second range starts at index 3 and wants three more, but only three indices are given.
    EXPECT_FALSE(mesh.SetIndices({0, 1, 2}, {{0, 3}, {3, 3}}));
    EXPECT_EQ(mesh.Indices().size(), 6u);
    EXPECT_EQ(mesh.Version(), version);
    EXPECT_TRUE(mesh.SetIndices({0, 1, 2}));
    EXPECT_GT(mesh.Version(), version);
}

}  // namespace
}  // namespace engine::render
