/*
 * Works out the next single tap that leads toward a cheat's entry on the menu. Each call looks at
 * the screen afresh and keeps no progress, so a caller repeats it after each tap: back button,
 * class button, then entry. The result carries either a step with a screen point or a reason why
 * no tap is possible.
 */
#include "framework/cheats/binding/CheatTargetResolver.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/ui/UiSystem.h"
#include "framework/cheats/CheatClassReference.h"
#include "framework/cheats/views/CheatButtonView.h"
#include "framework/cheats/views/CheatEntryView.h"
#include "framework/cheats/views/CheatMainPageView.h"
#include "framework/cheats/views/CheatPageView.h"
#include "framework/cheats/views/CheatScreenView.h"

namespace framework::cheats::binding {

namespace {

using engine::input::CheatTap;

// Whether a class shows an entry of that id: a visible method of that id, or a per-value
// method of an enumerator.
bool Shows(const api::cheats::CheatGroupsMap::value_type& displayed, std::string_view cheat) {
    for (const auto& group : displayed.second) {
        for (const auto& reference : group->CheatReferences()) {
            if (reference->Id() == cheat && !reference->IsHidden()) {
                return true;
            }
            // Per-value methods are reached through their enumerator's dependencies, so a visible
            // one counts even when the enumerator itself is hidden.
            if (reference->MethodType() == CheatMethodTypes::Enumerator) {
                for (const auto& dependency : reference->Dependencies()) {
                    if (dependency->Id() == cheat && !dependency->IsHidden()) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

// An empty name matches every class. Ids can repeat between classes, as "ui_toggle" does on the
// two overlay pages, and then the name tells them apart.
bool Named(const CheatClassReference& cheatClass, std::string_view name) {
    return name.empty() || cheatClass.Name() == name;
}

}  // namespace

// The persistent scene is searched first, so a screen there wins over one in the active scene.
views::CheatScreenView* CheatTargetResolver::FindScreen() const {
    if (auto* screen = engine::core::FindComponentInScene<views::CheatScreenView>(
            _runtime.GetPersistentScene())) {
        return screen;
    }
    return engine::core::FindComponentInScene<views::CheatScreenView>(_runtime.GetActiveScene());
}

// The point is asked for at each tap, so it fits the current layout; an object without one gives a
// reason instead.
CheatTap CheatTargetResolver::TapOn(const engine::core::GameObject& object, CheatTap::Step step) {
    const std::optional<glm::vec2> point = _ui.ScreenPointOf(object);
    if (!point) {
        return {.reason = "its control \"" + object.GetName() + "\" is not on screen"};
    }
    return {.step = step, .point = *point};
}

CheatTap CheatTargetResolver::NextCheatTap(std::string_view cheat, std::string_view cheatClass) {
    views::CheatScreenView* screen = FindScreen();
    if (screen == nullptr) {
        return {.reason = "there is no cheat menu (the run needs --cheats)"};
    }
    if (!screen->IsActive()) {
        return {.reason = "the cheat menu is not open"};
    }
    const std::shared_ptr<CheatClassReference> active = screen->ActiveClass();
    const api::cheats::CheatGroupsMap& displayed = screen->CheatRegister();
    if (active != nullptr) {
        // If the open class lacks the cheat or has another name, the loop ends without a result
        // and the search goes on over all classes.
        for (const auto& entry : displayed) {
            if (entry.first == active && Named(*active, cheatClass) && Shows(entry, cheat)) {
                views::CheatPageView* page = screen->PageOf(*active);
                views::CheatEntryView* view = page != nullptr ? page->EntryOf(cheat) : nullptr;
                // The register lists the cheat but the page has no view for it, so going elsewhere
                // would not help.
                if (view == nullptr) {
                    return {.reason = "it is not shown on its page"};
                }
                return TapOn(view->TapTarget(), CheatTap::Step::Entry);
            }
        }
    }
    // The first class with the cheat, in the order of the main page's buttons.
    views::CheatMainPageView* mainPage = screen->MainPage();
    const CheatClassReference* target = nullptr;
    int targetIndex = 0;
    for (const auto& entry : displayed) {
        views::CheatButtonView* button =
            mainPage != nullptr ? mainPage->ButtonOf(*entry.first) : nullptr;
        // A class without a button cannot be tapped, so it is passed over even if it has the
        // cheat.
        if (button == nullptr || !Named(*entry.first, cheatClass) || !Shows(entry, cheat)) {
            continue;
        }
        const int index = button->GetTransform().GetSiblingIndex();
        // The map's order need not be the page's. With matches at sibling indices 4, 1 and 3, the
        // target moves from 4 to 1 and stays there.
        if (target == nullptr || index < targetIndex) {
            target = entry.first.get();
            targetIndex = index;
        }
    }
    if (target == nullptr) {
        return {.reason = "it is not on the cheat menu"};
    }
    // A class button cannot be reached from an open page, so the way leads back first; the next
    // call then finds no active class and taps the target's button.
    if (active != nullptr) {
        engine::ui::Button* back = screen->BackButton();
        if (back == nullptr) {
            return {.reason = "the open page has no back button"};
        }
        return TapOn(back->GetGameObject(), CheatTap::Step::Page);
    }
    // No null check is needed: a target is set only when the main page exists and has a button for
    // it.
    return TapOn(mainPage->ButtonOf(*target)->GetGameObject(), CheatTap::Step::Page);
}

}  // namespace framework::cheats::binding
