#pragma once

#include <vector>

#include "game/agents/ViewStruct.h"

namespace game::agents {

// The looks of the characters, a data asset: skins take the first look listed for their type.
struct ViewVariety {
    std::vector<ViewStruct> characterViews;

    template <class V>
    void VisitFields(V& v) {
        v("characterViews", characterViews);
    }
};

}  // namespace game::agents
