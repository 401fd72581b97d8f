/*
 * Stores an image in one of two texel formats and patches blocks of it, raising the version
 * whenever something is written. Byte offsets are scaled by the format's texel size.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstring>

namespace engine::render {

Texture2D::Texture2D(std::string name, int width, int height, std::vector<uint8_t> pixels,
                     FilterMode filter, TextureFormat format)
    : _name(std::move(name)), _filter(filter), _format(format) {
    // On a mismatch the size stays 0 by 0, so SetPixels later finds no room and returns before
    // touching the empty buffer.
    if (width > 0 && height > 0 &&
        pixels.size() == static_cast<size_t>(width) * height * BytesPerTexel(format)) {
        _width = width;
        _height = height;
        _pixels = std::move(pixels);
    }
}

void Texture2D::SetPixels(int x, int y, int width, int height, const uint8_t* texels) {
    const int right = std::min(x + width, _width);
    const int bottom = std::min(y + height, _height);
    if (x < 0 || y < 0 || right <= x || bottom <= y) {
        return;
    }
    const size_t texel = BytesPerTexel(_format);
    const size_t rowBytes = static_cast<size_t>(right - x) * texel;
    for (int row = y; row < bottom; ++row) {
        // The source steps by the full block width even when the row is cut. A block 4 wide at x 6
        // in an Alpha8 image 8 wide copies 2 bytes a row but moves 4 through the source.
        std::memcpy(&_pixels[(static_cast<size_t>(row) * _width + x) * texel],
                    texels + static_cast<size_t>(row - y) * width * texel, rowBytes);
    }
    ++_version;
}

}  // namespace engine::render
