/*
 * Turns anchors into cubic Bezier segments and evaluates them. FromAnchors computes the controls
 * and stores everything in one flat point list, in which segment s starts at index 3s and shares
 * its last point with the segment after it. The evaluators take a segment's four points out of
 * that list without checking the layout or the index, so callers must ask IsValid or NumSegments
 * first.
 */
#include "engine/path/BezierPath.h"

#include <algorithm>
#include <utility>

namespace engine::path {

using math::Vector3;

BezierPath::BezierPath(std::vector<Vector3> points, bool isClosed)
    : _points(std::move(points)), _isClosed(isClosed) {}

void BezierPath::Transform(const math::Matrix4& matrix) {
    for (Vector3& point : _points) {
        point = Vector3(matrix * math::Vector4(point, 1.0f));
    }
}

BezierPath BezierPath::FromAnchors(const std::vector<Vector3>& anchors, bool isClosed) {
    const int count = static_cast<int>(anchors.size());
    if (count < 2) {
        return BezierPath(anchors, isClosed);
    }
    const auto anchorAt = [&](int i) {
        if (isClosed) {
            // The second modulo brings negative indices into range: with 4 anchors, -1 % 4 is -1,
            // plus 4 is 3, the last anchor.
            return anchors[static_cast<size_t>((i % count + count) % count)];
        }
        return anchors[static_cast<size_t>(std::clamp(i, 0, count - 1))];
    };
    // Unit tangent through an anchor: the direction from its previous to its next neighbour.
    const auto tangentAt = [&](int i) {
        const Vector3 previous = anchorAt(i - 1);
        const Vector3 next = anchorAt(i + 1);
        const Vector3 direction = next - previous;
        const float length = glm::length(direction);
        // The neighbours coincide on, for one, a closed path of two anchors; a zero tangent leaves
        // the controls on the anchor instead of dividing by zero.
        if (length < 1e-6f) {
            return Vector3(0.0f);
        }
        return direction / length;
    };

    std::vector<Vector3> points;
    const int segments = isClosed ? count : count - 1;
    points.reserve(static_cast<size_t>(segments * 3 + 1));
    for (int s = 0; s < segments; ++s) {
        const Vector3 a = anchorAt(s);
        const Vector3 b = anchorAt(s + 1);
        const float third = glm::length(b - a) / 3.0f;
        Vector3 startTangent = tangentAt(s);
        Vector3 endTangent = tangentAt(s + 1);
        // The ends of an open path point at their neighbour.
        if (!isClosed && s == 0) {
            startTangent = glm::normalize(b - a);
        }
        if (!isClosed && s == segments - 1) {
            endTangent = glm::normalize(b - a);
        }
        points.push_back(a);
        points.push_back(a + startTangent * third);
        points.push_back(b - endTangent * third);
    }
    if (!isClosed) {
        // Each segment stored its start and controls but not its end, so the last anchor is added
        // here: 3 anchors give 2 * 3 + 1 = 7 points.
        points.push_back(anchors.back());
    }
    return BezierPath(std::move(points), isClosed);
}

bool BezierPath::IsValid() const {
    const size_t n = _points.size();
    if (_isClosed) {
        return n >= 6 && n % 3 == 0;
    }
    return n >= 4 && (n - 1) % 3 == 0;
}

int BezierPath::NumSegments() const {
    if (!IsValid()) {
        return 0;
    }
    // Integer division fits both layouts: 7 open points and 6 closed ones each give 2 segments.
    return NumPoints() / 3;
}

int BezierPath::NumAnchors() const {
    if (!IsValid()) {
        return 0;
    }
    return _isClosed ? NumPoints() / 3 : NumPoints() / 3 + 1;
}

std::array<Vector3, 4> BezierPath::GetPointsInSegment(int segment) const {
    const size_t n = _points.size();
    const size_t start = static_cast<size_t>(segment) * 3;
    // On a valid path this wraps only for the last segment of a closed one: of 6 points, segment 1
    // starts at 3 and ends at 6 % 6 = 0.
    return {_points[start], _points[start + 1], _points[start + 2], _points[(start + 3) % n]};
}

Vector3 BezierPath::Evaluate(int segment, float t) const {
    return EvaluateCubic(GetPointsInSegment(segment), t);
}

Vector3 BezierPath::Derivative(int segment, float t) const {
    return CubicDerivative(GetPointsInSegment(segment), t);
}

Vector3 BezierPath::EvaluateCubic(const std::array<Vector3, 4>& p, float t) {
    const float u = 1.0f - t;
    return u * u * u * p[0] + 3.0f * u * u * t * p[1] + 3.0f * u * t * t * p[2] + t * t * t * p[3];
}

Vector3 BezierPath::CubicDerivative(const std::array<Vector3, 4>& p, float t) {
    const float u = 1.0f - t;
    return 3.0f * u * u * (p[1] - p[0]) + 6.0f * u * t * (p[2] - p[1]) +
           3.0f * t * t * (p[3] - p[2]);
}

}  // namespace engine::path
