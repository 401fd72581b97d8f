#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/cheats/CheatGroupReference.h"
#include "framework/cheats/views/CheatViewBase.h"

namespace framework::cheats::views {

class CheatEntryView;

// One group of a class's page: its title, then one entry per visible method, by method type;
// an enumerator shows a block of its per-value methods for each of its values, between
// separators.
class CheatGroupView final : public CheatViewBase {
public:
    using CheatViewBase::Initialize;

    void Initialize(const std::shared_ptr<CheatGroupReference>& groupRef,
                    CheatViewBuilder& viewBuilder);

    template <class V>
    void VisitFields(V& v) {
        CheatViewBase::VisitFields(v);
        v("_titleText", _titleText);
        v("_root", _root);
    }

private:
    // The entry of one method reference; hidden ones and those of no visible kind get none.
    void BuildEntry(const std::shared_ptr<CheatMethodReference>& reference,
                    CheatViewBuilder& viewBuilder);
    void BuildEnumerator(const std::shared_ptr<CheatMethodReference>& enumerator,
                         CheatViewBuilder& viewBuilder);

    engine::core::Ref<engine::ui::Text> _titleText;
    engine::core::Ref<engine::ui::RectTransform> _root;
};

}  // namespace framework::cheats::views
