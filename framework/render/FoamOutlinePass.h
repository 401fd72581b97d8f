#pragma once

#include <vector>

#include "engine/render/RenderPass.h"
#include "framework/render/FoamOutlineRenderObject.h"

namespace framework::render {

class ZorvFoamOutlineFeature;

// The foam outline feature's step of each camera frame: gathers the layers' render objects and
// has a FoamOutlineRenderer record them into a pooled "Foam Outline" buffer. With nothing to
// draw it takes no buffer and no targets.
class FoamOutlinePass : public engine::render::RenderPass {
public:
    explicit FoamOutlinePass(ZorvFoamOutlineFeature& feature) : _zorvFoamOutlineFeature(feature) {}

    void Execute(engine::render::ScriptableRenderContext& context,
                 const engine::render::CameraData& cameraData) override;

private:
    ZorvFoamOutlineFeature& _zorvFoamOutlineFeature;
    // Reused every frame.
    std::vector<FoamOutlineRenderObject> _renderObjects;
};

}  // namespace framework::render
