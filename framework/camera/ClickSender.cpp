/*
 * Listens for finished taps from the CameraInput on the same object and passes each to the scene
 * through a physics raycast. The subscription made at start is kept by its id and removed on
 * destruction.
 */
#include "framework/camera/ClickSender.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/camera/IClickReceiver.h"
#include "framework/camera/MainCamera.h"

namespace framework::camera {

void ClickSender::Start() {
    input = GetComponent<CameraInput>();
    cam = FindMainCamera(GetRuntime().GetActiveScene());
    if (!input) {
        engine::core::Log::Warning("ClickSender on '" + GetGameObject().GetName() +
                                   "' has no CameraInput beside it");
        return;
    }
    _clickListener = input->GetInputProvider().OnSingleTouchEnded.Add(
        [this](const engine::math::Vector3& position) { OnClick(position); });
}

void ClickSender::OnDestroy() {
    // Null when Start found no CameraInput, in which case nothing was subscribed.
    if (input) {
        input->GetInputProvider().OnSingleTouchEnded.Remove(_clickListener);
    }
}

void ClickSender::OnClick(const engine::math::Vector3& screenPosition) {
    auto* world = GetRuntime().GetSystem<engine::physics::PhysicsWorld>();
    if (!cam || world == nullptr) {
        return;
    }
    const engine::math::Ray ray =
        cam->ScreenPointToRay(engine::math::Vector2(screenPosition.x, screenPosition.y));
    // The ray reaches as far as the camera draws, so objects past the far plane get no clicks.
    world->RaycastAll(ray.origin, ray.direction, _hits, cam->GetFarClipPlane());
    for (const engine::physics::RaycastHit& hit : _hits) {
        if (!hit.collider) {
            continue;
        }
        // Hits without a receiver, or with one not clickable now, let the tap through to the next
        // hit; the first clickable one ends the search.
        auto* receiver = hit.collider->GetGameObject().GetComponent<IClickReceiver>();
        if (receiver != nullptr && receiver->clickable()) {
            receiver->OnClick();
            return;
        }
    }
}

}  // namespace framework::camera
