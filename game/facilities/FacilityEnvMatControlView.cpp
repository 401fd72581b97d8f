#include "game/economy/FacilityEnvMatControlView.h"

#include "engine/core/Runtime.h"

namespace game::economy {

void FacilityEnvMatControlView::Update() {
    if (OnFrame) {
        OnFrame(GetRuntime().GetTime().GameTime());
    }
}

}  // namespace game::economy
