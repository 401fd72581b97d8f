#pragma once

#include <cstdint>
#include <string_view>

#include "engine/render/RenderTargetId.h"

namespace framework::render {

// A texture the features' shaders read by name, and the temporary target of the same name that
// holds it.
struct ShaderTextureId {
    constexpr explicit ShaderTextureId(std::string_view textureName)
        : name(textureName), id(engine::render::RenderTargetId::PropertyToId(textureName)) {}

    engine::render::RenderTargetId Target() const {
        return engine::render::RenderTargetId::Temporary(id);
    }

    std::string_view name;
    int32_t id;
};

}  // namespace framework::render
