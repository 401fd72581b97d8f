#pragma once

namespace framework::cheats {

// The style of a message line; None hides it.
enum class CheatMessageTypes { None = 0, Info = 1, Warning = 2, Error = 3 };

}  // namespace framework::cheats
