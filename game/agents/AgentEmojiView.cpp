/*
 * Shows emotes by swapping the bubble's sprite when the type changes and then firing its animator
 * trigger.
 */
#include "game/agents/AgentEmojiView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace game::agents {

namespace {

constexpr double EmojiPauseSeconds = 6.0;
const int32_t ShowHash = engine::anim::Animator::StringToHash("Show");

}  // namespace

void AgentEmojiView::PlayEmoji(EmojiViewType type, bool force) {
    const double now = GetRuntime().GetTime().GameTime();
    if (!force && now < nextEmojiTime) {
        return;
    }
    // A type missing from emojiViews leaves the sprite and _currentType as they were, yet the
    // bubble still pops up.
    if (type != _currentType) {
        for (const EmojiViewStruct& view : emojiViews) {
            if (view.Type == type) {
                if (spriteRenderer) {
                    spriteRenderer->SetSprite(view.View);
                }
                _currentType = type;
                break;
            }
        }
    }
    if (emojiRoot) {
        emojiRoot->SetTrigger(ShowHash);
    }
    // Forced emotes restart the pause too: one at 10 seconds holds back unforced ones until 16.
    nextEmojiTime = now + EmojiPauseSeconds;
}

void AgentEmojiView::ChangePosition(engine::core::Transform& parent) {
    if (!emojiRoot) {
        return;
    }
    engine::core::Transform& bubble = emojiRoot->GetTransform();
    bubble.SetParent(&parent, false);
    bubble.SetLocalPosition(engine::math::Vector3(0.0f));
}

}  // namespace game::agents
