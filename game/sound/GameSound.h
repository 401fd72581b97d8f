#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/serial/EnumNames.h"

namespace game::sound {

// The sounds the game's code asks for; each member's name is the SafeName of its definition
// in the sound library (assets/Resources/Sounds, listed on the application's sound installer).
// The interface's clicks and whooshes and the music are authored on scene components instead.
enum class GameSound { Coins, Purchase, Engine, Horn, Door, Barrier, Lift };

}  // namespace game::sound

namespace engine::serial {

template <>
struct EnumNames<game::sound::GameSound> {
    using S = game::sound::GameSound;
    static constexpr std::array<std::pair<S, std::string_view>, 7> values{{
        {S::Coins, "Coins"},
        {S::Purchase, "Purchase"},
        {S::Engine, "Engine"},
        {S::Horn, "Horn"},
        {S::Door, "Door"},
        {S::Barrier, "Barrier"},
        {S::Lift, "Lift"},
    }};
};

}  // namespace engine::serial
