/*
 * Resolves a definition's icon and its reporting name through the resource system, with a fallback
 * at each step: the image keeps its current sprite, and the name falls back to FacilityName.
 */
#include "game/facilities/FacilityPresentation.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture2D.h"

namespace game::facilities {

void FacilityPresentation::ApplyMainImage(engine::ui::Image& image,
                                          const FacilityScriptable& definition) {
    if (definition.MainImage.empty()) {
        return;
    }
    auto* resources = image.GetRuntime().GetSystem<engine::core::Resources>();
    // A runtime without resources or without a texture loader is accepted silently; only a picture
    // that fails to load is logged.
    if (resources == nullptr || !resources->HasLoader<engine::render::Texture2D>()) {
        return;
    }
    auto sprite = resources->Load<engine::render::Texture2D>(definition.MainImage);
    if (sprite == nullptr) {
        engine::core::Log::Warning("Facility " + definition.FacilityName + ": no picture at " +
                                   definition.MainImage);
        return;
    }
    image.SetSprite(std::move(sprite));
}

std::string FacilityPresentation::Name(const engine::core::Resources* resources,
                                       const FacilityScriptable& definition) {
    if (resources != nullptr) {
        // An empty path means the resources do not know this definition object.
        if (std::string path = resources->PathOf(&definition); !path.empty()) {
            return path;
        }
    }
    return definition.FacilityName;
}

}  // namespace game::facilities
