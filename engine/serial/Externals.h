#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"

namespace engine::serial {

// What a written hierarchy refers to but cannot name in a file: objects outside it and assets
// made in code. Cloning carries them by position ({"external": k}) so that a copy refers to the
// very same things as its original.
struct Externals {
    struct Asset {
        std::type_index type;
        std::shared_ptr<const void> asset;
    };
    std::vector<core::Ref<core::Object>> objects;
    std::vector<Asset> assets;
};

}  // namespace engine::serial
