/*
 * Checks how a flat list of points is read as cubic segments, how those are evaluated, how
 * controls are derived from bare anchors, and how a path is filled from JSON. Points are ordered
 * anchor, control, control, anchor, and neighbouring segments share the anchor between them. A
 * closed path does not repeat its first anchor at the end, because the last segment runs back to
 * it.
 */
#include "engine/path/BezierPath.h"

#include <gtest/gtest.h>

#include "engine/serial/FieldReader.h"

namespace engine::path {
namespace {

using math::Vector3;

TEST(BezierPathTest, PointCountsGiveSegmentsOnlyWhenTheyFitTheLayout) {
    struct Case {
        int points;
        bool closed;
        int segments;
        int anchors;
    };
    // An open path of n segments needs 3n + 1 points, so 4 gives 1 and 7 gives 2; a closed one
    // needs 3n, so 6 gives 2 and 9 gives 3. Three closed points would make a lone segment, which
    // is not accepted. Counts that do not fit report no segments and no anchors.
    const Case cases[] = {{0, false, 0, 0}, {3, false, 0, 0}, {4, false, 1, 2},
                          {5, false, 0, 0}, {7, false, 2, 3}, {3, true, 0, 0},
                          {6, true, 2, 2},  {7, true, 0, 0},  {9, true, 3, 3}};
    for (const Case& c : cases) {
        const BezierPath path(std::vector<Vector3>(static_cast<size_t>(c.points)), c.closed);
        EXPECT_EQ(path.IsValid(), c.segments > 0) << c.points << (c.closed ? " closed" : "");
        EXPECT_EQ(path.NumSegments(), c.segments) << c.points << (c.closed ? " closed" : "");
        EXPECT_EQ(path.NumAnchors(), c.anchors) << c.points << (c.closed ? " closed" : "");
    }
}

TEST(BezierPathTest, SegmentsRunThroughTheirAnchorsAndClosedOnesWrap) {
    const BezierPath path({{0, 0, 0}, {1, 0, 0}, {2, 0, 1}, {3, 0, 3}, {4, 0, 5}, {5, 0, 1}}, true);
    const Vector3 a = path.Evaluate(0, 0.0f);
    const Vector3 b = path.Evaluate(0, 1.0f);
    EXPECT_EQ(a, Vector3(0, 0, 0));
    EXPECT_EQ(b, Vector3(3, 0, 3));
    EXPECT_EQ(path.Evaluate(1, 1.0f), Vector3(0, 0, 0));  // the last segment returns to the start
    // The derivative at an end points at the neighbouring control, three times its offset.
    EXPECT_EQ(path.Derivative(0, 0.0f), Vector3(3, 0, 0));
    // Segment 1 is (3, 0, 3), (4, 0, 5), (5, 0, 1), (0, 0, 0), so the derivative at its end is 3 *
    // ((0, 0, 0) - (5, 0, 1)).
    EXPECT_EQ(path.Derivative(1, 1.0f), Vector3(-15, 0, -3));
}

TEST(BezierPathTest, FromAnchorsPassesThroughEveryAnchorSmoothly) {
    const std::vector<Vector3> anchors = {{0, 0, 0}, {0, 0, 6}, {6, 0, 6}, {6, 0, 12}};
    const BezierPath path = BezierPath::FromAnchors(anchors, false);
    ASSERT_EQ(path.NumSegments(), 3);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(path.Evaluate(s, 0.0f), anchors[static_cast<size_t>(s)]);
        EXPECT_EQ(path.Evaluate(s, 1.0f), anchors[static_cast<size_t>(s) + 1]);
    }
    // Where two segments meet they share one direction.
    for (int s = 0; s < 2; ++s) {
        // The two derivatives may differ in length, so they are normalized and only their
        // directions have to agree.
        const Vector3 out = glm::normalize(path.Derivative(s, 1.0f));
        const Vector3 in = glm::normalize(path.Derivative(s + 1, 0.0f));
        EXPECT_NEAR(glm::dot(out, in), 1.0f, 1e-5f);
    }
    // Closing four anchors adds a segment from (6, 0, 12) back to (0, 0, 0), which makes the seam
    // between segments 3 and 0 one more joint to check.
    const BezierPath loop = BezierPath::FromAnchors(anchors, true);
    EXPECT_EQ(loop.NumSegments(), 4);
    EXPECT_NEAR(glm::dot(glm::normalize(loop.Derivative(3, 1.0f)),
                         glm::normalize(loop.Derivative(0, 0.0f))),
                1.0f, 1e-5f);
}

TEST(BezierPathTest, FieldsReadFromAuthoredData) {
    const auto json = serial::FieldReader::Json::parse(
        R"({"points": [[0, 0, 0], [0, 0, 1], [1, 0, 2], [2, 0, 2]], "isClosed": false})");
    const serial::FieldReader::Context context{"test.json", "path",  nullptr,
                                               nullptr,     nullptr, nullptr};
    serial::FieldReader reader(json, context);
    BezierPath path;
    path.VisitFields(reader);
    EXPECT_FALSE(path.IsClosed());
    ASSERT_EQ(path.NumSegments(), 1);
    EXPECT_EQ(path.Evaluate(0, 1.0f), Vector3(2, 0, 2));
}

}  // namespace
}  // namespace engine::path
