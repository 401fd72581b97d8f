/*
 * Passes the game time to OnFrame each frame, if a callback is set.
 */
#include "game/facilities/FacilityEnvMatControlView.h"

#include "engine/core/Runtime.h"

namespace game::facilities {

void FacilityEnvMatControlView::Update() {
    if (OnFrame) {
        OnFrame(GetRuntime().GetTime().GameTime());
    }
}

}  // namespace game::facilities
