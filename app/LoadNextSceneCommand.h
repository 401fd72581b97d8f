#pragma once

#include <memory>

#include "engine/core/SceneManager.h"
#include "ioc/Command.h"
#include "ioc/Injector.h"

namespace app {

// The application's last boot command: holds the boot until the scene after the active one
// in the build has loaded in its place.
class LoadNextSceneCommand : public ioc::Command {
public:
    std::shared_ptr<engine::core::SceneManager> SceneManager;

    void Inject(ioc::Injector& in) { in(SceneManager); }
    void Execute() override;
};

}  // namespace app
