#pragma once

#include <string>

namespace framework::cheats {

// The resource path of a view template a method uses instead of the standard one.
struct CustomCheatView {
    std::string ViewId;
};

}  // namespace framework::cheats
