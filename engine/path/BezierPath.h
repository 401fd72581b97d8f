#pragma once

#include <array>
#include <vector>

#include "engine/math/Math.h"

namespace engine::path {

// A chain of cubic Bezier segments through authored anchors, open or closed.
//
// Points are laid out anchor, control, control, anchor, ...: an open path of n segments has
// 3n + 1 points; a closed one has 3n, its last segment running from the last anchor through
// the last two controls back to the first anchor.
class BezierPath {
public:
    BezierPath() = default;
    BezierPath(std::vector<math::Vector3> points, bool isClosed);

    // A smooth path through the anchors; each control lies a third of the way towards the
    // neighbouring anchors along the tangent the two neighbours give.
    static BezierPath FromAnchors(const std::vector<math::Vector3>& anchors, bool isClosed);

    bool IsClosed() const { return _isClosed; }
    // Carries every point by an affine map (such as an object's local-to-world matrix); the
    // curve it gives is the map of this one.
    void Transform(const math::Matrix4& matrix);
    // Whether the point count fits the layout and gives at least one segment.
    bool IsValid() const;

    const std::vector<math::Vector3>& Points() const { return _points; }
    int NumPoints() const { return static_cast<int>(_points.size()); }
    // Zero while the path is not valid.
    int NumSegments() const;
    int NumAnchors() const;

    // The four points of a segment in [0, NumSegments()): anchor, control, control, anchor.
    std::array<math::Vector3, 4> GetPointsInSegment(int segment) const;
    math::Vector3 Evaluate(int segment, float t) const;
    // First derivative with respect to t.
    math::Vector3 Derivative(int segment, float t) const;

    static math::Vector3 EvaluateCubic(const std::array<math::Vector3, 4>& p, float t);
    static math::Vector3 CubicDerivative(const std::array<math::Vector3, 4>& p, float t);

    template <class V>
    void VisitFields(V& v) {
        v("points", _points);
        v("isClosed", _isClosed);
    }

private:
    std::vector<math::Vector3> _points;
    bool _isClosed = false;
};

}  // namespace engine::path
