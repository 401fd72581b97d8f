/*
 * Records a light's texture and colour as global shader values, which stay set until something
 * else overwrites them.
 */
#include "framework/render/LightingBehaviour.h"

#include "engine/render/CommandBuffer.h"

namespace framework::render {

void LightingBehaviour::SetProperties(engine::render::CommandBuffer& commandBuffer) const {
    commandBuffer.SetGlobalTexture("_MainTex", _mainTexture);
    commandBuffer.SetGlobalColor("_MainColor", _mainColor);
}

}  // namespace framework::render
