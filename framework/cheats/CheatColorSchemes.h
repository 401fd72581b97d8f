#pragma once

#include <string>

namespace framework::cheats {

// The colour schemes a class or method may declare.
enum class CheatColorSchemes {
    None = 0,
    Custom = 1,
    RedAndWhite = 2,
    BlueAndWhite = 3,
    GreenAndWhite = 4,
    OrangeAndBlack = 5,
};

// "RedAndWhite", ...; the number for a value outside the list.
std::string CheatColorSchemeName(CheatColorSchemes scheme);

}  // namespace framework::cheats
