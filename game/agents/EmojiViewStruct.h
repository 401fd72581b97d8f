#pragma once

#include <memory>

#include "engine/render/Texture2D.h"
#include "game/agents/EmojiViewType.h"

namespace game::agents {

// The sprite an emote shows in the bubble.
struct EmojiViewStruct {
    EmojiViewType Type = EmojiViewType::None;
    std::shared_ptr<const engine::render::Texture2D> View;

    template <class V>
    void VisitFields(V& v) {
        v("Type", Type);
        v("View", View);
    }
};

}  // namespace game::agents
