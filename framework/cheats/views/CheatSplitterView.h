#pragma once

#include "framework/cheats/views/CheatViewBase.h"

namespace framework::cheats::views {

// A separator line between the groups of a page and the blocks of an enumerator.
class CheatSplitterView final : public CheatViewBase {};

}  // namespace framework::cheats::views
