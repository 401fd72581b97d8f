#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/RenderPass.h"
#include "framework/render/FoamOutlineRenderObject.h"
#include "framework/render/OutlineRenderObject.h"
#include "framework/render/TimeOfDaySettings.h"

namespace framework::render {

// The set-up of the framework's render features as a scene authors it: the outline and foam
// outline layers (matched by name with the features' own, whose registered objects stay), the
// time-of-day settings, and the events the three passes run at. It is applied when the
// component wakes, whichever objects registered before it.
class RenderFeatureSettings : public engine::core::Behaviour {
public:
    template <class V>
    void VisitFields(V& v) {
        v("outlineRenderPassEvent", outlineRenderPassEvent);
        v("outlineLayers", outlineLayers);
        v("foamOutlineRenderPassEvent", foamOutlineRenderPassEvent);
        v("foamOutlineLayers", foamOutlineLayers);
        v("timeOfDayRenderPassEvent", timeOfDayRenderPassEvent);
        v("timeOfDaySettings", timeOfDaySettings);
    }

    engine::render::RenderPassEvent outlineRenderPassEvent =
        engine::render::RenderPassEvent::AfterRenderingSkybox;
    std::vector<OutlineLayer> outlineLayers;
    engine::render::RenderPassEvent foamOutlineRenderPassEvent =
        engine::render::RenderPassEvent::AfterRenderingSkybox;
    std::vector<FoamOutlineLayer> foamOutlineLayers;
    engine::render::RenderPassEvent timeOfDayRenderPassEvent =
        engine::render::RenderPassEvent::AfterRenderingTransparents;
    TimeOfDaySettings timeOfDaySettings;

protected:
    void Awake() override;
};

}  // namespace framework::render
