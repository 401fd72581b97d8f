/*
 * Defines the emotes as fixed integers, with a table giving each its name for the engine's
 * enum-name lookup; a new emote needs an entry in both.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/serial/EnumNames.h"

namespace game::agents {

// The emotes an agent can show in its bubble.
enum class EmojiViewType : int {
    // The default of EmojiViewStruct, so an entry whose type was left unset is not taken for a
    // real emote.
    None = 0,
    Angel = 1,
    Devil = 2,
    Sad = 3,
    SadCrying = 4,
    Mad = 5,
    Heat = 6,
    Fire = 7,
    Normal = 8,
    Happy = 9,
    SuperHappy = 10,
};

}  // namespace game::agents

template <>
struct engine::serial::EnumNames<game::agents::EmojiViewType> {
    // Values 0 to 10 make 11 rows; raise the size together with the list, since a row too few
    // still compiles.
    static constexpr std::array<std::pair<game::agents::EmojiViewType, std::string_view>, 11>
        values{{{game::agents::EmojiViewType::None, "None"},
                {game::agents::EmojiViewType::Angel, "Angel"},
                {game::agents::EmojiViewType::Devil, "Devil"},
                {game::agents::EmojiViewType::Sad, "Sad"},
                {game::agents::EmojiViewType::SadCrying, "SadCrying"},
                {game::agents::EmojiViewType::Mad, "Mad"},
                {game::agents::EmojiViewType::Heat, "Heat"},
                {game::agents::EmojiViewType::Fire, "Fire"},
                {game::agents::EmojiViewType::Normal, "Normal"},
                {game::agents::EmojiViewType::Happy, "Happy"},
                {game::agents::EmojiViewType::SuperHappy, "SuperHappy"}}};
};
