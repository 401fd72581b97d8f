#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/cheats/CheatClassReference.h"
#include "framework/cheats/CheatGroupReference.h"
#include "framework/cheats/views/CheatScreenBase.h"

namespace framework::cheats::views {

class CheatEntryView;

// A class's page: its title, then each group followed by a separator.
class CheatPageView final : public CheatScreenBase {
public:
    using CheatScreenBase::Initialize;

    void Initialize(std::shared_ptr<CheatClassReference> classRef,
                    const std::vector<std::shared_ptr<CheatGroupReference>>& groups,
                    CheatViewBuilder& viewBuilder);
    const std::shared_ptr<CheatClassReference>& Class() const { return _class; }
    // The shown entry of a cheat id on this page, or null.
    CheatEntryView* EntryOf(std::string_view cheatId) const;

    template <class V>
    void VisitFields(V& v) {
        CheatScreenBase::VisitFields(v);
        v("_titleText", _titleText);
    }

private:
    engine::core::Ref<engine::ui::Text> _titleText;
    std::shared_ptr<CheatClassReference> _class;
};

}  // namespace framework::cheats::views
