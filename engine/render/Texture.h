#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ResourceIdentity.h"

namespace engine::render {

// An RGBA 8-bit image on the CPU, sampled bilinearly. The GL backend uploads it on first use
// and again after each change.
class Texture {
public:
    Texture(int width, int height, std::vector<uint8_t> rgba);

    // Decodes PNG bytes; nothing, with the reason in error, for data that is not a PNG.
    static std::optional<Texture> FromPng(std::string_view bytes, std::string& error);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<uint8_t>& Pixels() const { return _pixels; }

    // Writes a block of RGBA rows into the image (the glyph atlas grows this way).
    void SetPixels(int x, int y, int width, int height, const uint8_t* rgba);

    uint32_t Version() const { return _version; }
    const ResourceIdentity& Identity() const { return _identity; }

private:
    int _width;
    int _height;
    std::vector<uint8_t> _pixels;
    uint32_t _version = 0;
    ResourceIdentity _identity;
};

}  // namespace engine::render
