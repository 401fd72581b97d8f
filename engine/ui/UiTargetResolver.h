#pragma once

#include "engine/input/ScriptedTargetResolver.h"

namespace engine::ui {

class UiSystem;

// Finds where scripted `tap-ui` lines with a path tap: the centre of the UI object, found by the
// UI system. Scene objects and window fields are not UI paths, so those taps find nothing here;
// a resolver that knows them (the camera's) asks this one for UI paths.
class UiTargetResolver final : public input::ScriptedTargetResolver {
public:
    explicit UiTargetResolver(UiSystem& ui) : _ui(ui) {}

    std::optional<glm::vec2> ScreenPointOfObject(std::string_view objectPathOrName) override;
    std::optional<glm::vec2> ScreenPointOfUi(std::string_view window,
                                             std::string_view field) override;
    std::optional<glm::vec2> ScreenPointOfUiPath(std::string_view path) override;
    // The UI alone has no cheat menu.
    input::CheatTap NextCheatTap(std::string_view cheat, std::string_view cheatClass) override;

private:
    UiSystem& _ui;
};

}  // namespace engine::ui
