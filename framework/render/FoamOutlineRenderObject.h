#pragma once

#include "framework/render/FoamOutlineSettings.h"
#include "framework/render/RendererLayer.h"

namespace framework::render {

// What the foam outline pass draws as one silhouette, and the layer's collections of renderers.
using FoamOutlineRenderObject = LayerRenderObject<FoamOutlineSettings>;
using FoamOutlineRendererCollection = RendererCollection;
// A named layer of registered objects with one FoamOutlineSettings.
using FoamOutlineLayer = RendererLayer<FoamOutlineSettings>;

}  // namespace framework::render
