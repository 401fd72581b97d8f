/*
 * Keeps the register of displayed classes and the pages made for them, and switches between the
 * main page and a class page. Main page selections, the back button and the removal of an open
 * page all go through SelectPage, which keeps _activePage, _activeClass and the back button in
 * step. Initialize must run before a class page can be opened, because it takes over the builder
 * that makes pages. Show and Hide switch the screen's canvas and the open page's together, and
 * Update steps the activator only while the screen's canvas is off.
 */
#include "framework/cheats/views/CheatScreenView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "framework/cheats/views/CheatMainPageView.h"
#include "framework/cheats/views/CheatPageView.h"
#include "framework/cheats/views/Cheats.h"

namespace framework::cheats::views {

void CheatScreenView::Initialize(
    const std::vector<std::shared_ptr<CheatGroupReference>>& quickAccessRegister,
    std::unique_ptr<CheatViewActivator> activator, std::unique_ptr<CheatViewBuilder> viewBuilder,
    bool show) {
    _ownedBuilder = std::move(viewBuilder);
    // The builder is read from the member because the parameter is null after the move. The base
    // keeps a plain pointer to it, which is valid as long as this screen holds the builder.
    CheatScreenBase::Initialize(*_ownedBuilder);
    if (engine::ui::Canvas* surface = Surface()) {
        surface->SetOverrideSorting(true);
        surface->SetSortOrder(SortingOrder);
    }
    _activator = std::move(activator);
    if (_activator) {
        _activator->OnActivate().Add(this, &CheatScreenView::OnActivated);
    }
    // This overload only switches the canvas: it raises no OnShow event and traces nothing, which
    // is why a screen that starts shown is traced separately at the end.
    Show(show);
    CheatMainPageView* mainPage = _mainPageView.Get();
    if (mainPage != nullptr) {
        mainPage->OnPageSelected().Add(this, &CheatScreenView::SelectPage);
        mainPage->Initialize(quickAccessRegister, *_ownedBuilder);
        mainPage->Show(true);
    }
    _activePage = mainPage;
    if (engine::ui::Button* back = _backButton.Get()) {
        back->OnClick().Add(this, &CheatScreenView::SelectMainPage);
    }
    if (engine::ui::Button* close = _closeButton.Get()) {
        close->OnClick().Add(this, &CheatScreenView::Hide);
    }
    // Needs _activePage to be set already; as that is the main page here, the back button starts
    // hidden.
    UpdateNavigation();
    if (show) {
        Trace(true);
    }
}

void CheatScreenView::DisplayCheats(const api::cheats::CheatGroupsMap& cheats) {
    api::cheats::CheatGroupsMap added;
    for (const auto& entry : cheats) {
        // The register grows inside this loop, so a class listed twice in one call is caught as
        // well. With A registered and A and B passed in, A is logged and skipped, and only B
        // reaches AddButtons.
        const bool known =
            std::any_of(_cheatRegister.begin(), _cheatRegister.end(),
                        [&](const auto& displayed) { return displayed.first == entry.first; });
        if (known) {
            engine::core::Log::Error("CheatScreenView: cheat class " + entry.first->Name() +
                                     " is displayed already");
            continue;
        }
        _cheatRegister.push_back(entry);
        added.push_back(entry);
    }
    if (CheatMainPageView* mainPage = _mainPageView.Get()) {
        mainPage->AddButtons(added);
    }
}

void CheatScreenView::HideCheats(const api::cheats::CheatGroupsMap& cheats) {
    for (const auto& hidden : cheats) {
        const std::shared_ptr<CheatClassReference>& cheatClass = hidden.first;
        std::erase_if(_cheatRegister,
                      [&](const auto& displayed) { return displayed.first == cheatClass; });
        const auto page = std::find_if(_pages.begin(), _pages.end(),
                                       [&](const auto& made) { return made.first == cheatClass; });
        // A class whose page was never opened has none to destroy; its register entry is already
        // gone and its button goes below.
        if (page == _pages.end()) {
            continue;
        }
        // Done before the page is destroyed, so that _activePage and _activeClass no longer point
        // to it. Selecting the main page adds nothing to _pages, so the iterator stays valid.
        if (cheatClass == _activeClass) {
            SelectMainPage();
        }
        if (CheatPageView* view = page->second.Get()) {
            GetRuntime().Destroy(view->GetGameObject());
        }
        _pages.erase(page);
    }
    if (CheatMainPageView* mainPage = _mainPageView.Get()) {
        mainPage->RemoveButtons(cheats);
    }
}

void CheatScreenView::Show() {
    Show(true);
    if (CheatScreenBase* page = _activePage.Get()) {
        page->Show(true);
    }
    // Raised after the canvases are switched, so a listener that asks IsActive gets the new state.
    _onShow.Invoke(true);
    Trace(true);
}

void CheatScreenView::Hide() {
    Show(false);
    // _activePage itself is left alone, which is how Show finds the same page again.
    if (CheatScreenBase* page = _activePage.Get()) {
        page->Show(false);
    }
    _onShow.Invoke(false);
    Trace(false);
}

std::shared_ptr<CheatClassReference> CheatScreenView::ActiveClass() const {
    return _activeClass;
}

CheatPageView* CheatScreenView::PageOf(const CheatClassReference& cheatClass) const {
    for (const auto& [made, page] : _pages) {
        // Classes are matched by address, so a second reference object with the same name counts
        // as a different class.
        if (made.get() == &cheatClass) {
            return page.Get();
        }
    }
    return nullptr;
}

void CheatScreenView::Update() {
    // An activation during Step reaches OnActivated, which enables the canvas, so stepping stops
    // from the next frame on.
    if (!IsActive() && _activator) {
        // Real time: a paused game (time scale 0) still opens the menu.
        _activator->Step(GetRuntime().GetTime().UnscaledDeltaTime());
    }
}

void CheatScreenView::OnDestroy() {
    if (CheatMainPageView* mainPage = _mainPageView.Get()) {
        mainPage->OnPageSelected().Remove(this, &CheatScreenView::SelectPage);
    }
    if (_activator) {
        _activator->OnActivate().Remove(this, &CheatScreenView::OnActivated);
    }
    // Cleared only if it is still this screen, so a panel registered in its place is kept.
    if (Cheats::CheatPanel() == this) {
        Cheats::SetCheatPanel(nullptr);
    }
}

// A null class picks the main page. Otherwise the page is reused if it was made before, or built
// from the register. The early returns come before any state changes, so an unregistered class, a
// missing root or a failed build leaves the open page as it was.
void CheatScreenView::SelectPage(std::shared_ptr<CheatClassReference> cheatClass) {
    CheatScreenBase* page = _mainPageView.Get();
    if (cheatClass) {
        page = PageOf(*cheatClass);
        if (page == nullptr) {
            const auto displayed =
                std::find_if(_cheatRegister.begin(), _cheatRegister.end(),
                             [&](const auto& entry) { return entry.first == cheatClass; });
            engine::ui::RectTransform* root = Root();
            if (displayed == _cheatRegister.end() || root == nullptr) {
                return;
            }
            CheatPageView* made =
                _ownedBuilder->BuildView<CheatPageView>(*root, cheatClass->ColorScheme());
            if (made == nullptr) {
                return;
            }
            made->Initialize(cheatClass, displayed->second, *_ownedBuilder);
            // Recorded so that PageOf finds the page next time. The class is copied here, as it is
            // still needed below.
            _pages.emplace_back(cheatClass, made);
            page = made;
        }
    }
    if (CheatScreenBase* active = _activePage.Get(); active != nullptr && active != page) {
        active->Show(false);
    }
    _activePage = page;
    // When the main page is missing, page is null as well and compares equal, so the class is
    // cleared in that case too.
    _activeClass = page == _mainPageView.Get() ? nullptr : std::move(cheatClass);
    if (page != nullptr) {
        page->Show(true);
    }
    UpdateNavigation();
}

void CheatScreenView::UpdateNavigation() {
    if (engine::ui::Button* back = _backButton.Get()) {
        back->GetGameObject().SetActive(_activePage.Get() != _mainPageView.Get());
    }
}

void CheatScreenView::Trace(bool shown) {
    // Without a Trace system the change simply goes unrecorded.
    if (auto* trace = GetRuntime().GetSystem<engine::core::Trace>()) {
        trace->Emit("cheat-screen", {{"shown", shown}});
    }
}

}  // namespace framework::cheats::views
