#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sink.h"
#include "engine/ui/Text.h"
#include "framework/windows/BaseOptionsWindow.h"
#include "game/facilities/FacilityScriptable.h"
#include "game/windows/GameWindowLayers.h"
#include "game/windows/MoneyCounterUIOptions.h"

namespace game::windows {

// The always-visible money display, and the list of facilities whose income its mediator pays.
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
        v("facilityForMoney", facilityForMoney);
    }

    engine::core::Ref<engine::ui::Text> moneyText;
    std::vector<std::shared_ptr<const facilities::FacilityScriptable>> facilityForMoney;
    // Raised when the view is enabled again after it was disabled.
    engine::core::Sink<> OnEnableAction() { return _onEnableAction; }

protected:
    void OnEnable() override;

private:
    engine::core::Event<> _onEnableAction;
};

}  // namespace game::windows
