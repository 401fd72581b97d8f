/*
 * Shows or hides a view's object according to facility levels read from the balance model.
 * OnRegister warns about incomplete data, applies the rule once and then listens for upgrades;
 * each upgrade runs the rule again until OnRemove ends the listening. Inject must have run before
 * OnRegister, which uses both injected objects.
 */
#include "game/facilities/HideObjectMediator.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "game/facilities/BalanceModel.h"
#include "game/facilities/GameDataModel.h"
#include "game/facilities/OnUpgradeFacilitySignal.h"

namespace game::facilities {

void HideObjectMediator::Inject(ioc::Injector& in) {
    in(_balanceModel);
    in(_onUpgradeFacilitySignal);
}

void HideObjectMediator::OnRegister() {
    const std::string where = "HideObjectView on '" + View->GetGameObject().GetName() + "'";
    if (!View->hideObject) {
        engine::core::Log::Warning(where + " has no hideObject");
    }
    for (const auto& definition : View->hideWhenItBought) {
        if (!definition || _balanceModel->FindModel(definition->facilityClass) == nullptr) {
            engine::core::Log::Warning(where +
                                       " lists a facility the game does not know; it never "
                                       "counts as bought");
        }
    }
    // Applied once here because facilities may already have levels when the view registers, with
    // no upgrade signal to follow.
    CheckRule();
    _onUpgradeFacilitySignal->AddListener(this, &HideObjectMediator::OnUpgrade);
}

void HideObjectMediator::OnRemove() {
    _onUpgradeFacilitySignal->RemoveListener(this, &HideObjectMediator::OnUpgrade);
}

// Which facility was upgraded does not matter, because CheckRule reads the listed levels afresh.
void HideObjectMediator::OnUpgrade(const FacilityClass*) {
    CheckRule();
}

void HideObjectMediator::CheckRule() {
    engine::core::GameObject* object = View->hideObject.Get();
    if (object == nullptr) {
        return;
    }
    const auto& definitions = View->hideWhenItBought;
    switch (View->configuration) {
        case HideConfiguration::JustHide:
            if (std::any_of(definitions.begin(), definitions.end(),
                            [this](const auto& d) { return LevelOf(d.get()) > 0; })) {
                object->SetActive(false);
            }
            break;
        case HideConfiguration::EnableWhenReachLevel:
        case HideConfiguration::DisableWhenReachLevel: {
            // Levels 2, 3 and 1 count as 2 of 3, so the object is left as it is; at 2, 3 and 2 the
            // rule acts. A null or unknown entry has level 0 and keeps the rule from being met,
            // while an empty list meets it at once.
            const auto reached = static_cast<std::size_t>(
                std::count_if(definitions.begin(), definitions.end(),
                              [this](const auto& d) { return LevelOf(d.get()) > 1; }));
            if (reached == definitions.size()) {
                object->SetActive(View->configuration == HideConfiguration::EnableWhenReachLevel);
            }
            break;
        }
    }
}

int HideObjectMediator::LevelOf(const FacilityScriptable* definition) const {
    if (definition == nullptr) {
        return 0;
    }
    const auto model = _balanceModel->FindModel(definition->facilityClass);
    return model ? model->currentLevel() : 0;
}

}  // namespace game::facilities
