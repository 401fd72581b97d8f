#pragma once

#include <string>

#include "framework/cheats/CheatMessageTypes.h"

namespace framework::cheats {

// What a Message method answers: the line's style and text.
struct CheatMessageData {
    CheatMessageTypes MessageType = CheatMessageTypes::None;
    std::string Message;

    friend bool operator==(const CheatMessageData&, const CheatMessageData&) = default;
};

}  // namespace framework::cheats
