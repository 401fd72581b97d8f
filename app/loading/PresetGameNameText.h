#pragma once

#include "app/loading/PresetText.h"

namespace app::loading {

// The game's name on the loading screen, styled like the other texts. The name itself is
// authored in the text; nothing fills it in at run time.
class PresetGameNameText final : public PresetText {
public:
    void UpdateGameNameText() {}
    bool IsGameNameUpdated() const { return true; }
};

}  // namespace app::loading
