/*
 * Builds the pass queue for one camera: SetupPasses empties it, lets each active feature call back
 * into EnqueuePass, then sorts by event. The queue holds bare pointers, so a pass has to stay
 * alive for as long as the queue is read.
 */
#include "engine/render/ScriptableRenderer.h"

#include <algorithm>
#include <utility>

#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderBackend.h"

namespace engine::render {

void ScriptableRenderContext::ExecuteCommandBuffer(const CommandBuffer& buffer) {
    _backend.Execute(buffer);
}

RenderFeature& ScriptableRenderer::AddFeature(std::unique_ptr<RenderFeature> feature) {
    // Taken before the move, which leaves feature null. The reference stays good as the list
    // grows, since only the owning pointers move.
    RenderFeature& added = *feature;
    _features.push_back(std::move(feature));
    added.Create();
    return added;
}

bool ScriptableRenderer::RemoveFeature(const RenderFeature& feature) {
    auto found = std::find_if(_features.begin(), _features.end(),
                              [&](const auto& owned) { return owned.get() == &feature; });
    if (found == _features.end()) {
        return false;
    }
    _features.erase(found);
    return true;
}

void ScriptableRenderer::EnqueuePass(RenderPass& pass) {
    _passes.push_back(&pass);
}

void ScriptableRenderer::SetupPasses(const CameraData& cameraData) {
    _passes.clear();
    // The queue is cleared before this test, so switching the features off also drops the passes
    // of the previous call.
    if (!_featuresEnabled) {
        return;
    }
    for (const auto& feature : _features) {
        if (feature->IsActive()) {
            feature->AddRenderPasses(*this, cameraData);
        }
    }
    // An insertion sort: stable like std::stable_sort, without the buffer that one takes from
    // the heap every frame, and quick for the handful of passes a frame has.
    for (size_t i = 1; i < _passes.size(); ++i) {
        // Strictly less, so equal events are not swapped: 300, 100, 300 becomes 100 followed by
        // both 300s in their enqueued order.
        for (size_t j = i; j > 0 && _passes[j]->GetRenderPassEvent() <
                                        _passes[j - 1]->GetRenderPassEvent();
             --j) {
            std::swap(_passes[j], _passes[j - 1]);
        }
    }
}

}  // namespace engine::render
