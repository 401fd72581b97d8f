/*
 * Holds pixels as tightly packed rows of four bytes each, filled from raw bytes or a decoded PNG
 * and patched in place by SetPixels. Each patch that writes something raises the version, which
 * tells users of the image that their copy is old.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>

#include <algorithm>
#include <cstring>

namespace engine::render {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : _width(width), _height(height), _pixels(std::move(rgba)) {
    // Makes the buffer fit the size whatever was passed in: missing bytes become zero and extra
    // ones are cut off.
    _pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
}

std::optional<Texture> Texture::FromPng(std::string_view bytes, std::string& error) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 asks stb for RGBA whatever the file holds; channels receives the file's own
    // count and is not needed.
    stbi_uc* data =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (data == nullptr) {
        error = stbi_failure_reason();
        return std::nullopt;
    }
    std::vector<uint8_t> pixels(data, data + static_cast<size_t>(width) * height * 4);
    stbi_image_free(data);
    return Texture(width, height, std::move(pixels));
}

void Texture::SetPixels(int x, int y, int width, int height, const uint8_t* rgba) {
    const int right = std::min(x + width, _width);
    const int bottom = std::min(y + height, _height);
    // A block that starts left of or above the image is dropped whole; one that runs past the
    // right or bottom edge is cut.
    if (x < 0 || y < 0 || right <= x || bottom <= y) {
        return;
    }
    const size_t rowBytes = static_cast<size_t>(right - x) * 4;
    for (int row = y; row < bottom; ++row) {
        std::memcpy(&_pixels[(static_cast<size_t>(row) * _width + x) * 4],
                    rgba + static_cast<size_t>(row - y) * width * 4, rowBytes);
    }
    ++_version;
}

}  // namespace engine::render
