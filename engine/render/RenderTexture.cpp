/*
 * Builds a texture's shape, raising each side to at least one pixel: 0 by -5 becomes 1 by 1.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine::render {

RenderTexture::RenderTexture(int width, int height, RenderTextureFormat format)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _format(format) {}

}  // namespace engine::render
