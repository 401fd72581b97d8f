/*
 * Fills a page with the class's title and a view for each group, and finds a cheat's entry by
 * searching the page's object tree instead of keeping an index. Initialize adds to the root
 * without clearing it, so it is meant to run once per page.
 */
#include "framework/cheats/views/CheatPageView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "framework/cheats/views/CheatEntryView.h"
#include "framework/cheats/views/CheatGroupView.h"
#include "framework/cheats/views/CheatSplitterView.h"
#include "framework/cheats/views/CheatViewBuilder.h"

namespace framework::cheats::views {

void CheatPageView::Initialize(std::shared_ptr<CheatClassReference> classRef,
                               const std::vector<std::shared_ptr<CheatGroupReference>>& groups,
                               CheatViewBuilder& viewBuilder) {
    CheatScreenBase::Initialize(viewBuilder);
    // The class must not be null: its name is read right away when there is a title text.
    _class = std::move(classRef);
    if (engine::ui::Text* title = _titleText.Get()) {
        title->SetText(_class->Name());
    }
    engine::ui::RectTransform* root = Root();
    if (root == nullptr) {
        return;
    }
    for (const auto& group : groups) {
        if (CheatGroupView* view = viewBuilder.BuildView<CheatGroupView>(*root)) {
            view->Initialize(group, viewBuilder);
        }
        // Follows the last group too, and is built even when the group's own view could not be.
        viewBuilder.BuildView<CheatSplitterView>(*root);
    }
}

CheatEntryView* CheatPageView::EntryOf(std::string_view cheatId) const {
    for (CheatEntryView* entry : GetGameObject().GetComponentsInChildren<CheatEntryView>()) {
        // Entries that have no reference yet are passed over, and the first match wins if an id
        // occurs twice.
        if (entry->CheatReference() && entry->CheatReference()->Id() == cheatId) {
            return entry;
        }
    }
    return nullptr;
}

}  // namespace framework::cheats::views
