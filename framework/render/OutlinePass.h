#pragma once

#include <vector>

#include "engine/render/RenderPass.h"
#include "framework/render/OutlineRenderObject.h"

namespace framework::render {

class ZorvOutlineFeature;

// The outline feature's step of each camera frame: gathers the layers' render objects and has
// an OutlineRenderer record them into a pooled "Outline" buffer. With nothing to draw it takes
// no buffer and no targets.
class OutlinePass : public engine::render::RenderPass {
public:
    explicit OutlinePass(ZorvOutlineFeature& feature) : _zorvOutlineFeature(feature) {}

    void Execute(engine::render::ScriptableRenderContext& context,
                 const engine::render::CameraData& cameraData) override;

private:
    ZorvOutlineFeature& _zorvOutlineFeature;
    // Reused every frame.
    std::vector<OutlineRenderObject> _renderObjects;
};

}  // namespace framework::render
