/*
 * Flattens a Bezier path into vertices with matching tangents, normals and running distances, then
 * answers queries by distance or by nearest point. Assign walks the segments and feeds AddVertex,
 * after which ComputeNormals runs over the finished tangents. Queries go through Locate, which
 * turns a distance into an edge and a fraction, and then blend the values at the two ends of that
 * edge. The arrays stay equal in length and hold at least one vertex, which the one-vertex
 * branches of the samplers rely on.
 */
#include "engine/path/VertexPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::path {

using math::Quaternion;
using math::Vector3;

namespace {

constexpr float Epsilon = 1e-6f;
const Vector3 WorldUp(0.0f, 1.0f, 0.0f);
const Vector3 WorldForward(0.0f, 0.0f, 1.0f);

// Unit tangent of a segment; where the derivative vanishes (a control on its anchor) the
// direction towards the nearby curve stands in, and the fallback after that.
Vector3 TangentAt(const std::array<Vector3, 4>& p, float t, const Vector3& fallback) {
    const Vector3 derivative = BezierPath::CubicDerivative(p, t);
    if (glm::length(derivative) > Epsilon) {
        return glm::normalize(derivative);
    }
    // The window is clamped to the segment, so at t = 0 or t = 1 the chord looks to one side only.
    const float before = std::max(0.0f, t - 1e-3f);
    const float after = std::min(1.0f, t + 1e-3f);
    const Vector3 chord =
        BezierPath::EvaluateCubic(p, after) - BezierPath::EvaluateCubic(p, before);
    if (glm::length(chord) > Epsilon) {
        return glm::normalize(chord);
    }
    return fallback;
}

// The part of v perpendicular to the unit axis, normalised; empty when v lies along it.
Vector3 Perpendicular(const Vector3& v, const Vector3& axis) {
    // Taking away the share of v along the axis leaves the perpendicular rest. The result has
    // length one or zero, which is why callers test it against 0.5.
    const Vector3 rest = v - axis * glm::dot(v, axis);
    const float length = glm::length(rest);
    return length > 1e-4f ? rest / length : Vector3(0.0f);
}

}  // namespace

VertexPath::VertexPath() {
    AddVertex(Vector3(0.0f), WorldForward);
    ComputeNormals();
}

VertexPath::VertexPath(const BezierPath& path, float maxAngleErrorDegrees, float minVertexSpacing) {
    Assign(path, maxAngleErrorDegrees, minVertexSpacing);
}

void VertexPath::Assign(const BezierPath& path, float maxAngleErrorDegrees,
                        float minVertexSpacing) {
    // Clearing keeps the capacity. AddVertex measures from the last stored vertex, so the old ones
    // must be gone before the first call.
    _vertices.clear();
    _tangents.clear();
    _distances.clear();
    _length = 0.0f;
    _isClosed = path.IsClosed();
    if (!path.IsValid()) {
        // An unusable path still leaves one vertex, because the samplers read element 0 when there
        // is no edge.
        AddVertex(path.Points().empty() ? Vector3(0.0f) : path.Points().front(), WorldForward);
        ComputeNormals();
        return;
    }
    // Comparing cosines avoids an acos per step: a dot product at or above this value means a turn
    // no larger than the limit.
    const float cosMaxAngle = std::cos(std::max(maxAngleErrorDegrees, 1e-3f) * math::Deg2Rad);
    const float spacing = std::max(minVertexSpacing, 0.0f);
    for (int s = 0; s < path.NumSegments(); ++s) {
        const std::array<Vector3, 4> p = path.GetPointsInSegment(s);
        const Vector3 fallback = _tangents.empty() ? WorldForward : _tangents.back();
        // Only the first segment adds its start; later ones begin at the anchor the previous one
        // ended on.
        if (s == 0) {
            AddVertex(p[0], TangentAt(p, 0.0f, fallback));
        }
        // Fine steps along the segment; a vertex goes where the tangent has turned enough.
        const float netLength =
            glm::length(p[1] - p[0]) + glm::length(p[2] - p[1]) + glm::length(p[3] - p[2]);
        const float step = std::max(spacing * 0.5f, 1e-3f);
        // Steps are about half the spacing. A control net of length 1 with spacing 0.01 gives
        // about 200 steps, while one of length 0.05 would give 10 and is raised to 16.
        const int steps = std::clamp(static_cast<int>(std::ceil(netLength / step)), 16, 20000);
        Vector3 lastTangent = _tangents.back();
        for (int i = 1; i < steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            const Vector3 tangent = TangentAt(p, t, lastTangent);
            if (glm::dot(tangent, lastTangent) >= cosMaxAngle) {
                continue;
            }
            const Vector3 point = BezierPath::EvaluateCubic(p, t);
            // Skipping leaves lastTangent alone, so the turn keeps adding up and a later step can
            // still place the vertex.
            if (glm::length(point - _vertices.back()) < spacing) {
                continue;
            }
            AddVertex(point, tangent);
            lastTangent = tangent;
        }
        // The end anchor goes in whatever its angle or spacing, so this last edge may be shorter
        // than the minimum spacing.
        AddVertex(p[3], TangentAt(p, 1.0f, lastTangent));
    }
    ComputeNormals();
}

// Appends to the three arrays together so that their indices match. The first vertex gets distance
// 0, and each later one adds the straight edge from its predecessor.
void VertexPath::AddVertex(const Vector3& point, const Vector3& tangent) {
    if (!_vertices.empty()) {
        const float edge = glm::length(point - _vertices.back());
        // Dropping near-duplicates keeps every edge longer than zero, which the divisions by
        // squared edge length elsewhere depend on.
        if (edge < Epsilon) {
            // A repeated point (a zero-length segment) adds nothing but may turn the tangent.
            _tangents.back() = tangent;
            return;
        }
        _length += edge;
    }
    _vertices.push_back(point);
    _tangents.push_back(tangent);
    _distances.push_back(_length);
}

void VertexPath::ComputeNormals() {
    // Rotation-minimising frames by double reflection: the normal turns only as much as the
    // tangent makes it, so it never flips.
    const size_t count = _vertices.size();
    _normals.assign(count, WorldUp);
    Vector3 normal = Perpendicular(WorldUp, _tangents[0]);
    // World up has no perpendicular part on a vertical start: tangent (0, 1, 0) gives zero here,
    // and the normal becomes (0, 0, -1) instead.
    if (glm::length(normal) < 0.5f) {
        normal = Perpendicular(-WorldForward, _tangents[0]);
    }
    _normals[0] = normal;
    for (size_t i = 1; i < count; ++i) {
        const Vector3 v1 = _vertices[i] - _vertices[i - 1];
        const float c1 = glm::dot(v1, v1);
        // The first reflection is across the plane halfway along the edge. For an edge (0, 0, 2),
        // the normal (0, 1, 0) stays and the tangent (0, 0, 1) becomes (0, 0, -1); the second
        // reflection then maps that tangent onto the next vertex's own.
        const Vector3 reflectedNormal = normal - (2.0f / c1) * glm::dot(v1, normal) * v1;
        const Vector3 reflectedTangent =
            _tangents[i - 1] - (2.0f / c1) * glm::dot(v1, _tangents[i - 1]) * v1;
        const Vector3 v2 = _tangents[i] - reflectedTangent;
        const float c2 = glm::dot(v2, v2);
        Vector3 next = reflectedNormal;
        // When the reflected tangent already matches, there is no second mirror plane and the
        // division would be by almost zero.
        if (c2 > Epsilon * Epsilon) {
            next = reflectedNormal - (2.0f / c2) * glm::dot(v2, reflectedNormal) * v2;
        }
        // Removes rounding drift; if nothing perpendicular remains, the previous normal is carried
        // on.
        next = Perpendicular(next, _tangents[i]);
        normal = glm::length(next) < 0.5f ? normal : next;
        _normals[i] = normal;
    }
    if (!_isClosed || count < 2 || _length <= 0.0f) {
        return;
    }
    // A loop must end with the normal it started with: spread the twist along the loop.
    const Vector3& endTangent = _tangents[count - 1];
    // Signed angle about the end tangent from the last normal to the first. With tangent (0, 0,
    // 1), last normal (1, 0, 0) and first (0, 1, 0) it is 90 degrees, so a vertex halfway round
    // turns by 45.
    const float twist =
        std::atan2(glm::dot(glm::cross(_normals[count - 1], _normals[0]), endTangent),
                   glm::dot(_normals[count - 1], _normals[0]));
    for (size_t i = 1; i < count; ++i) {
        const float angle = twist * _distances[i] / _length;
        _normals[i] = glm::normalize(glm::angleAxis(angle, _tangents[i]) * _normals[i]);
    }
}

float VertexPath::WrapDistance(float distance, EndOfPathInstruction end) const {
    if (_length <= 0.0f) {
        return 0.0f;
    }
    switch (end) {
        case EndOfPathInstruction::Loop: {
            // fmod keeps the sign of its input: on a length of 10, -3 stays -3 and becomes 7. A
            // distance of exactly 10 becomes 0.
            const float wrapped = std::fmod(distance, _length);
            return wrapped < 0.0f ? wrapped + _length : wrapped;
        }
        case EndOfPathInstruction::Reverse: {
            // One round trip is twice the length. On a length of 10, 13 is on the way back and
            // gives 7, while -3 becomes 17 and gives 3.
            float wrapped = std::fmod(distance, 2.0f * _length);
            if (wrapped < 0.0f) {
                wrapped += 2.0f * _length;
            }
            return wrapped > _length ? 2.0f * _length - wrapped : wrapped;
        }
        case EndOfPathInstruction::Stop:
            break;
    }
    return std::clamp(distance, 0.0f, _length);
}

VertexPath::Place VertexPath::Locate(float distance, EndOfPathInstruction end) const {
    if (_vertices.size() < 2) {
        return {};
    }
    const float d = WrapDistance(distance, end);
    // Finds the first vertex beyond d and steps back one, capped so that a next vertex exists.
    // With distances 0, 2, 5, d = 3 gives index 1 and fraction 1/3, and d = 5 gives index 1 and
    // fraction 1.
    const auto after = std::upper_bound(_distances.begin(), _distances.end(), d);
    const size_t index =
        std::min(static_cast<size_t>(std::max<std::ptrdiff_t>(after - _distances.begin() - 1, 0)),
                 _vertices.size() - 2);
    const float edge = _distances[index + 1] - _distances[index];
    return {index, math::Clamp01((d - _distances[index]) / edge)};
}

Vector3 VertexPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    const Place place = Locate(distance, end);
    if (_vertices.size() < 2) {
        return _vertices[0];
    }
    return glm::mix(_vertices[place.index], _vertices[place.index + 1], place.fraction);
}

Vector3 VertexPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
    const Place place = Locate(distance, end);
    if (_vertices.size() < 2) {
        return _tangents[0];
    }
    const Vector3 direction =
        glm::mix(_tangents[place.index], _tangents[place.index + 1], place.fraction);
    const float length = glm::length(direction);
    // Opposite tangents cancel out halfway between them; the earlier vertex's tangent then stands
    // in.
    return length > Epsilon ? direction / length : _tangents[place.index];
}

Vector3 VertexPath::GetNormalAtDistance(float distance, EndOfPathInstruction end) const {
    const Place place = Locate(distance, end);
    if (_vertices.size() < 2) {
        return _normals[0];
    }
    const Vector3 normal =
        glm::mix(_normals[place.index], _normals[place.index + 1], place.fraction);
    // A blend of two normals need not be perpendicular to the blended direction, so it is squared
    // up against the direction at the same distance.
    const Vector3 upright = Perpendicular(normal, GetDirectionAtDistance(distance, end));
    return glm::length(upright) > 0.5f ? upright : _normals[place.index];
}

Quaternion VertexPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
    return math::LookRotation(GetDirectionAtDistance(distance, end),
                              GetNormalAtDistance(distance, end));
}

float VertexPath::GetClosestDistanceAlongPath(const Vector3& point) const {
    float best = std::numeric_limits<float>::max();
    float bestDistance = 0.0f;
    for (size_t i = 0; i + 1 < _vertices.size(); ++i) {
        const Vector3 edge = _vertices[i + 1] - _vertices[i];
        // Projects the point onto the edge's line and clamps to the edge, so a point past an end
        // measures to that end.
        const float t = math::Clamp01(glm::dot(point - _vertices[i], edge) / glm::dot(edge, edge));
        const Vector3 offset = point - (_vertices[i] + edge * t);
        const float squared = glm::dot(offset, offset);
        // The strict comparison keeps the earliest edge on a tie. A path of one vertex skips the
        // loop and returns 0.
        if (squared < best) {
            best = squared;
            bestDistance = glm::mix(_distances[i], _distances[i + 1], t);
        }
    }
    return bestDistance;
}

Vector3 VertexPath::GetClosestPointOnPath(const Vector3& point) const {
    // Stop matters here: Loop would turn a distance equal to the full length into 0 and return the
    // start of an open path.
    return GetPointAtDistance(GetClosestDistanceAlongPath(point), EndOfPathInstruction::Stop);
}

}  // namespace engine::path
