/*
 * Pushes authored settings into the live features of the render system's renderer when the
 * component wakes, telling the kinds of feature apart by dynamic_cast. Outline and foam layers are
 * merged by name into the lists the features already hold, while the time-of-day settings are
 * overwritten as a whole.
 */
#include "framework/render/RenderFeatureSettings.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "framework/render/TimeOfDayFeature.h"
#include "framework/render/ZorvFoamOutlineFeature.h"
#include "framework/render/ZorvOutlineFeature.h"

namespace framework::render {

namespace {

template <class Layer>
void ConfigureLayers(std::vector<Layer>& layers, const std::vector<Layer>& authored) {
    for (const Layer& layer : authored) {
        // The search runs over the growing list, so a second authored layer with the same name
        // reconfigures the first instead of adding another. Layers the scene does not name stay
        // untouched.
        if (Layer* existing = Layer::FindLayer(layers, layer.Name)) {
            existing->Configure(layer);
        } else {
            layers.push_back(layer);
        }
    }
}

}  // namespace

void RenderFeatureSettings::Awake() {
    auto* system = GetRuntime().GetSystem<engine::render::RenderSystem>();
    if (system == nullptr) {
        return;
    }
    for (const auto& feature : system->GetRenderer().Features()) {
        if (auto* outline = dynamic_cast<ZorvOutlineFeature*>(feature.get())) {
            outline->SetRenderPassEvent(outlineRenderPassEvent);
            ConfigureLayers(outline->Layers(), outlineLayers);
        } else if (auto* foam = dynamic_cast<ZorvFoamOutlineFeature*>(feature.get())) {
            foam->SetRenderPassEvent(foamOutlineRenderPassEvent);
            ConfigureLayers(foam->Layers(), foamOutlineLayers);
        } else if (auto* timeOfDay = dynamic_cast<TimeOfDayFeature*>(feature.get())) {
            timeOfDay->SetRenderPassEvent(timeOfDayRenderPassEvent);
            timeOfDay->Settings() = timeOfDaySettings;
        }
    }
}

}  // namespace framework::render
