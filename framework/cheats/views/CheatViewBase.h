#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/Graphic.h"

namespace framework::cheats::views {

class CheatViewBuilder;

// The base of every view of the cheat screen: the graphics that take a colour scheme's primary
// and secondary colour, and the builder that made it, which builds its children.
class CheatViewBase : public engine::core::Behaviour {
public:
    void Initialize(CheatViewBuilder& viewBuilder) { _viewBuilder = &viewBuilder; }
    // Missing graphics are skipped.
    void ApplyColors(const engine::math::Vector4& primary, const engine::math::Vector4& secondary);

    template <class V>
    void VisitFields(V& v) {
        v("_primaryGraphics", _primaryGraphics);
        v("_secondaryGraphics", _secondaryGraphics);
    }

protected:
    // Borrowed: the cheat screen owns the builder and outlives its views.
    CheatViewBuilder* _viewBuilder = nullptr;

private:
    std::vector<engine::core::Ref<engine::ui::Graphic>> _primaryGraphics;
    std::vector<engine::core::Ref<engine::ui::Graphic>> _secondaryGraphics;
};

}  // namespace framework::cheats::views
