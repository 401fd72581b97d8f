/*
 * Maps each scheme to the spelling of its enumerator; a new enumerator needs its own case here to
 * get a name.
 */
#include "framework/cheats/CheatColorSchemes.h"

namespace framework::cheats {

std::string CheatColorSchemeName(CheatColorSchemes scheme) {
    switch (scheme) {
        case CheatColorSchemes::None:
            return "None";
        case CheatColorSchemes::Custom:
            return "Custom";
        case CheatColorSchemes::RedAndWhite:
            return "RedAndWhite";
        case CheatColorSchemes::BlueAndWhite:
            return "BlueAndWhite";
        case CheatColorSchemes::GreenAndWhite:
            return "GreenAndWhite";
        case CheatColorSchemes::OrangeAndBlack:
            return "OrangeAndBlack";
    }
    // Reached by a value cast from outside the list: 9 gives "9".
    return std::to_string(static_cast<int>(scheme));
}

}  // namespace framework::cheats
