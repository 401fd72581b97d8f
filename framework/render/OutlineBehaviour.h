#pragma once

#include "framework/render/RendererLayerBehaviour.h"
#include "framework/render/ZorvOutlineFeature.h"

namespace framework::render {

// Outlines its object (and its children) with the settings of an outline layer while enabled.
class OutlineBehaviour final : public RendererLayerBehaviour<ZorvOutlineFeature> {};

}  // namespace framework::render
