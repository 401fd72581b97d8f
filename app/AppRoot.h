#pragma once

#include "app/InstallerContextView.h"

namespace app {

// The root view of the application scene: it keeps the screen awake, aims for 60 frames per
// second, builds the application context when created and launches it before its first frame.
class AppRoot : public InstallerContextView {
protected:
    void Awake() override;
    void Start() override;
};

}  // namespace app
