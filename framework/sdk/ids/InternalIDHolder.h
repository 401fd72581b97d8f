#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace framework::sdk::ids {

// Where the bundle's modules get their keys: the identifier stored under id in the holder of
// category, or nothing. Every identifier of this build is text.
class InternalIDHolder : public engine::core::Behaviour {
public:
    virtual std::optional<std::string> GetID(std::string_view category,
                                             std::string_view id) const = 0;
};

}  // namespace framework::sdk::ids
