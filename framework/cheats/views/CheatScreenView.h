#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sink.h"
#include "engine/ui/Button.h"
#include "framework/api/cheats/IMainCheatView.h"
#include "framework/cheats/CheatClassReference.h"
#include "framework/cheats/CheatGroupReference.h"
#include "framework/cheats/views/CheatScreenBase.h"
#include "framework/cheats/views/CheatViewActivator.h"
#include "framework/cheats/views/CheatViewBuilder.h"
#include "framework/cheats/views/ICheatPanelView.h"

namespace framework::cheats::views {

class CheatMainPageView;
class CheatPageView;

// The cheat screen: a full-screen overlay above every other UI (it sorts on its own at
// SortingOrder) that shows the main page or one class's page, with a back and a close button.
// Class pages are made when first opened and kept; hiding the screen disables its drawing and
// input, so reopening it rebuilds nothing and shows the page that was open. While hidden, it
// steps its activator every frame, which shows it. Showing and hiding are traced as
// "cheat-screen".
class CheatScreenView final : public CheatScreenBase,
                              public api::cheats::IMainCheatView,
                              public ICheatPanelView {
public:
    static constexpr int SortingOrder = 15000;

    using CheatScreenBase::Initialize;
    using CheatScreenBase::Show;

    // Raised by Show (true) and Hide (false).
    engine::core::Sink<bool> OnShow() { return _onShow; }

    void Initialize(const std::vector<std::shared_ptr<CheatGroupReference>>& quickAccessRegister,
                    std::unique_ptr<CheatViewActivator> activator,
                    std::unique_ptr<CheatViewBuilder> viewBuilder, bool show);

    void DisplayCheats(const api::cheats::CheatGroupsMap& cheats) override;
    // The classes' buttons go, and so do the pages made for them; when one of those pages was
    // open the main page takes its place.
    void HideCheats(const api::cheats::CheatGroupsMap& cheats) override;
    void Show() override;
    void Hide() override;

    // What scripted taps find their way by.
    CheatMainPageView* MainPage() const { return _mainPageView.Get(); }
    // The class whose page is open; null for the main page.
    std::shared_ptr<CheatClassReference> ActiveClass() const;
    CheatPageView* PageOf(const CheatClassReference& cheatClass) const;
    engine::ui::Button* BackButton() const { return _backButton.Get(); }
    const api::cheats::CheatGroupsMap& CheatRegister() const { return _cheatRegister; }

    template <class V>
    void VisitFields(V& v) {
        CheatScreenBase::VisitFields(v);
        v("_mainPageView", _mainPageView);
        v("_backButton", _backButton);
        v("_closeButton", _closeButton);
    }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // None selects the main page.
    void SelectPage(std::shared_ptr<CheatClassReference> cheatClass);
    void SelectMainPage() { SelectPage(nullptr); }
    void OnActivated() { Show(); }
    void UpdateNavigation();
    void Trace(bool shown);

    engine::core::Event<bool> _onShow;
    engine::core::Ref<CheatMainPageView> _mainPageView;
    engine::core::Ref<engine::ui::Button> _backButton;
    engine::core::Ref<engine::ui::Button> _closeButton;
    api::cheats::CheatGroupsMap _cheatRegister;
    std::vector<std::pair<std::shared_ptr<CheatClassReference>, engine::core::Ref<CheatPageView>>>
        _pages;
    engine::core::Ref<CheatScreenBase> _activePage;
    std::shared_ptr<CheatClassReference> _activeClass;
    std::unique_ptr<CheatViewActivator> _activator;
    std::unique_ptr<CheatViewBuilder> _ownedBuilder;
};

}  // namespace framework::cheats::views
