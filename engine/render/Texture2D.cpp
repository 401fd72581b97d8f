#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstring>

namespace engine::render {

Texture2D::Texture2D(std::string name, int width, int height, std::vector<uint8_t> pixels,
                     FilterMode filter)
    : _name(std::move(name)), _filter(filter) {
    if (width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * height * 4) {
        _width = width;
        _height = height;
        _pixels = std::move(pixels);
    }
}

void Texture2D::SetPixels(int x, int y, int width, int height, const uint8_t* rgba) {
    const int right = std::min(x + width, _width);
    const int bottom = std::min(y + height, _height);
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
