#pragma once

#include "app/InstallerContext.h"

namespace game::context {

// A persistent variant of the game context: it binds nothing of its own, keeps its root across
// scene loads, runs an empty start sequence and hands over to the game scene (build index 1).
// Opened without the application scene, it warns and switches to scene 0 instead.
class CoreContext : public app::InstallerContext {
public:
    static constexpr int GameSceneIndex = 1;

    using InstallerContext::InstallerContext;

    void Launch() override;

protected:
    void mapBindings() override;
};

}  // namespace game::context
