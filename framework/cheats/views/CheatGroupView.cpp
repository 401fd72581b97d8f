/*
 * Builds a group's rows under one root. Initialize sends each method reference to BuildEntry,
 * which picks the row type from the method type, builds the row and then initializes it with the
 * reference. An enumerator gets no row of its own: BuildEnumerator sorts its dependencies into
 * blocks and sends each member back through BuildEntry, so the same rules for hidden and rowless
 * methods hold there.
 */
#include "framework/cheats/views/CheatGroupView.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "framework/cheats/views/CheatDataGetterView.h"
#include "framework/cheats/views/CheatImageGetterView.h"
#include "framework/cheats/views/CheatMessageView.h"
#include "framework/cheats/views/CheatOperationView.h"
#include "framework/cheats/views/CheatSliderView.h"
#include "framework/cheats/views/CheatSplitterView.h"
#include "framework/cheats/views/CheatToggleView.h"
#include "framework/cheats/views/CheatViewBuilder.h"

namespace framework::cheats::views {

namespace {

// Returns the common base type, so BuildEntry can initialize whichever row was built through one
// virtual call.
template <class TView>
CheatEntryView* Build(CheatViewBuilder& builder, engine::ui::RectTransform& root,
                      const CheatMethodReference& reference) {
    return builder.BuildView<TView>(root, reference.ColorScheme(), reference.CustomViewId());
}

}  // namespace

void CheatGroupView::Initialize(const std::shared_ptr<CheatGroupReference>& groupRef,
                                CheatViewBuilder& viewBuilder) {
    CheatViewBase::Initialize(viewBuilder);
    if (engine::ui::Text* title = _titleText.Get()) {
        title->SetText(groupRef->Name());
    }
    for (const auto& reference : groupRef->CheatReferences()) {
        BuildEntry(reference, viewBuilder);
    }
}

void CheatGroupView::BuildEntry(const std::shared_ptr<CheatMethodReference>& reference,
                                CheatViewBuilder& viewBuilder) {
    engine::ui::RectTransform* root = _root.Get();
    // A hidden enumerator stops here too, and with it the rows of its dependencies.
    if (reference->IsHidden() || root == nullptr) {
        return;
    }
    CheatEntryView* entry = nullptr;
    switch (reference->MethodType()) {
        case CheatMethodTypes::Operation:
            entry = Build<CheatOperationView>(viewBuilder, *root, *reference);
            break;
        case CheatMethodTypes::DataGetter:
            entry = Build<CheatDataGetterView>(viewBuilder, *root, *reference);
            break;
        case CheatMethodTypes::ImageGetter:
            entry = Build<CheatImageGetterView>(viewBuilder, *root, *reference);
            break;
        case CheatMethodTypes::Toggle:
            entry = Build<CheatToggleView>(viewBuilder, *root, *reference);
            break;
        case CheatMethodTypes::Range:
            entry = Build<CheatSliderView>(viewBuilder, *root, *reference);
            break;
        case CheatMethodTypes::Message:
            entry = Build<CheatMessageView>(viewBuilder, *root, *reference);
            break;
        case CheatMethodTypes::Enumerator:
            BuildEnumerator(reference, viewBuilder);
            return;
        // These kinds have no row; a Listener does its work as a dependency, when a row hands it
        // the refresh callback.
        case CheatMethodTypes::None:
        case CheatMethodTypes::Listener:
            return;
    }
    // Null when the builder gave no view; the method is then left out and the rest of the group
    // still builds.
    if (entry != nullptr) {
        entry->Initialize(reference, viewBuilder);
    }
}

void CheatGroupView::BuildEnumerator(const std::shared_ptr<CheatMethodReference>& enumerator,
                                     CheatViewBuilder& viewBuilder) {
    // Dereferenced below without a check: BuildEntry, the only caller, has already returned if
    // there is no root.
    engine::ui::RectTransform* root = _root.Get();
    // The dependencies by link id, blocks in the order of their first member.
    std::vector<std::pair<int, std::vector<std::shared_ptr<CheatMethodReference>>>> blocks;
    for (const auto& dependency : enumerator->Dependencies()) {
        // The link id decides the block, so a dependency without one cannot be placed; it is
        // logged and the others go on.
        if (!dependency->Link()) {
            engine::core::Log::Error("Cheat enumerator " + enumerator->Id() + ": dependency " +
                                     dependency->Id() + " has no LinkedCheat");
            continue;
        }
        const int link = dependency->Link()->LinkId;
        // Linear search over a vector rather than a map, because a map would order blocks by id.
        // Dependencies a, b, c with link ids 2, 1, 2 give block 2 with a and c, then block 1 with
        // b.
        auto block = std::find_if(blocks.begin(), blocks.end(),
                                  [link](const auto& entry) { return entry.first == link; });
        if (block == blocks.end()) {
            blocks.push_back({link, {}});
            block = std::prev(blocks.end());
        }
        block->second.push_back(dependency);
    }
    const auto separator = [&] {
        viewBuilder.BuildView<CheatSplitterView>(*root, enumerator->ColorScheme(),
                                                 enumerator->CustomViewId());
    };
    // One separator leads and one follows each block: the example above shows separator, a, c,
    // separator, b, separator. With no blocks just this one appears.
    separator();
    for (const auto& [link, members] : blocks) {
        for (const auto& member : members) {
            BuildEntry(member, viewBuilder);
        }
        separator();
    }
}

}  // namespace framework::cheats::views
