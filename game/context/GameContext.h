#pragma once

#include "app/InstallerContext.h"

namespace game::context {

// The game scene's context, a child of the application context: it binds the game's models and
// signals and runs the start sequence (the saved game loads, then the facility models are
// built) while it is constructed, so that the scene's mediators find loaded models. Opened
// without the application scene, it warns and switches to scene 0 instead.
class GameContext : public app::InstallerContext {
public:
    using InstallerContext::InstallerContext;

    void Launch() override;

protected:
    void mapBindings() override;

private:
    void BindInjections();
    void BindCommands();
    void BindMediators();
    // The money and facilities of this scene in the state report.
    void AddStateReport();
};

}  // namespace game::context
