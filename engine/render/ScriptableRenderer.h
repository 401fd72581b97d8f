#pragma once

#include <memory>
#include <vector>

#include "engine/render/RenderFeature.h"
#include "engine/render/RenderPass.h"

namespace engine::render {

// The ordered list of render features of the pipeline, and each camera frame's queue of the
// passes they enqueue, sorted stably by event. The features can be switched off as a whole
// (for slow machines): then no feature is asked for passes.
class ScriptableRenderer {
public:
    bool AreFeaturesEnabled() const { return _featuresEnabled; }
    void SetFeaturesEnabled(bool enabled) { _featuresEnabled = enabled; }

    // Adds a feature at the end of the list and creates it.
    RenderFeature& AddFeature(std::unique_ptr<RenderFeature> feature);
    // Removes a feature (by identity); false when it is not in the list.
    bool RemoveFeature(const RenderFeature& feature);
    const std::vector<std::unique_ptr<RenderFeature>>& Features() const { return _features; }

    // Called by features from AddRenderPasses; the pass is borrowed for this frame.
    void EnqueuePass(RenderPass& pass);

    // Asks every active feature for its passes for this camera and sorts them.
    void SetupPasses(const CameraData& cameraData);
    // The queue SetupPasses built, in execution order.
    const std::vector<RenderPass*>& Passes() const { return _passes; }

private:
    std::vector<std::unique_ptr<RenderFeature>> _features;
    std::vector<RenderPass*> _passes;
    bool _featuresEnabled = true;
};

}  // namespace engine::render
