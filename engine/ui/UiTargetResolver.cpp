#include "engine/ui/UiTargetResolver.h"

#include "engine/ui/UiSystem.h"

namespace engine::ui {

std::optional<glm::vec2> UiTargetResolver::ScreenPointOfObject(std::string_view) {
    return std::nullopt;
}

std::optional<glm::vec2> UiTargetResolver::ScreenPointOfUi(std::string_view, std::string_view) {
    return std::nullopt;
}

std::optional<glm::vec2> UiTargetResolver::ScreenPointOfUiPath(std::string_view path) {
    return _ui.ScreenPointOfPath(path);
}

input::CheatTap UiTargetResolver::NextCheatTap(std::string_view, std::string_view) {
    return {.reason = "no cheat menu in this run"};
}

}  // namespace engine::ui
