#pragma once

#include "engine/render/RenderTextureDescriptor.h"
#include "engine/render/ResourceIdentity.h"

namespace engine::render {

// A colour image on the GPU that a camera draws into and the UI shows. Only its shape lives
// here: the GL backend makes its target on first use and destroys it once the texture is gone.
// Its rows start at the bottom, as the camera drew them.
class RenderTexture {
public:
    // Sizes below one pixel are taken as one.
    RenderTexture(int width, int height, RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int Width() const { return _width; }
    int Height() const { return _height; }
    RenderTextureFormat Format() const { return _format; }

    const ResourceIdentity& Identity() const { return _identity; }

private:
    int _width;
    int _height;
    RenderTextureFormat _format;
    ResourceIdentity _identity;
};

}  // namespace engine::render
