/*
 * Ties a row to one cheat method. Initialize stores the reference, subscribes the row's refresh
 * callback to the method's Listener dependencies and refreshes once; OnDestroy unsubscribes it.
 * Derived rows supply Refresh and go through Run when the player triggers the cheat.
 */
#include "framework/cheats/views/CheatEntryView.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "framework/cheats/views/CheatPageView.h"

namespace framework::cheats::views {

void CheatEntryView::Initialize(std::shared_ptr<CheatMethodReference> cheatEntry,
                                CheatViewBuilder& viewBuilder) {
    // Must come first: SetName, Listen and the rows' Refresh read the reference.
    _cheatReference = std::move(cheatEntry);
    CheatViewBase::Initialize(viewBuilder);
    SetName(_cheatReference->Name());
    // The callback captures this, so it must be withdrawn before the row goes away.
    _refreshCallback = CheatCallback([this] { Refresh(); });
    Listen(true);
    Refresh();
}

engine::core::GameObject& CheatEntryView::TapTarget() {
    return GetGameObject();
}

void CheatEntryView::OnDestroy() {
    Listen(false);
}

void CheatEntryView::Listen(bool subscribe) {
    // A row destroyed before Initialize has nothing to withdraw.
    if (!_cheatReference || !_refreshCallback) {
        return;
    }
    for (const auto& dependency : _cheatReference->Dependencies()) {
        if (dependency->MethodType() == CheatMethodTypes::Listener) {
            // The same stored callback goes out both times, with true to subscribe and false to
            // unsubscribe.
            dependency->Execute({CheatValue(_refreshCallback), CheatValue(subscribe)});
        }
    }
}

CheatValue CheatEntryView::Run(const std::vector<CheatValue>& values) {
    if (auto* trace = GetRuntime().GetSystem<engine::core::Trace>()) {
        const CheatPageView* page = GetComponentInParent<CheatPageView>(true);
        const std::string cheatClass =
            page != nullptr && page->Class() ? page->Class()->Name() : std::string();
        trace->Emit("cheat-run", {{"class", cheatClass}, {"method", _cheatReference->Id()}});
    }
    return _cheatReference->Execute(values);
}

void CheatEntryView::SetName(const std::string& name) {
    if (engine::ui::Text* text = _cheatNameText.Get()) {
        text->SetText(name);
    }
}

}  // namespace framework::cheats::views
