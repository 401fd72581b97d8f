/*
 * Runs the money display and the periodic income behind it. IncomeRoutine waits out a period and
 * calls PayIncome, which pays through the balance model and starts the count-up that Animate
 * advances every frame. Money changed by anything else arrives through the money listener and is
 * shown at once. The _paying flag separates the two paths, and _countAge equal to or above the
 * view's countSeconds means that no count is running.
 */
#include "game/windows/MoneyCounterUIMediator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/InputSystem.h"
#include "framework/utilities/StringFormatter.h"
#include "framework/windows/OpenWindowRequest.h"
#include "game/facilities/OfflineIncome.h"
#include "game/sound/GameSound.h"
#include "game/windows/WelcomeBackPopupOptions.h"
#include "game/windows/WelcomeBackPopupView.h"

namespace game::windows {

void MoneyCounterUIMediator::OnRegister() {
    _countTo = GDModel->Money();
    // Starts with the count finished, so Animate does not count up to the opening balance.
    _countAge = View->countSeconds;
    if (View->gainText) {
        if (const auto* rect = View->gainText->GetGameObject().GetComponent<engine::ui::RectTransform>()) {
            // The authored position is kept because Animate moves the label; each rise starts from
            // here again.
            _gainPosition = rect->GetAnchoredPosition();
        }
        View->gainText->GetGameObject().SetActive(false);
    }
    UpdateMoneyCounter(GDModel->Money());
    ShowIncome();
    _moneyListener =
        GDModel->OnMoneyChange().Add([this](float money) { UpdateMoneyCounter(money); });
    View->OnEnableAction().Add(this, &MoneyCounterUIMediator::StartRoutines);
    View->OnUpdate().Add(this, &MoneyCounterUIMediator::Animate);
    // Comes after the money listener is added, so a change of the balance made here reaches the
    // counter.
    PayOfflineIncome();
    StartRoutines();
}

void MoneyCounterUIMediator::PayOfflineIncome() {
    const facilities::OfflineIncome::Payment paid =
        facilities::OfflineIncome::Pay(*GDModel, *BalanceModel, View->facilityForMoney,
                                       IncomePeriod);
    if (paid.money <= 0.0f) {
        return;
    }
    auto options = std::make_shared<WelcomeBackPopupOptions>();
    options->money = paid.money;
    // Turns whole ticks back into time: with a period of 5 seconds, 120 ticks would read as 600
    // seconds.
    options->seconds = paid.ticks * static_cast<double>(IncomePeriod);
    options->atMost = paid.capped;
    auto request = framework::windows::OpenWindowRequest::For<WelcomeBackPopupView>();
    request->WindowOptions = std::move(options);
    OpenWindowSignal->Dispatch(request);
}

void MoneyCounterUIMediator::OnRemove() {
    // The game data model may outlive the counter (it is shared across contexts), so the
    // listener goes with the mediator.
    GDModel->OnMoneyChange().Remove(_moneyListener);
    _moneyListener = engine::core::ListenerId::None;
    View->OnEnableAction().Remove(this, &MoneyCounterUIMediator::StartRoutines);
    View->OnUpdate().Remove(this, &MoneyCounterUIMediator::Animate);
    View->StopRoutine(_income);
    View->StopRoutine(_keys);
}

void MoneyCounterUIMediator::UpdateMoneyCounter(float money) {
    // A tick's changes count up together once it is paid; any other change shows at once.
    if (_paying) {
        return;
    }
    _countTo = money;
    // Ends a count in progress; otherwise the next Animate would overwrite this amount with an
    // in-between value.
    _countAge = View->countSeconds;
    ShowMoney(money);
}

void MoneyCounterUIMediator::ShowMoney(float money) {
    if (View->moneyText) {
        View->moneyText->SetText(
            framework::utilities::StringFormatter::ToIdleFormat(money, false, 2, 1, true));
    }
}

void MoneyCounterUIMediator::ShowIncome() {
    if (!View->incomeText || BalanceModel == nullptr) {
        return;
    }
    // Levels change in many ways (purchases, cheats, loads): the sum is read every frame and
    // the text made only when it changed.
    const float income = BalanceModel->IncomePerTick(View->facilityForMoney);
    // Nothing is stored before the first call, so the first income is drawn even when it is zero.
    if (_shownIncome && *_shownIncome == income) {
        return;
    }
    _shownIncome = income;
    View->incomeText->SetText(
        "+" + framework::utilities::StringFormatter::ToIdleFormat(income, false, 2, 1, true) +
        " per " + std::to_string(static_cast<int>(IncomePeriod)) + " s");
}

void MoneyCounterUIMediator::Animate() {
    ShowIncome();
    const engine::core::Time& time = View->GetRuntime().GetTime();
    if (View->tickBar) {
        // The share of the current period that has passed, clamped because a frame can land beyond
        // the period's end before the routine resumes.
        const double progress = (time.GameTime() - _tickStart) / IncomePeriod;
        View->tickBar->SetFillAmount(static_cast<float>(std::clamp(progress, 0.0, 1.0)));
    }
    const float delta = time.DeltaTime();
    // Also guards the division below: with countSeconds at zero this block is never entered.
    if (_countAge < View->countSeconds) {
        _countAge = std::min(_countAge + delta, View->countSeconds);
        const float t = _countAge / View->countSeconds;
        // Eases out, fast at first and slow at the end. Halfway through, t = 0.5 gives 0.75, so a
        // count from 100 to 200 shows 175.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        // The last step shows the exact target instead of a rounded value.
        ShowMoney(t >= 1.0f ? _countTo : std::round(_countFrom + (_countTo - _countFrom) * eased));
    }
    if (View->gainText && View->gainText->GetGameObject().ActiveSelf()) {
        _gainAge += delta;
        // A gainSeconds of zero or less counts as finished, which hides the label on the first
        // frame.
        const float t = View->gainSeconds > 0.0f ? _gainAge / View->gainSeconds : 1.0f;
        auto* rect = View->gainText->GetGameObject().GetComponent<engine::ui::RectTransform>();
        if (t >= 1.0f || rect == nullptr) {
            View->gainText->GetGameObject().SetActive(false);
            return;
        }
        rect->SetAnchoredPosition({_gainPosition.x, _gainPosition.y + View->gainRise * t});
        // Fades slowly at first: opacity is still 0.75 at half time, when half of the rise is
        // done.
        View->gainText->SetOpacity(1.0f - t * t);
    }
}

void MoneyCounterUIMediator::StartRoutines() {
    // A view that is inactive at registration starts no routines here; its enable event calls this
    // again.
    if (!View->IsActiveAndEnabled()) {
        return;
    }
    _income = View->StartRoutine(IncomeRoutine());
    if (IsMoneyKeyEnabled()) {
        _keys = View->StartRoutine(KeyRoutine());
    }
}

// Builds without NDEBUG always have the key; the others need a cheat configuration with its menu
// enabled.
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
        // Taken anew for each period, as it is the zero point of the tick bar.
        _tickStart = View->GetRuntime().GetTime().GameTime();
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
        // Yields once per frame; without it the loop would never return control.
        co_await engine::core::NextFrame{};
    }
}

void MoneyCounterUIMediator::PayIncome() {
    if (BalanceModel == nullptr) {
        return;
    }
    const float before = GDModel->Money();
    // Raised only around the payment, so the listener ignores its changes and the whole gain is
    // counted up as one.
    _paying = true;
    BalanceModel->PayIncome(View->facilityForMoney);
    _paying = false;
    // Measured as the difference in the balance, so it covers the whole payment however many
    // changes it took.
    const float gain = GDModel->Money() - before;
    if (gain > 0.0f) {
        Sounds->PlaySound(framework::api::sound::SoundEnumValue::Of(sound::GameSound::Coins),
                          nullptr);
        // From what is shown, which may still be counting from the tick before.
        _countFrom = _countAge < View->countSeconds
                         ? _countFrom + (_countTo - _countFrom) * (_countAge / View->countSeconds)
                         : _countTo;
        _countTo = GDModel->Money();
        // Zero starts the count. Without a positive duration the count is marked finished, and the
        // new total is shown directly below.
        _countAge = View->countSeconds > 0.0f ? 0.0f : View->countSeconds;
        if (_countAge >= View->countSeconds) {
            ShowMoney(_countTo);
        }
        if (View->gainText) {
            View->gainText->SetText(
                "+" + framework::utilities::StringFormatter::ToIdleFormat(gain, false, 2, 1, true));
            View->gainText->SetOpacity(1.0f);
            View->gainText->GetGameObject().SetActive(true);
            _gainAge = 0.0f;
        }
    }
    // Sent after the payment and even when nothing was gained, so listeners hear of each tick and
    // find the balance already updated.
    IncomeTickSignal->Dispatch(View->facilityForMoney);
}

}  // namespace game::windows
