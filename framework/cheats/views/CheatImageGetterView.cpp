/*
 * Treats the method's answer as a resource path and shows either the loaded picture or an error
 * line, switching the two objects oppositely at each refresh.
 */
#include "framework/cheats/views/CheatImageGetterView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture2D.h"

namespace framework::cheats::views {

void CheatImageGetterView::Refresh() {
    const std::string path = _cheatReference->Execute().ToText();
    std::shared_ptr<const engine::render::Texture2D> picture;
    // With an empty path or no resource system the picture stays null, which leads to the error
    // line as a failed load does.
    if (auto* resources = GetRuntime().GetSystem<engine::core::Resources>();
        resources && !path.empty()) {
        picture = resources->Load<engine::render::Texture2D>(path);
    }
    if (engine::ui::Image* image = _image.Get()) {
        image->SetSprite(picture);
        image->GetGameObject().SetActive(picture != nullptr);
    }
    if (engine::ui::Text* error = _errorText.Get()) {
        error->SetText("Image \"" + path + "\" not found!");
        error->GetGameObject().SetActive(picture == nullptr);
    }
}

}  // namespace framework::cheats::views
