#pragma once

#include "app/InstallerContextView.h"

namespace game::context {

// The root view of the game scene: builds the game context when created and launches it before
// its first frame, and releases it when destroyed.
class GameRoot : public app::InstallerContextView {
protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game::context
