#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ShaderLibrary.h"

namespace engine::render {

// The folder the authored shaders live in.
inline std::string ShaderRoot() {
    return std::string(DEPOT_SOURCE_DIR) + "/assets/shaders";
}

// Adds a renderer drawing a shared mesh with one material to a new object at a position.
inline MeshRenderer& AddRenderer(core::Runtime& runtime, const std::string& name,
                                 std::shared_ptr<const Mesh> mesh,
                                 std::shared_ptr<const Material> material,
                                 const math::Vector3& position) {
    core::GameObject& object = runtime.CreateGameObject(name);
    object.GetTransform().SetPosition(position);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMesh(std::move(mesh));
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

// A camera at the origin looking along +Z.
inline Camera& AddCamera(core::Runtime& runtime, const std::string& name = "Camera") {
    return runtime.CreateGameObject(name).AddComponent<Camera>();
}

}  // namespace engine::render
