/*
 * Runs the referenced method at each refresh and writes its answer, as text, into the label.
 */
#include "framework/cheats/views/CheatDataGetterView.h"

namespace framework::cheats::views {

void CheatDataGetterView::Refresh() {
    SetData(_cheatReference->Execute().ToText());
}

void CheatDataGetterView::SetData(const std::string& text) {
    if (engine::ui::Text* data = _dataText.Get()) {
        data->SetText(text);
    }
}

}  // namespace framework::cheats::views
