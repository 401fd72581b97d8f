#pragma once

#include <functional>

#include "engine/input/ScriptedTargetResolver.h"

namespace engine::ui {

class UiSystem;

// The resolver scripted input taps through: UI paths are found by the UI system; scene
// objects and window fields by functions the camera and window packages set when they exist
// (until then those taps find nothing).
class UiTargetResolver final : public input::ScriptedTargetResolver {
public:
    using ObjectPoint = std::function<std::optional<glm::vec2>(std::string_view)>;
    using WindowFieldPoint =
        std::function<std::optional<glm::vec2>(std::string_view window, std::string_view field)>;

    explicit UiTargetResolver(UiSystem& ui) : _ui(ui) {}

    void SetObjectPoint(ObjectPoint find) { _objectPoint = std::move(find); }
    void SetWindowFieldPoint(WindowFieldPoint find) { _windowFieldPoint = std::move(find); }

    std::optional<glm::vec2> ScreenPointOfObject(std::string_view objectPathOrName) override;
    std::optional<glm::vec2> ScreenPointOfUi(std::string_view window,
                                             std::string_view field) override;
    std::optional<glm::vec2> ScreenPointOfUiPath(std::string_view path) override;

private:
    UiSystem& _ui;
    ObjectPoint _objectPoint;
    WindowFieldPoint _windowFieldPoint;
};

}  // namespace engine::ui
