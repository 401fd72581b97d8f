#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/cheats/views/CheatEntryView.h"

namespace framework::cheats::views {

// The row of a DataGetter: the text of the value the method answers (empty when it answers
// nothing), read again at each refresh.
class CheatDataGetterView : public CheatEntryView {
public:
    void Refresh() override;

    template <class V>
    void VisitFields(V& v) {
        CheatEntryView::VisitFields(v);
        v("_dataText", _dataText);
    }

protected:
    void SetData(const std::string& text);

private:
    engine::core::Ref<engine::ui::Text> _dataText;
};

}  // namespace framework::cheats::views
