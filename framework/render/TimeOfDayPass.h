#pragma once

#include "engine/render/RenderPass.h"

namespace framework::render {

class TimeOfDayFeature;

// The time-of-day feature's step of each camera frame: has a TimeOfDayRenderer record the masks,
// the blur and the blend into a pooled "Time Of Day" buffer. Below an intensity of 0.001, or
// with no shadow or light to draw, it takes no buffer and no targets.
class TimeOfDayPass : public engine::render::RenderPass {
public:
    explicit TimeOfDayPass(TimeOfDayFeature& feature) : _feature(feature) {}

    void Execute(engine::render::ScriptableRenderContext& context,
                 const engine::render::CameraData& cameraData) override;

private:
    TimeOfDayFeature& _feature;
};

}  // namespace framework::render
