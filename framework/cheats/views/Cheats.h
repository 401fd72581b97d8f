#pragma once

namespace framework::cheats::views {

class ICheatPanelView;

// The static access point to the cheat screen, for code that is not wired to it (a cheat that
// closes the menu before it reloads the scene). The panel is borrowed: a screen that goes away
// takes itself off.
class Cheats {
public:
    static ICheatPanelView* CheatPanel();
    static void SetCheatPanel(ICheatPanelView* panel);

    // Show or Hide on the panel; without one, an error.
    static void OpenPanel();
    static void ClosePanel();
};

}  // namespace framework::cheats::views
