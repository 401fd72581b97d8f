#pragma once

#include "engine/input/ScriptedTargetResolver.h"

namespace engine::ui {

class UiSystem;

// Finds where scripted `tap-ui` lines with a path tap: the centre of the UI object, found by the
// UI system. It ends the chain: scene objects, window fields and the cheat menu are not UI
// paths, so those taps find nothing here; the resolvers that know them come before it.
class UiTargetResolver final : public input::ScriptedTargetResolver {
public:
    explicit UiTargetResolver(UiSystem& ui) : _ui(ui) {}

    std::optional<glm::vec2> ScreenPointOfUiPath(std::string_view path) override;

private:
    UiSystem& _ui;
};

}  // namespace engine::ui
