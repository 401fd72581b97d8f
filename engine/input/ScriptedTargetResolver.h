#pragma once

#include <optional>
#include <string_view>

#include <glm/glm.hpp>

namespace engine::input {

// Finds the screen points that scripted `tap-object` and `tap-ui` lines tap; the camera and the UI
// provide them. Each answer is in screen pixels from the top left, or nothing when the target is
// missing, hidden or off screen.
class ScriptedTargetResolver {
public:
    virtual ~ScriptedTargetResolver() = default;

    // The screen point of a scene object's position, by object path or name.
    virtual std::optional<glm::vec2> ScreenPointOfObject(std::string_view objectPathOrName) = 0;
    // The centre of one authored UI reference of an open window, such as
    // ("UpgradeFacilityPopupView", "upgradeButton").
    virtual std::optional<glm::vec2> ScreenPointOfUi(std::string_view window,
                                                     std::string_view field) = 0;
    // The centre of a UI object by path.
    virtual std::optional<glm::vec2> ScreenPointOfUiPath(std::string_view path) = 0;
};

}  // namespace engine::input
