#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/cheats/views/CheatEntryView.h"

namespace framework::cheats::views {

// The row of an ImageGetter: the image at the resource path the method answers, or, when there
// is none there, a line saying so.
class CheatImageGetterView final : public CheatEntryView {
public:
    void Refresh() override;

    template <class V>
    void VisitFields(V& v) {
        CheatEntryView::VisitFields(v);
        v("_image", _image);
        v("_errorText", _errorText);
    }

private:
    engine::core::Ref<engine::ui::Image> _image;
    engine::core::Ref<engine::ui::Text> _errorText;
};

}  // namespace framework::cheats::views
