#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/path/VertexPath.h"

namespace engine::path {

// A curve authored on a scene object: a smooth path through `anchors`, or the full
// anchor/control layout of `points` when that is given, both in the object's local space. It
// answers the curve in world space as a VertexPath sampled by distance, rebuilt when the
// object's world pose or the authored data change.
class BezierCurve final : public core::Component {
public:
    // The world-space path; one vertex at the origin when the data make no curve.
    const VertexPath& Path() const;

    const std::vector<math::Vector3>& GetAnchors() const { return _anchors; }
    void SetAnchors(std::vector<math::Vector3> anchors);
    const std::vector<math::Vector3>& GetPoints() const { return _points; }
    // Anchor, control, control, anchor, ... (see BezierPath); used in place of the anchors.
    void SetPoints(std::vector<math::Vector3> points);
    bool IsClosed() const { return _isClosed; }
    void SetIsClosed(bool isClosed);

    // Visiting may change the data, so the path is rebuilt on its next use.
    template <class V>
    void VisitFields(V& v) {
        v("anchors", _anchors);
        v("points", _points);
        v("isClosed", _isClosed);
        Invalidate();
    }

private:
    // The authored layout changed: the local curve is made again on the next use.
    void Invalidate() {
        _built = false;
        _localBuilt = false;
    }
    void Rebuild() const;

    std::vector<math::Vector3> _anchors;
    std::vector<math::Vector3> _points;
    bool _isClosed = false;
    // The curve in local space, and in world space: a moving object only carries the one over
    // into the other, in storage both keep.
    mutable BezierPath _local;
    mutable BezierPath _world;
    mutable bool _localBuilt = false;
    mutable VertexPath _path;
    mutable bool _built = false;
    mutable bool _warned = false;
    mutable uint64_t _builtVersion = 0;
};

}  // namespace engine::path
