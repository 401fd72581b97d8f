/*
 * Paints a view's two lists of graphics, each in its own colour. The secondary list comes last, so
 * a graphic held in both ends up with the secondary colour.
 */
#include "framework/cheats/views/CheatViewBase.h"

namespace framework::cheats::views {

void CheatViewBase::ApplyColors(const engine::math::Vector4& primary,
                                const engine::math::Vector4& secondary) {
    for (const auto& graphic : _primaryGraphics) {
        if (engine::ui::Graphic* found = graphic.Get()) {
            found->SetColor(primary);
        }
    }
    for (const auto& graphic : _secondaryGraphics) {
        if (engine::ui::Graphic* found = graphic.Get()) {
            found->SetColor(secondary);
        }
    }
}

}  // namespace framework::cheats::views
