#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/api/sound/ISoundOperationsService.h"
#include "framework/cheats/binding/CheatConfiguration.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/GameDataModel.h"
#include "game/windows/MoneyCounterUIView.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::windows {

// Shows the money in short form and pays the depot's passive income: every 20 seconds of
// scaled game time each bought facility on the counter's list adds its income, with the
// clink of coins when anything came in. In development builds and with the cheat menu the M
// key adds 100.
class MoneyCounterUIMediator final : public ioc::ViewMediator<MoneyCounterUIView> {
public:
    static constexpr float IncomePeriod = 20.0f;
    static constexpr float CheatMoney = 100.0f;

    void Inject(ioc::Injector& in) {
        in(GDModel);
        in(BalanceModel);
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
    std::shared_ptr<framework::api::sound::ISoundOperationsService> Sounds;
    std::shared_ptr<framework::cheats::binding::CheatConfiguration> CheatConfiguration;

private:
    // The routines run on the view and end with it being disabled; they start again when it is
    // enabled again, so a counter that was hidden keeps paying once it is back.
    void StartRoutines();
    engine::core::Routine IncomeRoutine();
    engine::core::Routine KeyRoutine();
    void PayIncome();

    engine::core::ListenerId _moneyListener = engine::core::ListenerId::None;
    engine::core::RoutineHandle _income;
    engine::core::RoutineHandle _keys;
};

}  // namespace game::windows
