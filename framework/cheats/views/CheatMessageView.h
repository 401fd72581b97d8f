#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/cheats/views/CheatDataGetterView.h"

namespace framework::cheats::views {

// The row of a Message: the line the method answers, in the style of its type (an object for
// each of info, warning and error); a None message, or no message, hides the row.
class CheatMessageView final : public CheatDataGetterView {
public:
    void Refresh() override;

    template <class V>
    void VisitFields(V& v) {
        CheatDataGetterView::VisitFields(v);
        v("_infoStyle", _infoStyle);
        v("_warningStyle", _warningStyle);
        v("_errorStyle", _errorStyle);
    }

private:
    engine::core::Ref<engine::core::GameObject> _infoStyle;
    engine::core::Ref<engine::core::GameObject> _warningStyle;
    engine::core::Ref<engine::core::GameObject> _errorStyle;
};

}  // namespace framework::cheats::views
