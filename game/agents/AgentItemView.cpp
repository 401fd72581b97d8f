/*
 * Switches an agent's props by type. Awake adds the variety's copies to itemViews, and from then
 * on SetView hides one type's entry and shows another's through UpdateItemView.
 */
#include "game/agents/AgentItemView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/serial/SceneReader.h"

namespace game::agents {

void AgentItemView::Awake() {
    // The copies must be in the list before the starting type is shown, or its props would stay
    // hidden.
    CopyVariety();
    UpdateItemView(currentType, true);
}

void AgentItemView::SetView(ItemViewTypes type) {
    if (type == currentType) {
        return;
    }
    UpdateItemView(currentType, false);
    currentType = type;
    UpdateItemView(currentType, true);
}

void AgentItemView::UpdateItemView(ItemViewTypes type, bool enable) {
    for (const ItemViewStruct& entry : itemViews) {
        if (entry.Type != type) {
            continue;
        }
        for (const auto& item : entry.Items) {
            if (item) {
                item->SetActive(enable);
            }
        }
        // Only the first match counts; copies are appended, so an authored entry of the same type
        // takes precedence.
        return;
    }
}

void AgentItemView::CopyVariety() {
    auto* reader = GetRuntime().GetSystem<engine::serial::SceneReader>();
    if (!itemVariety || reader == nullptr) {
        return;
    }
    engine::core::Transform* holder = propHolder ? propHolder.Get() : &GetTransform();
    for (const ItemViewVariety::ItemViews& entry : itemVariety->itemViews) {
        ItemViewStruct copies{entry.Type, {}};
        for (const auto& original : entry.Items) {
            if (!original) {
                continue;
            }
            engine::core::GameObject& copy = reader->Instantiate(*original, holder);
            // Hidden at once, as only the current type's props may show.
            copy.SetActive(false);
            copies.Items.emplace_back(&copy);
        }
        itemViews.push_back(std::move(copies));
    }
}

}  // namespace game::agents
