/*
 * Runs purchase punches, particle bursts and coin pops from per-frame ages. Punch and PopCoin put
 * entries into two lists; Update first invokes _onUpdate, so that effects started by its listeners
 * already move in the same frame, then advances both lists by the frame's delta. A finished punch
 * is erased, while a finished coin is hidden and stays in its list for FreeCoin to hand out again.
 * OnDisable pushes both lists to their end, so no target stays swollen and no coin stays in use.
 */
#include "game/facilities/FacilityEffectsView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/serial/SceneReader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace game::facilities {

void FacilityEffectsView::Punch(engine::core::Transform& target) {
    // A target already listed keeps the scale saved by its first punch; reading the scale again in
    // mid-swing would make a swollen size its new rest size.
    for (PunchState& punch : _punches) {
        if (punch.target.Get() == &target) {
            punch.age = 0.0f;  // a second purchase swells it again from where it rests
            return;
        }
    }
    _punches.push_back({engine::core::Ref<engine::core::Transform>(&target), target.GetLocalScale()});
}

void FacilityEffectsView::Burst(const engine::math::Vector3& position) {
    if (burst) {
        burst->GetTransform().SetPosition(position + engine::math::Vector3(0.0f, burstHeight, 0.0f));
        burst->Emit(burstCount);
    }
}

void FacilityEffectsView::PopCoin(engine::math::Vector2 screenPoint) {
    const auto* area = GetGameObject().GetComponent<engine::ui::RectTransform>();
    const auto* ui = GetRuntime().GetSystem<engine::ui::UiSystem>();
    CoinState* coin = FreeCoin();
    if (area == nullptr || ui == nullptr || coin == nullptr) {
        return;
    }
    // Rects measure from the bottom left.
    coin->start = area->ScreenToLocal({screenPoint.x, ui->GetScreenSize().y - screenPoint.y});
    coin->age = 0.0f;
    coin->inUse = true;
    coin->image->GetGameObject().SetActive(true);
    // A zero step puts the coin at its start with full opacity, clearing what its last flight left
    // behind.
    MoveCoins(0.0f);
}

int FacilityEffectsView::CoinsShown() const {
    return static_cast<int>(
        std::count_if(_coins.begin(), _coins.end(), [](const CoinState& c) { return c.inUse; }));
}

void FacilityEffectsView::KeepCoins(int count) {
    // A negative count is raised to 0 first, since the cast would turn it into a huge size.
    _coins.reserve(static_cast<size_t>(std::max(count, 0)));
    // A null from MakeCoin ends the loop, so a missing original cannot keep it spinning.
    while (CoinsMade() < count && MakeCoin() != nullptr) {
    }
}

FacilityEffectsView::CoinState* FacilityEffectsView::FreeCoin() {
    for (CoinState& coin : _coins) {
        if (!coin.inUse && coin.image) {
            return &coin;
        }
    }
    return MakeCoin();
}

// The returned pointer points into _coins and holds only until the next copy is added.
FacilityEffectsView::CoinState* FacilityEffectsView::MakeCoin() {
    auto* reader = GetRuntime().GetSystem<engine::serial::SceneReader>();
    if (!coin || reader == nullptr) {
        return nullptr;
    }
    engine::core::GameObject& copy =
        reader->Instantiate(coin->GetGameObject(), coin->GetTransform().GetParent());
    _coins.push_back({engine::core::Ref<engine::ui::Image>(copy.GetComponent<engine::ui::Image>())});
    return _coins.back().image ? &_coins.back() : nullptr;
}

void FacilityEffectsView::Update() {
    _onUpdate.Invoke();
    const float delta = GetRuntime().GetTime().DeltaTime();
    MovePunches(delta);
    MoveCoins(delta);
}

void FacilityEffectsView::OnDisable() {
    // A step of the whole duration takes every punch to t = 1, where the swell is 0 and the rest
    // scale returns.
    MovePunches(punchSeconds);
    for (CoinState& coin : _coins) {
        coin.age = coinSeconds;
    }
    MoveCoins(0.0f);
}

void FacilityEffectsView::MovePunches(float delta) {
    for (PunchState& punch : _punches) {
        punch.age += delta;
        if (!punch.target) {
            continue;
        }
        const float t = punchSeconds > 0.0f ? std::min(punch.age / punchSeconds, 1.0f) : 1.0f;
        // Up at once, then two dying swings back to rest.
        const float swell = std::sin(t * 2.5f * std::numbers::pi_v<float>) * (1.0f - t);
        punch.target->SetLocalScale(punch.scale * (1.0f + (punchScale - 1.0f) * swell));
    }
    std::erase_if(_punches, [this](const PunchState& punch) {
        return !punch.target || punch.age >= punchSeconds;
    });
}

void FacilityEffectsView::MoveCoins(float delta) {
    for (CoinState& coin : _coins) {
        if (!coin.inUse || !coin.image) {
            continue;
        }
        coin.age += delta;
        auto* rect = coin.image->GetGameObject().GetComponent<engine::ui::RectTransform>();
        const float t = coinSeconds > 0.0f ? std::min(coin.age / coinSeconds, 1.0f) : 1.0f;
        if (t >= 1.0f || rect == nullptr) {
            coin.inUse = false;
            coin.image->GetGameObject().SetActive(false);
            continue;
        }
        rect->SetAnchoredPosition({coin.start.x, coin.start.y + coinRise * t});
        // Squaring t holds the fade back: halfway up the coin still has 0.75 opacity.
        coin.image->SetOpacity(1.0f - t * t);
    }
}

}  // namespace game::facilities
