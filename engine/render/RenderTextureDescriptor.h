#pragma once

namespace engine::render {

// Colour formats of render targets: all exist on OpenGL ES 3.0 as well.
enum class RenderTextureFormat { RGB565, RG16, ARGB32 };

// How a texture is sampled between texels.
enum class FilterMode { Point, Bilinear };

// The shape of a temporary render target. A width or height of 0 takes the camera target's.
struct RenderTextureDescriptor {
    int width = 0;
    int height = 0;
    RenderTextureFormat format = RenderTextureFormat::ARGB32;

    friend bool operator==(const RenderTextureDescriptor&,
                           const RenderTextureDescriptor&) = default;
};

}  // namespace engine::render
