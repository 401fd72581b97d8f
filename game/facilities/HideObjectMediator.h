#pragma once

#include <memory>

#include "game/facilities/FacilityClass.h"
#include "game/facilities/HideObjectView.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::facilities {

class BalanceModel;
class OnUpgradeFacilitySignal;

// Applies its view's hide rule when registered and after every upgrade. A rule only ever acts
// one way: it never undoes what it did.
class HideObjectMediator : public ioc::ViewMediator<HideObjectView> {
public:
    void Inject(ioc::Injector& in);

    void OnRegister() override;
    void OnRemove() override;

    void CheckRule();

private:
    void OnUpgrade(const FacilityClass* facility);
    // 0 for a missing or unknown definition.
    int LevelOf(const FacilityScriptable* definition) const;

    std::shared_ptr<BalanceModel> _balanceModel;
    std::shared_ptr<OnUpgradeFacilitySignal> _onUpgradeFacilitySignal;
};

}  // namespace game::facilities
