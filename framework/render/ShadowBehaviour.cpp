/*
 * Hands one shadow's texture, strength and power to the shaders as global properties, which hold
 * until the next behaviour sets its own.
 */
#include "framework/render/ShadowBehaviour.h"

#include "engine/render/CommandBuffer.h"

namespace framework::render {

void ShadowBehaviour::SetProperties(engine::render::CommandBuffer& commandBuffer) const {
    commandBuffer.SetGlobalTexture("_MainTex", _mainTexture);
    commandBuffer.SetGlobalFloat("_ShadowStrength", _shadowStrength);
    commandBuffer.SetGlobalFloat("_ShadowPower", _shadowPower);
}

}  // namespace framework::render
