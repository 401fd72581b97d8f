#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/path/BezierPath.h"

namespace engine::path {

// What sampling does with a distance beyond either end of a path.
enum class EndOfPathInstruction {
    Loop,     // wraps around to the start
    Reverse,  // runs back and forth between the ends
    Stop,     // clamps to the nearest end
};

// A Bezier path flattened into vertices, sampled by distance along it.
//
// A vertex is placed where the tangent has turned by the maximum angle error since the last one
// (but no closer than the minimum spacing), and at every anchor. Each vertex keeps its tangent,
// a normal carried along the path without twisting (it starts as the part of world up
// perpendicular to the path, so a level path keeps world up) and its distance from the start.
// A closed path repeats its first vertex at the end. Sampling does not allocate.
class VertexPath {
public:
    // An empty path: one vertex at the origin and no length.
    VertexPath();
    explicit VertexPath(const BezierPath& path, float maxAngleErrorDegrees = 0.3f,
                        float minVertexSpacing = 0.01f);
    // Flattens another path into this one, reusing its storage: a path rebuilt as its object
    // moves allocates nothing once it has held as many vertices.
    void Assign(const BezierPath& path, float maxAngleErrorDegrees = 0.3f,
                float minVertexSpacing = 0.01f);

    float Length() const { return _length; }
    bool IsClosed() const { return _isClosed; }
    int NumPoints() const { return static_cast<int>(_vertices.size()); }
    const math::Vector3& GetPoint(int index) const { return _vertices[static_cast<size_t>(index)]; }
    const math::Vector3& GetTangent(int index) const {
        return _tangents[static_cast<size_t>(index)];
    }
    const math::Vector3& GetNormal(int index) const { return _normals[static_cast<size_t>(index)]; }
    // Distance along the path from the start to the vertex.
    float GetCumulativeDistance(int index) const { return _distances[static_cast<size_t>(index)]; }

    math::Vector3 GetPointAtDistance(float distance,
                                     EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // Unit forward direction of the path there (a reversing sample still faces forward).
    math::Vector3 GetDirectionAtDistance(
        float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    math::Vector3 GetNormalAtDistance(float distance,
                                      EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // Turns +Z along the path's direction and +Y towards its normal.
    math::Quaternion GetRotationAtDistance(
        float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

    // Distance along the path of the point on it nearest to the given point.
    float GetClosestDistanceAlongPath(const math::Vector3& point) const;
    math::Vector3 GetClosestPointOnPath(const math::Vector3& point) const;

private:
    // Where a distance falls: the vertex before it and the fraction towards the next.
    struct Place {
        size_t index = 0;
        float fraction = 0.0f;
    };

    float WrapDistance(float distance, EndOfPathInstruction end) const;
    Place Locate(float distance, EndOfPathInstruction end) const;
    void AddVertex(const math::Vector3& point, const math::Vector3& tangent);
    void ComputeNormals();

    std::vector<math::Vector3> _vertices;
    std::vector<math::Vector3> _tangents;
    std::vector<math::Vector3> _normals;
    std::vector<float> _distances;
    float _length = 0.0f;
    bool _isClosed = false;
};

}  // namespace engine::path
