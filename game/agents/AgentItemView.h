#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/agents/ItemViewStruct.h"
#include "game/agents/ItemViewVariety.h"
#include "ioc/View.h"

namespace game::agents {

// The props an agent holds: the objects of one item type are shown at a time. Props may be
// authored in the scene (itemViews) or copied from a variety's templates onto propHolder when
// the agent is created; the copies start hidden.
class AgentItemView final : public ioc::View {
public:
    std::vector<ItemViewStruct> itemViews;
    std::shared_ptr<const ItemViewVariety> itemVariety;
    // Where the copied props go (a hand); the agent's own object without one.
    engine::core::Ref<engine::core::Transform> propHolder;

    ItemViewTypes CurrentType() const { return currentType; }
    // Hides the current type's props and shows those of the new type.
    void SetView(ItemViewTypes type);
    // Shows or hides the props of the first entry of the type; a type without one changes
    // nothing.
    void UpdateItemView(ItemViewTypes type, bool enable);

    template <class V>
    void VisitFields(V& v) {
        v("itemViews", itemViews);
        v("currentType", currentType);
        v("itemVariety", itemVariety);
        v("propHolder", propHolder);
    }

protected:
    void Awake() override;

private:
    void CopyVariety();

    ItemViewTypes currentType = ItemViewTypes::None;
};

}  // namespace game::agents
