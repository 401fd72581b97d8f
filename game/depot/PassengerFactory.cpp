#include "game/depot/PassengerFactory.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/serial/SceneReader.h"
#include "game/depot/PassengerView.h"
#include "game/depot/RandomPick.h"

namespace game::depot {

PassengerView* PassengerFactory::Create(
    engine::core::Runtime& runtime, const std::shared_ptr<const engine::serial::Template>& original,
    engine::core::Transform* parent, const engine::math::Vector3& position,
    const engine::math::Quaternion& rotation, const Look& look, std::string_view spawnerKind,
    const engine::core::GameObject& spawner) {
    const auto who = [&] { return std::string(spawnerKind) + " '" + spawner.GetName() + "'"; };
    auto* reader = runtime.GetSystem<engine::serial::SceneReader>();
    if (!original || reader == nullptr) {
        engine::core::Log::Warning(who() + ": no passenger template to spawn from");
        return nullptr;
    }
    engine::core::GameObject& object = reader->Instantiate(*original, parent);
    auto* passenger = object.GetComponent<PassengerView>();
    if (passenger == nullptr) {
        engine::core::Log::Warning(who() + ": the passenger template " +
                                   original->GetFile() + " has no PassengerView");
        runtime.Destroy(object);
        return nullptr;
    }
    object.GetTransform().SetPositionAndRotation(position, rotation);
    // The agent joined the crowd where the template stood; it starts where it is put.
    if (engine::nav::NavMeshAgent* agent = passenger->navMeshAgent.Get()) {
        agent->Warp(position);
    }
    if (engine::render::SkinnedMeshRenderer* renderer = passenger->meshRenderer.Get()) {
        if (look.meshes != nullptr && !look.meshes->empty()) {
            renderer->SetSharedMesh(
                (*look.meshes)[RandomPick::Index(runtime, look.meshes->size())]);
        }
        if (look.material) {
            renderer->SetSharedMaterial(look.material);
        }
    }
    return passenger;
}

}  // namespace game::depot
