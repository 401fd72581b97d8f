#pragma once

#include <string>

namespace framework::api::localization {

// One placeholder of a localised text and what replaces it.
struct LocalizationParam {
    std::string Name;
    std::string Value;
};

}  // namespace framework::api::localization
