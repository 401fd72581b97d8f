#pragma once

#include <memory>
#include <vector>

#include "engine/serial/Template.h"
#include "game/agents/ItemViewTypes.h"

namespace game::agents {

// The props of the item types, a data asset: each type lists the templates of its prop objects,
// which a prop holder copies onto its agent (a data asset cannot name the objects of a scene).
struct ItemViewVariety {
    struct ItemViews {
        ItemViewTypes Type = ItemViewTypes::None;
        std::vector<std::shared_ptr<const engine::serial::Template>> Items;

        template <class V>
        void VisitFields(V& v) {
            v("Type", Type);
            v("Items", Items);
        }
    };

    std::vector<ItemViews> itemViews;

    template <class V>
    void VisitFields(V& v) {
        v("itemViews", itemViews);
    }
};

}  // namespace game::agents
