#pragma once

#include <memory>

#include "game/facilities/FacilityClass.h"
#include "game/facilities/FacilityEnvManagerView.h"
#include "ioc/Injector.h"
#include "ioc/Mediator.h"

namespace game::facilities {

class FacilityEnvService;
class SetStatusUnboughtFacilitySignal;

// Files every level switcher below its view (inactive ones included), brings each to its
// level and starts the facility environment; shows the preview of an unbought facility while
// it is selected.
class FacilityEnvManagerMediator : public ioc::ViewMediator<FacilityEnvManagerView> {
public:
    void Inject(ioc::Injector& in);

    void OnRegister() override;
    void OnRemove() override;

    // Pieces of the facility with appearLevel 1 or below are shown while status is true,
    // except hideOnTap pieces, which are hidden; status false does the reverse.
    void SetStatusUnbought(const FacilityClass* facility, bool status);

private:
    std::shared_ptr<FacilityEnvService> _facilityEnvService;
    std::shared_ptr<SetStatusUnboughtFacilitySignal> _setStatusUnboughtFacilitySignal;
};

}  // namespace game::facilities
