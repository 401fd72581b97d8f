#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/agents/ItemViewTypes.h"

namespace game::agents {

// The prop objects one item type shows on an agent.
struct ItemViewStruct {
    ItemViewTypes Type = ItemViewTypes::None;
    std::vector<engine::core::Ref<engine::core::GameObject>> Items;

    template <class V>
    void VisitFields(V& v) {
        v("Type", Type);
        v("Items", Items);
    }
};

}  // namespace game::agents
