#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sink.h"
#include "engine/math/Math.h"
#include "engine/serial/FieldRange.h"
#include "engine/ui/RectTransform.h"
#include "framework/api/tutorial/BaseTutorialView.h"

namespace game::windows {

// The pointing hand of a new game's first hint, over the whole screen: a tutorial component that
// puts its fingertip (the hand's pivot) at a screen point, bobbing below it. Its mediator says
// where, every frame.
class FirstPurchaseHintView final : public framework::api::tutorial::BaseTutorialView {
public:
    engine::core::Ref<engine::ui::RectTransform> hand;
    // How far below the point the fingertip bobs, in UI units, and how many bobs a second.
    float bobDistance = 12.0f;
    float bobsPerSecond = 1.0f;

    void Show() override;
    void Hide() override;
    bool IsShown() const;
    // A point in screen pixels from the top left.
    void PointAt(engine::math::Vector2 screenPoint);

    // Every frame; the mediator places the hand here.
    engine::core::Sink<> OnUpdate() { return _onUpdate; }

    template <class V>
    void VisitFields(V& v) {
        BaseTutorialView::VisitFields(v);
        v("hand", hand);
        v("bobDistance", bobDistance, engine::serial::FieldRange::Between(0, 200));
        v("bobsPerSecond", bobsPerSecond, engine::serial::FieldRange::Between(0, 10));
    }

protected:
    void Update() override;

private:
    engine::core::Event<> _onUpdate;
};

}  // namespace game::windows
