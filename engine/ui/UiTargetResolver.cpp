#include "engine/ui/UiTargetResolver.h"

#include "engine/ui/UiSystem.h"

namespace engine::ui {

std::optional<glm::vec2> UiTargetResolver::ScreenPointOfObject(std::string_view objectPathOrName) {
    return _objectPoint ? _objectPoint(objectPathOrName) : std::nullopt;
}

std::optional<glm::vec2> UiTargetResolver::ScreenPointOfUi(std::string_view window,
                                                           std::string_view field) {
    return _windowFieldPoint ? _windowFieldPoint(window, field) : std::nullopt;
}

std::optional<glm::vec2> UiTargetResolver::ScreenPointOfUiPath(std::string_view path) {
    return _ui.ScreenPointOfPath(path);
}

}  // namespace engine::ui
