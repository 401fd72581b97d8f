#pragma once

#include "framework/windows/WindowOptions.h"

namespace game::windows {

// The bus popup opens without data.
class BusBuyPopupOptions : public framework::windows::WindowOptions {};

}  // namespace game::windows
