/*
 * Answers from its map when it can; otherwise it checks the name, reads the file under the root
 * and parses it.
 */
#include "engine/render/ShaderLibrary.h"

#include "engine/core/FileIO.h"
#include "engine/core/Log.h"

namespace engine::render {

std::shared_ptr<const Shader> ShaderLibrary::Find(std::string_view name) {
    if (auto found = _shaders.find(name); found != _shaders.end()) {
        return found->second;
    }
    std::shared_ptr<const Shader> shader;
    const std::string key(name);
    // Two dots in a row are refused anywhere in the name, even in "a..b", and no file is read.
    if (name.empty() || name.front() == '/' || key.find("..") != std::string::npos) {
        core::Log::Error("Shader name '" + key + "' is not a name under the shader folder");
    } else {
        const std::string path = _root + "/" + key + ".shader";
        if (std::optional<std::string> text = core::ReadFile(path, MaxFileBytes)) {
            std::string error;
            if (std::optional<Shader> parsed = Shader::Parse(key, *text, error)) {
                shader = std::make_shared<const Shader>(std::move(*parsed));
            } else {
                core::Log::Error("Shader " + path + ": " + error);
            }
        } else {
            core::Log::Error("Shader '" + key + "' not found at " + path);
        }
    }
    // Failures are stored as null too, so asking again neither reads the file nor logs; a file
    // corrected later is not picked up by this library.
    _shaders.emplace(key, shader);
    return shader;
}

}  // namespace engine::render
