#include "engine/render/Texture2D.h"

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

}  // namespace engine::render
