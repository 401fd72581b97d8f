#include "engine/path/BezierCurve.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine::path {

using math::Vector3;

const VertexPath& BezierCurve::Path() const {
    const uint64_t version = GetTransform().Version();
    if (!_built || version != _builtVersion) {
        Rebuild();
        _built = true;
        _builtVersion = version;
    }
    return _path;
}

void BezierCurve::SetAnchors(std::vector<Vector3> anchors) {
    _anchors = std::move(anchors);
    _built = false;
}

void BezierCurve::SetPoints(std::vector<Vector3> points) {
    _points = std::move(points);
    _built = false;
}

void BezierCurve::SetIsClosed(bool isClosed) {
    _isClosed = isClosed;
    _built = false;
}

void BezierCurve::Rebuild() const {
    // Local layout first: an affine map of the control points maps the curve itself, so the
    // world curve is the local one carried over by the object's matrix.
    BezierPath local = _points.empty() ? BezierPath::FromAnchors(_anchors, _isClosed)
                                       : BezierPath(_points, _isClosed);
    if (!local.IsValid()) {
        if (!_warned) {
            core::Log::Warning("BezierCurve on '" + GetGameObject().GetName() +
                               "' makes no curve: it needs two anchors or a full point layout");
            _warned = true;
        }
        _path = VertexPath();
        return;
    }
    const core::Transform& transform = GetTransform();
    std::vector<Vector3> world;
    world.reserve(local.Points().size());
    for (const Vector3& point : local.Points()) {
        world.push_back(transform.TransformPoint(point));
    }
    _path = VertexPath(BezierPath(std::move(world), _isClosed));
    _warned = false;
}

}  // namespace engine::path
