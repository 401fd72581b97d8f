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
    Invalidate();
}

void BezierCurve::SetPoints(std::vector<Vector3> points) {
    _points = std::move(points);
    Invalidate();
}

void BezierCurve::SetIsClosed(bool isClosed) {
    _isClosed = isClosed;
    Invalidate();
}

void BezierCurve::Rebuild() const {
    // Local layout first: an affine map of the control points maps the curve itself, so the
    // world curve is the local one carried over by the object's matrix.
    if (!_localBuilt) {
        _local = _points.empty() ? BezierPath::FromAnchors(_anchors, _isClosed)
                                 : BezierPath(_points, _isClosed);
        _localBuilt = true;
    }
    if (!_local.IsValid()) {
        if (!_warned) {
            core::Log::Warning("BezierCurve on '" + GetGameObject().GetName() +
                               "' makes no curve: it needs two anchors or a full point layout");
            _warned = true;
        }
        _path = VertexPath();
        return;
    }
    // Copying into a path of as many points reuses its storage.
    _world = _local;
    _world.Transform(GetTransform().GetLocalToWorldMatrix());
    _path.Assign(_world);
    _warned = false;
}

}  // namespace engine::path
