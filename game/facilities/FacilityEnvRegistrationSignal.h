#pragma once

#include "ioc/Signal.h"

namespace game::facilities {

class FacilityEnvSwitcherMediator;

// A level switcher's mediator has been filed with the facility environment.
class FacilityEnvRegistrationSignal : public ioc::Signal<FacilityEnvSwitcherMediator*> {};

}  // namespace game::facilities
