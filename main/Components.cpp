#include "main/Components.h"

#include "app/InstallerContextView.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/serial/ComponentRegistry.h"

namespace depot {

void RegisterComponents(engine::serial::ComponentRegistry& registry) {
    registry.Register<app::InstallerContextView>("InstallerContextView");
    registry.Register<engine::render::Camera>("Camera");
    registry.Register<engine::render::DirectionalLight>("DirectionalLight");
    registry.Register<engine::render::MeshRenderer>("MeshRenderer");
    registry.Register<engine::render::ParticleRenderer>("ParticleRenderer");
    registry.Register<engine::render::RenderSettings>("RenderSettings");
    registry.Register<engine::anim::Animator>("Animator");
    registry.Register<engine::anim::ParticleSystem>("ParticleSystem");
}

}  // namespace depot
