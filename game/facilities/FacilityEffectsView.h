#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sink.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/serial/FieldRange.h"
#include "engine/ui/Image.h"
#include "ioc/View.h"

namespace game::facilities {

// What facilities do for the player, shown over the whole screen: a purchase makes its facility
// pop (a scale punch and a burst of particles) and each income tick puts a small coin over the
// facilities that paid, rising and fading. Coins are copies of the authored one, kept and
// reused; its mediator says where, once a frame.
class FacilityEffectsView final : public ioc::View {
public:
    // One burst in the world, moved to each facility bought, burstHeight metres above it so
    // that the particles clear its roof.
    engine::core::Ref<engine::anim::ParticleSystem> burst;
    int burstCount = 40;
    float burstHeight = 3.0f;
    // The scale a punched facility swells to, and how long it takes to settle back.
    float punchScale = 1.25f;
    float punchSeconds = 0.5f;
    // The coin pop's original, inactive under this view's rect.
    engine::core::Ref<engine::ui::Image> coin;
    float coinRise = 48.0f;  // UI units
    float coinSeconds = 0.9f;

    void Punch(engine::core::Transform& target);
    void Burst(const engine::math::Vector3& position);
    // A coin pop at a point in screen pixels from the top left.
    void PopCoin(engine::math::Vector2 screenPoint);
    // Coin pops in the air now, and copies made (in use or free).
    int CoinsShown() const;
    int CoinsMade() const { return static_cast<int>(_coins.size()); }
    // Copies the coin until count copies are kept, so that a tick shows its coins without
    // copying any.
    void KeepCoins(int count);

    // Every frame, before the effects move on; the mediator starts new ones here.
    engine::core::Sink<> OnUpdate() { return _onUpdate; }

    template <class V>
    void VisitFields(V& v) {
        v("burst", burst);
        v("burstCount", burstCount, engine::serial::FieldRange::Between(0, 1000));
        v("burstHeight", burstHeight, engine::serial::FieldRange::Between(0, 50));
        v("punchScale", punchScale, engine::serial::FieldRange::Between(1, 3));
        v("punchSeconds", punchSeconds, engine::serial::FieldRange::Between(0, 5));
        v("coin", coin);
        v("coinRise", coinRise, engine::serial::FieldRange::Between(0, 500));
        v("coinSeconds", coinSeconds, engine::serial::FieldRange::Between(0, 5));
    }

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct PunchState {
        engine::core::Ref<engine::core::Transform> target;
        engine::math::Vector3 scale{1.0f};
        float age = 0.0f;
    };
    struct CoinState {
        engine::core::Ref<engine::ui::Image> image;
        engine::math::Vector2 start{0.0f};
        float age = 0.0f;
        bool inUse = false;
    };
    void MovePunches(float delta);
    void MoveCoins(float delta);
    CoinState* FreeCoin();
    CoinState* MakeCoin();

    std::vector<PunchState> _punches;
    std::vector<CoinState> _coins;
    engine::core::Event<> _onUpdate;
};

}  // namespace game::facilities
