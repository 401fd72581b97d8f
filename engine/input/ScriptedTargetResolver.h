#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine::input {

// One step of a scripted tap on a cheat of the open cheat menu, as a person would go: where to
// tap now, and whether that tap reaches the cheat's entry or only brings its page nearer (the
// back button, or the button of the cheat's class). Missing says why no tap reaches it.
struct CheatTap {
    enum class Step { Entry, Page, Missing };

    Step step = Step::Missing;
    glm::vec2 point{0.0f};
    std::string reason{};
};

// Finds the screen points that scripted `tap-object` and `tap-ui` lines tap; the camera and the UI
// provide them. Each answer is in screen pixels from the top left, or nothing when the target is
// missing, hidden or off screen.
//
// Resolvers form a chain: each answers the kinds of target it knows and passes every other
// question to the next one (borrowed, may be null); the end of the chain finds nothing.
class ScriptedTargetResolver {
public:
    virtual ~ScriptedTargetResolver() = default;

    // The screen point of a scene object's position, by object path or name.
    virtual std::optional<glm::vec2> ScreenPointOfObject(std::string_view objectPathOrName) {
        return _next != nullptr ? _next->ScreenPointOfObject(objectPathOrName) : std::nullopt;
    }
    // The centre of one authored UI reference of an open window, such as
    // ("UpgradeFacilityPopupView", "upgradeButton").
    virtual std::optional<glm::vec2> ScreenPointOfUi(std::string_view window,
                                                     std::string_view field) {
        return _next != nullptr ? _next->ScreenPointOfUi(window, field) : std::nullopt;
    }
    // The centre of a UI object by path.
    virtual std::optional<glm::vec2> ScreenPointOfUiPath(std::string_view path) {
        return _next != nullptr ? _next->ScreenPointOfUiPath(path) : std::nullopt;
    }
    // The next tap towards the entry of a cheat id on the open cheat menu; cheatClass, when not
    // empty, names the class whose entry it is. Missing when no resolver knows a cheat menu.
    virtual CheatTap NextCheatTap(std::string_view cheat, std::string_view cheatClass) {
        if (_next == nullptr) {
            return {.reason = "no cheat menu in this run"};
        }
        return _next->NextCheatTap(cheat, cheatClass);
    }

protected:
    explicit ScriptedTargetResolver(ScriptedTargetResolver* next = nullptr) : _next(next) {}

private:
    ScriptedTargetResolver* _next;
};

}  // namespace engine::input
