/*
 * Shows, hides and places the hint's hand, and passes each frame's update to the listener that
 * chooses the point. A missing hand turns these calls into no-ops.
 */
#include "game/windows/FirstPurchaseHintView.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/UiSystem.h"

namespace game::windows {

void FirstPurchaseHintView::Show() {
    if (hand) {
        hand->GetGameObject().SetActive(true);
    }
}

void FirstPurchaseHintView::Hide() {
    if (hand) {
        hand->GetGameObject().SetActive(false);
    }
}

bool FirstPurchaseHintView::IsShown() const {
    return hand && hand->GetGameObject().ActiveInHierarchy();
}

void FirstPurchaseHintView::PointAt(engine::math::Vector2 screenPoint) {
    const auto* area = GetGameObject().GetComponent<engine::ui::RectTransform>();
    const auto* ui = GetRuntime().GetSystem<engine::ui::UiSystem>();
    if (!hand || area == nullptr || ui == nullptr) {
        return;
    }
    // Rects measure from the bottom left; the hand's anchor is the middle of this area.
    const engine::math::Vector2 local =
        area->ScreenToLocal({screenPoint.x, ui->GetScreenSize().y - screenPoint.y});
    // Unscaled time keeps the hand bobbing when game time is slowed or paused.
    const double time = GetRuntime().GetTime().UnscaledTime();
    const auto phase = static_cast<float>(time * bobsPerSecond * 2.0 * std::numbers::pi);
    // The cosine is shifted to run from 0 to bobDistance. With 12 units and one bob a second, the
    // offset is 0 at 0 s, 6 at 0.25 s and 12 at 0.5 s.
    const float bob = bobDistance * 0.5f * (1.0f - std::cos(phase));
    hand->SetAnchoredPosition({local.x, local.y - bob});
}

void FirstPurchaseHintView::Update() {
    _onUpdate.Invoke();
}

}  // namespace game::windows
