#pragma once

#include <memory>
#include <vector>

#include "game/facilities/FacilityClass.h"
#include "ioc/Injector.h"

namespace game::facilities {

class BalanceModel;
class FacilityEnvModel;
class FacilityEnvRegistrationSignal;
class FacilityEnvSwitcherMediator;
class FacilityEnvSwitcherView;
class OnUpgradeFacilitySignal;

// Files the scene's level switchers by facility and switches a facility's scenery when it is
// upgraded. A singleton of the game context.
class FacilityEnvService {
public:
    ~FacilityEnvService();

    void Inject(ioc::Injector& in);

    // Starts switching scenery on upgrades; a second call changes nothing.
    void Init();
    // File a switcher's view or mediator under its facility definition. A switcher without a
    // definition is not filed (logged).
    void AddSwitcherView(FacilityEnvSwitcherView& view);
    void AddSwitcherMediator(FacilityEnvSwitcherMediator& mediator);
    void RemoveSwitcherMediator(FacilityEnvSwitcherMediator& mediator);
    std::vector<FacilityEnvSwitcherMediator*> GetEnvMediators(const FacilityClass& facility) const;

    // Shows the facility's pieces whose level rule holds at its level and hides those it has
    // outgrown; pieces it has not reached yet stay as they are.
    void SwitchFacilityEnv(const FacilityClass* facility);

private:
    std::shared_ptr<FacilityEnvModel> _facilityEnvModel;
    std::shared_ptr<BalanceModel> _balanceModel;
    std::shared_ptr<OnUpgradeFacilitySignal> _onUpgradeFacilitySignal;
    std::shared_ptr<FacilityEnvRegistrationSignal> _facilityEnvRegistrationSignal;
};

}  // namespace game::facilities
