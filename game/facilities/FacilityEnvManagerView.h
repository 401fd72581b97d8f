#pragma once

#include "ioc/View.h"

namespace game::facilities {

// Sits above the scene's level switchers; its mediator files them all and turns a facility's
// preview scenery on and off.
class FacilityEnvManagerView : public ioc::View {};

}  // namespace game::facilities
