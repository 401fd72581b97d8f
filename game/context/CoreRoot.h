#pragma once

#include "app/InstallerContextView.h"

namespace game::context {

// The root view of the core scene: builds the core context when created and launches it before
// its first frame.
class CoreRoot : public app::InstallerContextView {
protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game::context
