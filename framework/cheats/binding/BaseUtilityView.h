#pragma once

#include <string_view>

#include "ioc/View.h"

namespace framework::cheats::binding {

// A view whose object follows a switch stored in the preferences: before its first frame it is
// active exactly when the stored value is not 0; with nothing stored it turns inactive and 0 is
// stored, so it is off on the first run.
class BaseUtilityView : public ioc::View {
protected:
    virtual std::string_view _playerPrefsName() const = 0;
    void Start() override;
};

}  // namespace framework::cheats::binding
