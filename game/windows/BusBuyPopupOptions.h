#pragma once

#include "framework/windows/WindowOptions.h"

namespace game::economy {

// The bus popup opens without data.
class BusBuyPopupOptions : public framework::windows::WindowOptions {};

}  // namespace game::economy
