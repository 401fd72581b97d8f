#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/render/Shader.h"

namespace engine::render {

// Finds shaders by name: "Depot/Lit" is read from <root>/Depot/Lit.shader on first use and
// shared after. A missing or malformed shader is logged once and found as null.
class ShaderLibrary : public core::RuntimeSystem {
public:
    // A shader source larger than this is refused before it is read.
    static constexpr size_t MaxFileBytes = size_t{1} << 20;

    explicit ShaderLibrary(std::string root) : _root(std::move(root)) {}

    std::shared_ptr<const Shader> Find(std::string_view name);

private:
    std::string _root;
    std::map<std::string, std::shared_ptr<const Shader>, std::less<>> _shaders;
};

}  // namespace engine::render
