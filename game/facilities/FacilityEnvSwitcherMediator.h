#pragma once

#include <memory>

#include "game/facilities/FacilityEnvSwitcherView.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::facilities {

class BalanceModel;
class FacilityEnvService;

// Shows or hides its piece of scenery by its facility's level; filed with the facility
// environment while registered.
class FacilityEnvSwitcherMediator : public ioc::ViewMediator<FacilityEnvSwitcherView> {
public:
    void Inject(ioc::Injector& in);

    void OnRegister() override;
    void OnRemove() override;

    // Shows the piece when its level rule holds at the facility's current level, hides it
    // otherwise. A piece whose facility is unknown stays as it is.
    void CheckLevel();
    // appearLevel <= level < disappearLevel.
    bool IsVisibleAt(int level) const;
    void SetVisible(bool visible);

private:
    std::shared_ptr<BalanceModel> _balanceModel;
    std::shared_ptr<FacilityEnvService> _facilityEnvService;
};

}  // namespace game::facilities
