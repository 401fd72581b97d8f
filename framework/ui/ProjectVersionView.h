#pragma once

#include "engine/core/Behaviour.h"

namespace framework::ui {

// The build label of development screens; shipped builds show no version, so it removes its
// own object as soon as it is created.
class ProjectVersionView final : public engine::core::Behaviour {
protected:
    void Awake() override;
};

}  // namespace framework::ui
