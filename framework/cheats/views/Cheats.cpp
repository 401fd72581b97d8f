#include "framework/cheats/views/Cheats.h"

#include "engine/core/Log.h"
#include "framework/cheats/views/ICheatPanelView.h"

namespace framework::cheats::views {

namespace {

// The one static the cheat screen's access point names.
ICheatPanelView*& Panel() {
    static ICheatPanelView* panel = nullptr;
    return panel;
}

// Both operations report a missing panel in these words.
constexpr const char* NoPanel = "Cheats.OpenPanel: panel ws not set!";

}  // namespace

ICheatPanelView* Cheats::CheatPanel() {
    return Panel();
}

void Cheats::SetCheatPanel(ICheatPanelView* panel) {
    Panel() = panel;
}

void Cheats::OpenPanel() {
    if (Panel() == nullptr) {
        engine::core::Log::Error(NoPanel);
        return;
    }
    Panel()->Show();
}

void Cheats::ClosePanel() {
    if (Panel() == nullptr) {
        engine::core::Log::Error(NoPanel);
        return;
    }
    Panel()->Hide();
}

}  // namespace framework::cheats::views
