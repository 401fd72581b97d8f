#pragma once

#include "app/InstallerContextView.h"

namespace game::context {

// The root view of the game scene: builds the game context when created and launches it before
// its first frame.
class GameRoot : public app::InstallerContextView {
protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game::context
