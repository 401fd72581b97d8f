#pragma once

#include "framework/windows/WindowOptions.h"

namespace game::windows {

// The money counter opens without data.
class MoneyCounterUIOptions : public framework::windows::WindowOptions {};

}  // namespace game::windows
