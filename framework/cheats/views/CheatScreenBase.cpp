/*
 * Shows or hides a page through its canvas alone; without a canvas IsActive is false and Show has
 * no effect.
 */
#include "framework/cheats/views/CheatScreenBase.h"

#include "engine/core/GameObject.h"

namespace framework::cheats::views {

bool CheatScreenBase::IsActive() const {
    const engine::ui::Canvas* surface = Surface();
    return surface != nullptr && surface->IsEnabled();
}

void CheatScreenBase::Show(bool show) {
    if (engine::ui::Canvas* surface = Surface()) {
        surface->SetEnabled(show);
    }
}

}  // namespace framework::cheats::views
