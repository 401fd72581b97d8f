#pragma once

#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "framework/api/sound/ISoundOperationsService.h"
#include "framework/cheats/binding/CheatConfiguration.h"
#include "framework/windows/WindowSignals.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/GameDataModel.h"
#include "game/facilities/IncomeTickSignal.h"
#include "game/windows/MoneyCounterUIView.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::windows {

// Shows the money in short form and pays the depot's passive income: every 20 seconds of
// scaled game time each bought facility on the counter's list adds its income, with the
// clink of coins when anything came in. The counter shows what a tick pays and fills its bar
// towards the next one; at a tick the money counts up to its new value and the gain rises from
// the counter. A start after time away first pays the ticks missed meanwhile and opens the
// welcome-back popup that says so. In development builds and with the cheat menu the M key
// adds 100.
class MoneyCounterUIMediator final : public ioc::ViewMediator<MoneyCounterUIView> {
public:
    static constexpr float IncomePeriod = 20.0f;
    static constexpr float CheatMoney = 100.0f;

    void Inject(ioc::Injector& in) {
        in(GDModel);
        in(BalanceModel);
        in(OpenWindowSignal);
        in(IncomeTickSignal);
        in(Sounds);
        // Bound by the cheat package, which an application scene may leave out.
        in.Optional(CheatConfiguration);
    }

    void OnRegister() override;
    void OnRemove() override;

    void UpdateMoneyCounter(float money);
    // Whether the M key adds money: a developer shortcut of debug builds and of the cheat
    // configuration (--cheats), which shipped builds leave out.
    bool IsMoneyKeyEnabled() const;

    std::shared_ptr<facilities::GameDataModel> GDModel;
    std::shared_ptr<facilities::BalanceModel> BalanceModel;
    std::shared_ptr<framework::windows::OpenWindowSignal> OpenWindowSignal;
    std::shared_ptr<facilities::IncomeTickSignal> IncomeTickSignal;
    std::shared_ptr<framework::api::sound::ISoundOperationsService> Sounds;
    std::shared_ptr<framework::cheats::binding::CheatConfiguration> CheatConfiguration;

private:
    // The routines run on the view and end with it being disabled; they start again when it is
    // enabled again, so a counter that was hidden keeps paying once it is back.
    void StartRoutines();
    engine::core::Routine IncomeRoutine();
    engine::core::Routine KeyRoutine();
    void PayIncome();
    void PayOfflineIncome();
    // Each frame: the bar, the count and the rising gain.
    void Animate();
    void ShowMoney(float money);
    void ShowIncome();

    engine::core::ListenerId _moneyListener = engine::core::ListenerId::None;
    engine::core::RoutineHandle _income;
    engine::core::RoutineHandle _keys;
    // When the running wait for the next tick began, in game time.
    double _tickStart = 0.0;
    bool _paying = false;
    // The money shown while it counts from one value to the next.
    float _countFrom = 0.0f;
    float _countTo = 0.0f;
    float _countAge = 0.0f;
    float _gainAge = 0.0f;
    std::optional<float> _shownIncome;
    engine::math::Vector2 _gainPosition{0.0f};
};

}  // namespace game::windows
