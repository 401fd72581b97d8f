/*
 * Guides a new player to the first purchase with a pointing hand. OnRegister decides once whether
 * the game is new; if so, the view's update event runs Place every frame, which asks Target for a
 * point and shows or hides the hand. The upgrade signal ends the hint by way of OnPurchase, which
 * drops both subscriptions. The _listening flag makes sure they are removed only once.
 */
#include "game/windows/FirstPurchaseHintMediator.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneQueries.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/windows/GameWindowLayers.h"
#include "game/windows/UpgradeFacilityPopupView.h"

namespace game::windows {

void FirstPurchaseHintMediator::OnRegister() {
    // Hidden before the check, so a game with purchases leaves here with no hand on screen and no
    // listeners.
    View->Hide();
    if (!NothingBoughtYet()) {
        return;
    }
    for (facilities::FacilityView* view : engine::core::FindComponentsInScene<facilities::FacilityView>(
             View->GetGameObject().GetScene(), true)) {
        // Gathered once to spare a scene search per frame; CheapestOnScreen therefore tests each
        // reference and its activity anew.
        _facilities.emplace_back(view);
    }
    OnUpgradeFacilitySignal->AddListener(this, &FirstPurchaseHintMediator::OnPurchase);
    View->OnUpdate().Add(this, &FirstPurchaseHintMediator::Place);
    _listening = true;
}

void FirstPurchaseHintMediator::OnRemove() {
    if (_listening) {
        OnUpgradeFacilitySignal->RemoveListener(this, &FirstPurchaseHintMediator::OnPurchase);
        View->OnUpdate().Remove(this, &FirstPurchaseHintMediator::Place);
        _listening = false;
    }
}

// A level differing from the authored one in either direction counts as progress: authored 1 and
// current 2 means no hint. With no models at all the game counts as new.
bool FirstPurchaseHintMediator::NothingBoughtYet() const {
    for (const auto& [facility, model] : BalanceModel->FacilityModels()) {
        if (model->currentLevel() != model->facilityScriptable()->CurrentLevel) {
            return false;
        }
    }
    return true;
}

bool FirstPurchaseHintMediator::Affordable(const facilities::FacilityModel* model) const {
    return model != nullptr && model->IsPurchaseAllowed() && GDModel->Money() >= model->NextPrice();
}

void FirstPurchaseHintMediator::Place() {
    const std::optional<engine::math::Vector2> target = Target();
    if (!target) {
        View->Hide();
        return;
    }
    View->Show();
    View->PointAt(*target);
}

// Other popups are tested first and suppress the hint. An open upgrade popup then decides alone:
// if its facility cannot be bought, there is no fallback to facilities in the scene behind it.
std::optional<engine::math::Vector2> FirstPurchaseHintMediator::Target() const {
    for (const framework::windows::WindowLayers layer :
         {GameWindowLayers::BusBuyPopup, GameWindowLayers::WelcomeBackPopup}) {
        if (WindowsModel->GetOpenWindows(layer)) {
            return std::nullopt;
        }
    }
    if (const auto popup = WindowsModel->GetOpenWindows(GameWindowLayers::UpgradeFacilitiesPopup)) {
        const auto* upgrade = dynamic_cast<const UpgradeFacilityPopupView*>(popup.Get());
        auto* ui = View->GetRuntime().GetSystem<engine::ui::UiSystem>();
        if (upgrade == nullptr || ui == nullptr || !upgrade->upgradeButton ||
            !Affordable(upgrade->currentFacilityModel.get())) {
            return std::nullopt;
        }
        return ui->ScreenPointOf(upgrade->upgradeButton->GetGameObject());
    }
    return CheapestOnScreen();
}

std::optional<engine::math::Vector2> FirstPurchaseHintMediator::CheapestOnScreen() const {
    engine::core::Runtime& runtime = View->GetRuntime();
    // The camera manager's, not a search of the whole scene in every frame.
    const engine::render::Camera* camera = CameraManager ? CameraManager->Camera().Get() : nullptr;
    const auto* events = runtime.GetSystem<engine::ui::EventSystem>();
    const auto* ui = runtime.GetSystem<engine::ui::UiSystem>();
    if (camera == nullptr) {
        return std::nullopt;
    }
    std::optional<engine::math::Vector2> cheapest;
    float lowest = std::numeric_limits<float>::infinity();
    for (const auto& view : _facilities) {
        if (!view || !view->facilityScriptable || !view->GetGameObject().ActiveInHierarchy()) {
            continue;
        }
        const auto model = BalanceModel->FindModel(view->facilityScriptable->facilityClass);
        // Only a strictly lower price replaces the candidate, so of two equal prices the first in
        // the list wins. This test comes before the projection and raycast to spare them for
        // facilities that cannot win.
        if (!Affordable(model.get()) || model->NextPrice() >= lowest) {
            continue;
        }
        const engine::math::Vector3 point =
            camera->WorldToScreenPoint(view->GetTransform().GetPosition());
        // A positive z means the point lies in front of the camera; without that test a facility
        // behind it could project into the screen's bounds.
        const bool onScreen = point.z > 0.0f && point.x >= 0.0f && point.y >= 0.0f &&
                              point.x <= static_cast<float>(camera->PixelWidth()) &&
                              point.y <= static_cast<float>(camera->PixelHeight());
        // A point under the UI (the money counter) cannot be tapped.
        const bool covered = events != nullptr && ui != nullptr &&
                             events->Raycast({point.x, ui->GetScreenSize().y - point.y}) != nullptr;
        // The lowest price moves only for a visible facility. With 20 off screen and 50 on screen,
        // the one at 50 is still chosen.
        if (onScreen && !covered) {
            lowest = model->NextPrice();
            cheapest = engine::math::Vector2(point.x, point.y);
        }
    }
    return cheapest;
}

void FirstPurchaseHintMediator::OnPurchase(const facilities::FacilityClass* /*facility*/) {
    // Hides the hand first, because once OnRemove has dropped the update listener, Place no longer
    // runs to do it.
    View->Hide();
    OnRemove();
}

}  // namespace game::windows
