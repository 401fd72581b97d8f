#pragma once

#include "framework/render/OutlineSettings.h"
#include "framework/render/RendererLayer.h"

namespace framework::render {

// What the outline pass draws as one silhouette, and the layer's collections of renderers.
using OutlineRenderObject = LayerRenderObject<OutlineSettings>;
using OutlineRendererCollection = RendererCollection;
// A named layer of registered objects with one OutlineSettings.
using OutlineLayer = RendererLayer<OutlineSettings>;

}  // namespace framework::render
