/*
 * Hands the path to the UI system and returns its answer unchanged.
 */
#include "engine/ui/UiTargetResolver.h"

#include "engine/ui/UiSystem.h"

namespace engine::ui {

std::optional<glm::vec2> UiTargetResolver::ScreenPointOfUiPath(std::string_view path) {
    return _ui.ScreenPointOfPath(path);
}

}  // namespace engine::ui
