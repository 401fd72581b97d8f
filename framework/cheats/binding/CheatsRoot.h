#pragma once

#include "engine/core/Behaviour.h"

namespace framework::cheats::binding {

// Marks the UI rectangle the cheat screen is placed under. In the shipped configuration there
// is no cheat screen, and the marker removes its object when it is created.
class CheatsRoot final : public engine::core::Behaviour {
protected:
    void Awake() override;
};

}  // namespace framework::cheats::binding
