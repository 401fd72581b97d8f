#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/agents/EmojiViewStruct.h"
#include "ioc/View.h"

namespace game::agents {

// An agent's emote bubble: shows an emote's sprite and pops the bubble up with the "Show"
// trigger of its animator. Unforced emotes come at most once every 6 seconds of game time.
class AgentEmojiView final : public ioc::View {
public:
    engine::core::Ref<engine::anim::Animator> emojiRoot;
    engine::core::Ref<engine::render::SpriteRenderer> spriteRenderer;
    std::vector<EmojiViewStruct> emojiViews;
    // Game time before which an unforced emote is not shown.
    double nextEmojiTime = 0.0;

    EmojiViewType CurrentType() const { return _currentType; }
    void PlayEmoji(EmojiViewType type, bool force);
    // Moves the bubble under another object, at its origin.
    void ChangePosition(engine::core::Transform& parent);

    template <class V>
    void VisitFields(V& v) {
        v("emojiRoot", emojiRoot);
        v("spriteRenderer", spriteRenderer);
        v("emojiViews", emojiViews);
    }

private:
    EmojiViewType _currentType = EmojiViewType::None;
};

}  // namespace game::agents
