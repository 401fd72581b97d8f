#pragma once

#include "framework/render/RendererLayerBehaviour.h"
#include "framework/render/ZorvFoamOutlineFeature.h"

namespace framework::render {

// Puts a foam rim around its object (and its children) with the settings of a foam layer while
// enabled.
class FoamOutlineBehaviour final : public RendererLayerBehaviour<ZorvFoamOutlineFeature> {};

}  // namespace framework::render
