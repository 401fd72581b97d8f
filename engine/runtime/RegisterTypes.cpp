/*
 * Gives the component registry a text name for each of the engine's component types, from
 * rendering and animation to physics, navigation, UI and debugging. It is one flat run of calls
 * without conditions, so every runtime that passes through here gets the same set. The names are
 * the class names without their namespaces.
 */
#include "engine/runtime/RegisterTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/debug/LogConsole.h"
#include "engine/debug/PerfMonitor.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/path/BezierCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"

namespace engine::runtime {

// A new component needs its header included above and a line here. The name is a plain string,
// separate from the type, so renaming a class does not change the name it is registered under. No
// name appears twice; keep it so, since the namespace is not part of it.
void RegisterTypes(core::Runtime&, serial::ComponentRegistry& registry) {
    registry.Register<path::BezierCurve>("BezierCurve");
    registry.Register<render::Camera>("Camera");
    registry.Register<render::DirectionalLight>("DirectionalLight");
    // Both kinds come from Renderer.h and inherit its visited fields, "mesh" and "materials".
    // Renderer itself is not listed: its constructor is protected, so it cannot be made on its
    // own.
    registry.Register<render::MeshRenderer>("MeshRenderer");
    registry.Register<render::SkinnedMeshRenderer>("SkinnedMeshRenderer");
    // Visits "sprite" and "material" in place of the base renderer's fields, because its own
    // VisitFields hides the inherited one; the mesh and the material list are set up by its Awake.
    registry.Register<render::SpriteRenderer>("SpriteRenderer");
    registry.Register<render::ParticleRenderer>("ParticleRenderer");
    registry.Register<render::RenderSettings>("RenderSettings");
    registry.Register<anim::Animator>("Animator");
    registry.Register<anim::ParticleSystem>("ParticleSystem");
    registry.Register<physics::BoxCollider>("BoxCollider");
    registry.Register<physics::SphereCollider>("SphereCollider");
    registry.Register<physics::CapsuleCollider>("CapsuleCollider");
    registry.Register<nav::NavMeshSurface>("NavMeshSurface");
    registry.Register<nav::NavMeshObstacle>("NavMeshObstacle");
    registry.Register<nav::NavMeshAgent>("NavMeshAgent");
    registry.Register<nav::NavMeshSettings>("NavMeshSettings");
    registry.Register<ui::RectTransform>("RectTransform");
    registry.Register<ui::Canvas>("Canvas");
    registry.Register<ui::CanvasScaler>("CanvasScaler");
    registry.Register<ui::CanvasGroup>("CanvasGroup");
    registry.Register<ui::Image>("Image");
    registry.Register<ui::RawImage>("RawImage");
    registry.Register<ui::Text>("Text");
    registry.Register<ui::Button>("Button");
    registry.Register<ui::Slider>("Slider");
    registry.Register<ui::InputField>("InputField");
    registry.Register<ui::UIGradient>("UIGradient");
    // The three layout groups are separate types with a name each, though they share the header
    // LayoutGroup.h.
    registry.Register<ui::VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Register<ui::HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Register<ui::GridLayoutGroup>("GridLayoutGroup");
    registry.Register<ui::PhysicsRaycaster>("PhysicsRaycaster");
    // The debugging components are registered like the rest, with no build switch around them, so
    // their names are known in every build that runs this function.
    registry.Register<debug::PerfMonitor>("PerfMonitor");
    registry.Register<debug::LogConsole>("LogConsole");
}

}  // namespace engine::runtime
