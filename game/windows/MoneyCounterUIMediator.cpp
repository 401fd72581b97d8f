#include "game/windows/MoneyCounterUIMediator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "framework/utilities/StringFormatter.h"
#include "game/sound/GameSound.h"

namespace game::windows {

void MoneyCounterUIMediator::OnRegister() {
    UpdateMoneyCounter(GDModel->Money());
    _moneyListener =
        GDModel->OnMoneyChange().Add([this](float money) { UpdateMoneyCounter(money); });
    View->OnEnableAction().Add(this, &MoneyCounterUIMediator::StartRoutines);
    StartRoutines();
}

void MoneyCounterUIMediator::OnRemove() {
    // The game data model may outlive the counter (it is shared across contexts), so the
    // listener goes with the mediator.
    GDModel->OnMoneyChange().Remove(_moneyListener);
    _moneyListener = engine::core::ListenerId::None;
    View->OnEnableAction().Remove(this, &MoneyCounterUIMediator::StartRoutines);
    View->StopRoutine(_income);
    View->StopRoutine(_keys);
}

void MoneyCounterUIMediator::UpdateMoneyCounter(float money) {
    if (View->moneyText) {
        View->moneyText->SetText(
            framework::utilities::StringFormatter::ToIdleFormat(money, false, 2, 1, true));
    }
}

void MoneyCounterUIMediator::StartRoutines() {
    if (!View->IsActiveAndEnabled()) {
        return;
    }
    _income = View->StartRoutine(IncomeRoutine());
    if (IsMoneyKeyEnabled()) {
        _keys = View->StartRoutine(KeyRoutine());
    }
}

bool MoneyCounterUIMediator::IsMoneyKeyEnabled() const {
#ifdef NDEBUG
    constexpr bool debugBuild = false;
#else
    constexpr bool debugBuild = true;
#endif
    return debugBuild || (CheatConfiguration != nullptr && CheatConfiguration->MenuEnabled());
}

engine::core::Routine MoneyCounterUIMediator::IncomeRoutine() {
    while (true) {
        co_await engine::core::WaitForSeconds{IncomePeriod};
        PayIncome();
    }
}

engine::core::Routine MoneyCounterUIMediator::KeyRoutine() {
    auto* input = View->GetRuntime().GetSystem<engine::input::InputSystem>();
    if (input == nullptr) {
        co_return;
    }
    while (true) {
        if (GDModel != nullptr && input->GetInput().GetKeyDown(SDLK_m)) {
            GDModel->SetMoney(GDModel->Money() + CheatMoney);
        }
        co_await engine::core::NextFrame{};
    }
}

void MoneyCounterUIMediator::PayIncome() {
    if (BalanceModel == nullptr) {
        return;
    }
    const float before = GDModel->Money();
    BalanceModel->PayIncome(View->facilityForMoney);
    if (GDModel->Money() > before) {
        Sounds->PlaySound(framework::api::sound::SoundEnumValue::Of(sound::GameSound::Coins),
                          nullptr);
    }
}

}  // namespace game::windows
