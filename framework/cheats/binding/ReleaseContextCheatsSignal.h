#pragma once

#include <optional>
#include <string>

#include "ioc/Signal.h"

namespace framework::cheats::binding {

// A context goes away: its cheats leave the menu. Carries the context's key (absent for the
// classes that belong to no context).
class ReleaseContextCheatsSignal : public ioc::Signal<std::optional<std::string>> {};

}  // namespace framework::cheats::binding
