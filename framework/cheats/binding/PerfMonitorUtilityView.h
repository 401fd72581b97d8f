#pragma once

#include "framework/cheats/binding/BaseUtilityView.h"
#include "framework/cheats/binding/PerfMonitorCheats.h"

namespace framework::cheats::binding {

// An object that follows the performance monitor's stored switch.
class PerfMonitorUtilityView final : public BaseUtilityView {
protected:
    std::string_view _playerPrefsName() const override { return PerfMonitorCheats::PrefsKey; }
};

}  // namespace framework::cheats::binding
