#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sink.h"
#include "engine/serial/FieldRange.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/windows/BaseOptionsWindow.h"
#include "game/facilities/FacilityScriptable.h"
#include "game/windows/GameWindowLayers.h"
#include "game/windows/MoneyCounterUIOptions.h"

namespace game::windows {

// The always-visible money display: the money, what a tick pays and a bar filling towards the
// next tick, a "+N" rising from it at each tick; and the list of facilities whose income its
// mediator pays.
class MoneyCounterUIView final
    : public framework::windows::BaseOptionsWindow<MoneyCounterUIOptions> {
public:
    framework::windows::WindowLayers WindowLayer() const override {
        return GameWindowLayers::MoneyCounter;
    }

    template <class V>
    void VisitFields(V& v) {
        BaseWindow::VisitFields(v);
        v("moneyText", moneyText);
        v("incomeText", incomeText);
        v("tickBar", tickBar);
        v("gainText", gainText);
        v("countSeconds", countSeconds, engine::serial::FieldRange::Between(0, 5));
        v("gainRise", gainRise, engine::serial::FieldRange::Between(0, 500));
        v("gainSeconds", gainSeconds, engine::serial::FieldRange::Between(0, 5));
        v("facilityForMoney", facilityForMoney);
    }

    engine::core::Ref<engine::ui::Text> moneyText;
    // What one tick pays now, and how far the next tick is, as the bar's fill.
    engine::core::Ref<engine::ui::Text> incomeText;
    engine::core::Ref<engine::ui::Image> tickBar;
    // The "+N" of a tick, rising gainRise UI units from where it is authored over gainSeconds.
    engine::core::Ref<engine::ui::Text> gainText;
    float gainRise = 36.0f;
    float gainSeconds = 1.2f;
    // How long the money takes to count up to its new value after a tick.
    float countSeconds = 0.5f;
    std::vector<std::shared_ptr<const facilities::FacilityScriptable>> facilityForMoney;
    // Raised when the view is enabled again after it was disabled.
    engine::core::Sink<> OnEnableAction() { return _onEnableAction; }
    // Every frame.
    engine::core::Sink<> OnUpdate() { return _onUpdate; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::core::Event<> _onEnableAction;
    engine::core::Event<> _onUpdate;
};

}  // namespace game::windows
