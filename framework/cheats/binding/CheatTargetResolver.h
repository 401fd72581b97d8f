#pragma once

#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Runtime.h"
#include "engine/input/ScriptedTargetResolver.h"

namespace engine::ui {
class UiSystem;
}

namespace framework::cheats::views {
class CheatScreenView;
}

namespace framework::cheats::binding {

// Finds the way of scripted `tap-ui` lines with a `cheat` id to that cheat's entry on the open
// cheat menu, tap by tap as a person would go: on the page of a class that has the cheat, its
// entry's button; on the main page, the button of the first class (in the page's order) that
// has it; on another class's page, the back button. A `class` narrows it to that class's
// name. Everything else goes to the next resolver.
class CheatTargetResolver final : public engine::input::ScriptedTargetResolver {
public:
    // next is borrowed and may be null.
    CheatTargetResolver(engine::core::Runtime& runtime, engine::ui::UiSystem& ui,
                        engine::input::ScriptedTargetResolver* next = nullptr)
        : ScriptedTargetResolver(next), _runtime(runtime), _ui(ui) {}

    engine::input::CheatTap NextCheatTap(std::string_view cheat,
                                         std::string_view cheatClass) override;

private:
    views::CheatScreenView* FindScreen() const;
    engine::input::CheatTap TapOn(const engine::core::GameObject& object,
                                  engine::input::CheatTap::Step step);

    engine::core::Runtime& _runtime;
    engine::ui::UiSystem& _ui;
};

}  // namespace framework::cheats::binding
