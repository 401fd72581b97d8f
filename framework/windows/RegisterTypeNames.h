#pragma once

namespace framework::windows {

// Gives the windows package's types the full names its log lines print.
void RegisterTypeNames();

}  // namespace framework::windows
