/*
 * Turns a pooled copy into a placed and dressed passenger, or returns null after logging why it
 * could not. The copy is checked for its PassengerView before anything else is done to it, so a
 * failure leaves no half-prepared passenger behind. Colour, destination and passenger counts are
 * left to the caller.
 */
#include "game/depot/PassengerFactory.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/utilities/ObjectPool.h"
#include "game/depot/PassengerView.h"
#include "game/depot/RandomPick.h"

namespace game::depot {

PassengerView* PassengerFactory::Create(
    engine::core::Runtime& runtime, framework::utilities::ObjectPool& pool,
    engine::core::Transform* parent, const engine::math::Vector3& position,
    const engine::math::Quaternion& rotation, const Look& look, std::string_view spawnerKind,
    const engine::core::GameObject& spawner) {
    const auto who = [&] { return std::string(spawnerKind) + " '" + spawner.GetName() + "'"; };
    engine::core::GameObject* made = pool.Take(parent);
    if (made == nullptr) {
        engine::core::Log::Warning(who() + ": no passenger template to spawn from");
        return nullptr;
    }
    engine::core::GameObject& object = *made;
    auto* passenger = object.GetComponent<PassengerView>();
    if (passenger == nullptr) {
        engine::core::Log::Warning(who() + ": the passenger template " +
                                   pool.Original()->GetFile() + " has no PassengerView");
        // Detached from the pool first, so that Destroy really removes this unusable copy instead
        // of giving it back to be taken again.
        object.SetRecycler(nullptr);
        runtime.Destroy(object);
        return nullptr;
    }
    object.GetTransform().SetPositionAndRotation(position, rotation);
    // The agent joined the crowd where the template stood; it starts where it is put.
    if (engine::nav::NavMeshAgent* agent = passenger->navMeshAgent.Get()) {
        agent->Warp(position);
    }
    if (engine::render::SkinnedMeshRenderer* renderer = passenger->meshRenderer.Get()) {
        // With no meshes to choose from, the copy keeps the mesh it came with; the material is
        // likewise replaced only when the look has one.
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
