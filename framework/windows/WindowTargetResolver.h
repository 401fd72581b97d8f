#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/input/ScriptedTargetResolver.h"

namespace engine::ui {
class UiSystem;
}

namespace framework::windows {

class BaseWindow;

// Finds where scripted `tap-ui` lines that name a window and a field tap: the centre of the UI
// object that the open window of that class refers to under that field key (the key its
// VisitFields gives, such as "upgradeButton"). UI that is no window (the consent popups) is
// found the same way by the name its component type is registered under. Scene objects and UI
// paths are passed on to the next resolver, when one is given.
class WindowTargetResolver final : public engine::input::ScriptedTargetResolver {
public:
    // next is borrowed and may be null.
    WindowTargetResolver(engine::core::Runtime& runtime, engine::ui::UiSystem& ui,
                         engine::input::ScriptedTargetResolver* next = nullptr)
        : ScriptedTargetResolver(next), _runtime(runtime), _ui(ui) {}

    std::optional<glm::vec2> ScreenPointOfUi(std::string_view window,
                                             std::string_view field) override;

    // The open window (active, its opening complete) whose class has that short name, in the
    // active scene or among the objects kept across loads; null when none is open.
    BaseWindow* FindOpenWindow(std::string_view window);
    // The first active component, in the active scene or among the objects kept across loads,
    // whose type is registered under that name; null when there is none.
    engine::core::Component* FindComponent(std::string_view typeName);
    // What the component's field of that key refers to, as a scene object; null when the key
    // is no reference field of its type or refers to nothing.
    engine::core::GameObject* FindReference(engine::core::Component& component,
                                            std::string_view field);

private:
    engine::core::Runtime& _runtime;
    engine::ui::UiSystem& _ui;
};

}  // namespace framework::windows
