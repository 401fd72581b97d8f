#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RenderTextureDescriptor.h"
#include "engine/render/ResourceIdentity.h"

namespace engine::render {

// How a texture's texels are stored: four bytes of colour, or one byte of coverage that samples
// as the red channel (shaders that draw it read red as alpha).
enum class TextureFormat { RGBA32, Alpha8 };

// An image on the CPU, rows from the top; the GL backend uploads it on first use and again
// after each change.
class Texture2D {
public:
    // Pixels must hold width * height texels of the format; anything else leaves the texture
    // empty.
    Texture2D(std::string name, int width, int height, std::vector<uint8_t> pixels,
              FilterMode filter = FilterMode::Bilinear, TextureFormat format = TextureFormat::RGBA32);

    const std::string& GetName() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    FilterMode GetFilterMode() const { return _filter; }
    TextureFormat Format() const { return _format; }
    static int BytesPerTexel(TextureFormat format) { return format == TextureFormat::Alpha8 ? 1 : 4; }
    const std::vector<uint8_t>& Pixels() const { return _pixels; }

    // Writes a block of rows in the texture's format into the image, clipped to it (the glyph
    // atlas grows this way).
    void SetPixels(int x, int y, int width, int height, const uint8_t* texels);
    // Goes up with every change of the pixels.
    uint32_t Version() const { return _version; }

    const ResourceIdentity& Identity() const { return _identity; }

private:
    std::string _name;
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _pixels;
    FilterMode _filter;
    TextureFormat _format;
    uint32_t _version = 0;
    ResourceIdentity _identity;
};

}  // namespace engine::render
