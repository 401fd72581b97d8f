#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sink.h"
#include "framework/api/cheats/CheatClassMap.h"
#include "framework/cheats/CheatClassReference.h"
#include "framework/cheats/CheatGroupReference.h"
#include "framework/cheats/views/CheatScreenBase.h"

namespace framework::cheats::views {

class CheatButtonView;
class CheatPageView;

// The cheat screen's first page: one button per shown class, in order of the classes' sorting
// orders (equal ones in the order they came), and the quick-access page above them when it has
// groups. A button's tap selects its class's page.
class CheatMainPageView final : public CheatScreenBase {
public:
    using CheatScreenBase::Initialize;

    static constexpr std::string_view QuickAccessName = "Quick Access";

    engine::core::Sink<std::shared_ptr<CheatClassReference>> OnPageSelected() {
        return _onPageSelected;
    }

    void Initialize(const std::vector<std::shared_ptr<CheatGroupReference>>& quickAccessGroups,
                    CheatViewBuilder& viewBuilder);
    // A button for each class of the map that is not hidden.
    void AddButtons(const api::cheats::CheatGroupsMap& cheats);
    // Takes away the buttons of the map's classes (those without one are skipped).
    void RemoveButtons(const api::cheats::CheatGroupsMap& cheats);
    void Show(bool show) override;

    // The button of a class, or null.
    CheatButtonView* ButtonOf(const CheatClassReference& cheatClass) const;

    template <class V>
    void VisitFields(V& v) {
        CheatScreenBase::VisitFields(v);
        v("_quickAccessPage", _quickAccessPage);
    }

private:
    void AddButton(const std::shared_ptr<CheatClassReference>& cheatClass);

    engine::core::Ref<CheatPageView> _quickAccessPage;
    std::vector<std::pair<std::shared_ptr<CheatClassReference>, engine::core::Ref<CheatButtonView>>>
        _cheatViews;
    engine::core::Event<std::shared_ptr<CheatClassReference>> _onPageSelected;
};

}  // namespace framework::cheats::views
