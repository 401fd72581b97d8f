#pragma once

#include "engine/math/Math.h"

namespace framework::cheats {

// The two colours of a scheme (RGBA, components 0-1), fixed when made.
class CheatColorSchemeSettings {
public:
    CheatColorSchemeSettings(engine::math::Vector4 primary, engine::math::Vector4 secondary)
        : _primary(primary), _secondary(secondary) {}

    const engine::math::Vector4& PrimaryColor() const { return _primary; }
    const engine::math::Vector4& SecondaryColor() const { return _secondary; }

private:
    engine::math::Vector4 _primary;
    engine::math::Vector4 _secondary;
};

}  // namespace framework::cheats
