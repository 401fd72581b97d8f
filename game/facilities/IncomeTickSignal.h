#pragma once

#include <memory>
#include <vector>

#include "game/facilities/FacilityScriptable.h"
#include "ioc/Signal.h"

namespace game::facilities {

// An income tick was paid over this list of facilities (its bought ones paid): raised by the
// money counter once it has paid, for what shows the pay.
class IncomeTickSignal
    : public ioc::Signal<const std::vector<std::shared_ptr<const FacilityScriptable>>&> {};

}  // namespace game::facilities
