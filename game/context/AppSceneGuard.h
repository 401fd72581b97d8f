#pragma once

#include <string_view>

#include "app/InstallerContext.h"

namespace game::context {

// The check both game contexts make: a game context that is the first context of the run was
// opened without the application scene, so it warns and switches to scene 0, which starts the
// application properly. The switch happens at the next frame, never inside the scene being
// replaced. A game context in scene 0 itself would switch to its own scene forever: that build
// list is unusable and throws core::DataError.
class AppSceneGuard {
public:
    static constexpr std::string_view Warning =
        "App Context scene must be initialized first! Switching scene...";

    // True (after the warning and the switch) when the context must not go on.
    static bool SwitchIfFirst(app::InstallerContext& context);
};

}  // namespace game::context
