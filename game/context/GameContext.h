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
    // The context goes: what it put into places that outlive it (its page of the cheat menu)
    // is taken back.
    void Release();

protected:
    void mapBindings() override;

private:
    void BindInjections();
    void BindCommands();
    void BindMediators();
    // Whether the run has the developer cheat menu.
    bool HasCheatMenu();
    // The money and facilities of this scene in the state report.
    void AddStateReport();
};

}  // namespace game::context
