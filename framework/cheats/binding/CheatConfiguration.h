#pragma once

#include "engine/core/Runtime.h"

namespace framework::cheats::binding {

// Which cheat configuration a run uses: the shipped one, where the cheat package brings up no
// cheat screen, or the one with the developer menu (`depot --cheats`). Chosen before the first
// scene loads.
class CheatConfiguration final : public engine::core::RuntimeSystem {
public:
    // The runtime's configuration, added (shipped) on first use.
    static CheatConfiguration& Of(engine::core::Runtime& runtime);

    bool MenuEnabled() const { return _menuEnabled; }
    void EnableMenu() { _menuEnabled = true; }

private:
    bool _menuEnabled = false;
};

}  // namespace framework::cheats::binding
