/*
 * Keeps the list of class buttons and the quick-access page. Initialize must run before
 * AddButtons, since buttons are built with the stored view builder. Each button is recorded beside
 * its class reference in _cheatViews, which later additions use to find their place and
 * RemoveButtons uses to find what to destroy. A click passes the class reference on through
 * OnPageSelected.
 */
#include "framework/cheats/views/CheatMainPageView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/cheats/views/CheatButtonView.h"
#include "framework/cheats/views/CheatPageView.h"
#include "framework/cheats/views/CheatViewBuilder.h"

namespace framework::cheats::views {

void CheatMainPageView::Initialize(
    const std::vector<std::shared_ptr<CheatGroupReference>>& quickAccessGroups,
    CheatViewBuilder& viewBuilder) {
    CheatScreenBase::Initialize(viewBuilder);
    CheatPageView* quickAccess = _quickAccessPage.Get();
    if (quickAccess == nullptr) {
        return;
    }
    quickAccess->GetGameObject().SetActive(!quickAccessGroups.empty());
    // This class reference exists just to give the page a name; it is not added to _cheatViews and
    // so has no button.
    quickAccess->Initialize(
        std::make_shared<CheatClassReference>(CheatClass(std::string(QuickAccessName)),
                                              std::nullopt, nullptr, 0, false),
        quickAccessGroups, viewBuilder);
}

void CheatMainPageView::AddButtons(const api::cheats::CheatGroupsMap& cheats) {
    std::vector<std::shared_ptr<CheatClassReference>> classes;
    for (const auto& [cheatClass, groups] : cheats) {
        classes.push_back(cheatClass);
    }
    // Stable, so classes of equal order keep the map's iteration order.
    std::stable_sort(classes.begin(), classes.end(), [](const auto& a, const auto& b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    for (const auto& cheatClass : classes) {
        AddButton(cheatClass);
    }
}

void CheatMainPageView::AddButton(const std::shared_ptr<CheatClassReference>& cheatClass) {
    engine::ui::RectTransform* root = Root();
    if (cheatClass->IsHidden() || root == nullptr || _viewBuilder == nullptr) {
        return;
    }
    CheatButtonView* button =
        _viewBuilder->BuildView<CheatButtonView>(*root, cheatClass->ColorScheme());
    if (button == nullptr) {
        return;
    }
    button->Initialize(*_viewBuilder);
    std::string label = cheatClass->Name();
    if (cheatClass->Context() && cheatClass->Context()->Key) {
        // Rich text puts the context key on a second line at half the label's size, rounded down:
        // a font size of 25 gives size=12.
        label += "\n<size=" + std::to_string(button->FontSize() / 2) +
                 ">context: " + *cheatClass->Context()->Key + "</size> ";
    }
    button->SetText(std::move(label));
    // A weak reference keeps the click handler from prolonging the class's life; a click after the
    // class is gone does nothing.
    std::weak_ptr<CheatClassReference> selected = cheatClass;
    button->OnClick().Add([this, selected] {
        if (std::shared_ptr<CheatClassReference> found = selected.lock()) {
            _onPageSelected.Invoke(found);
        }
    });
    // Buttons of later calls still go by sorting order: after every button of an order not
    // above theirs.
    int index = 0;
    // With known orders 1, 3 and 5 at sibling indices 0, 1 and 2, a new class of order 3 gets
    // index 2, after its equal and before the 5. If all known orders are higher it gets 0.
    for (const auto& [known, view] : _cheatViews) {
        if (view && known->SortingOrder() <= cheatClass->SortingOrder()) {
            index = std::max(index, view->GetTransform().GetSiblingIndex() + 1);
        }
    }
    button->GetTransform().SetSiblingIndex(index);
    // Recorded only after placing, so the search above does not count the new button itself.
    _cheatViews.emplace_back(cheatClass, button);
}

void CheatMainPageView::RemoveButtons(const api::cheats::CheatGroupsMap& cheats) {
    for (const auto& removed : cheats) {
        const std::shared_ptr<CheatClassReference>& cheatClass = removed.first;
        const auto found =
            std::find_if(_cheatViews.begin(), _cheatViews.end(),
                         [&](const auto& entry) { return entry.first == cheatClass; });
        if (found == _cheatViews.end()) {
            continue;
        }
        if (CheatButtonView* button = found->second.Get()) {
            GetRuntime().Destroy(button->GetGameObject());
        }
        // The entry goes even if its button no longer exists; this also drops the page's hold on
        // the class reference.
        _cheatViews.erase(found);
    }
}

void CheatMainPageView::Show(bool show) {
    CheatScreenBase::Show(show);
    if (CheatPageView* quickAccess = _quickAccessPage.Get()) {
        quickAccess->Show(show);
    }
}

CheatButtonView* CheatMainPageView::ButtonOf(const CheatClassReference& cheatClass) const {
    for (const auto& [known, view] : _cheatViews) {
        if (known.get() == &cheatClass) {
            return view.Get();
        }
    }
    return nullptr;
}

}  // namespace framework::cheats::views
