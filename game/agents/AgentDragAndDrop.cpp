/*
 * Turns pointer events into a carry of the character. OnPointerDown decides whether the press is
 * accepted and sets _held; OnDrag and OnPointerUp do nothing without it. Three tweens share the
 * work: tweenDrag lifts and lowers the visual part, while tweenDumping and tweenMove move the
 * character to the ground point found by GroundHit. OnPointerUp undoes what the press changed and
 * then resumes the agent's routine.
 */
#include "game/agents/AgentDragAndDrop.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "game/agents/AgentView.h"
#include "ioc/Context.h"
#include "ioc/ContextView.h"

namespace game::agents {

namespace {

constexpr float LiftSeconds = 0.5f;
constexpr float RayLength = 1000.0f;

}  // namespace

void AgentDragAndDrop::Start() {
    ioc::View::Start();
    // Injection supplies CameraManager. While it is empty, GroundHit finds no ground, and a press
    // lifts the visual without moving the character.
    if (std::shared_ptr<ioc::Context> context = ioc::ContextView::ContextFor(GetGameObject())) {
        context->GetInjectionBinder().InjectInto(*this);
    }
    if (cursorTransform) {
        cursorTransform->GetGameObject().SetActive(false);
    }
}

void AgentDragAndDrop::OnDisable() {
    if (_held && !GetRuntime().IsShuttingDown()) {
        // The release handler does not read its event data, so an empty event is enough here.
        OnPointerUp({});
    }
}

void AgentDragAndDrop::OnPointerDown(const engine::ui::PointerEventData& data) {
    // Tweens of the previous drop may still run; the old sinking to 0 and the new lift to height
    // would otherwise both drive dragTransform.
    tweenDrag.Kill();
    tweenDumping.Kill();
    tweenMove.Kill();
    if (agentView && idleTask && agentView->taskList == idleTask) {
        // The flag stays set after the agent leaves the idle list, until IsInteractable(false)
        // clears it.
        _interactable = true;
    } else if (!_interactable) {
        return;
    }
    // Mid-jump or held in a fixed pose, the agent is not the player's to move.
    if (agentView && !agentView->IsEnabled()) {
        return;
    }
    _held = true;
    // Taken before any tween moves the character, as OnPointerUp may have to return it here.
    _pickedAt = Carried().GetPosition();
    _onDraging.Invoke();
    if (CameraManager) {
        CameraManager->SetCameraLockState(true);
    }
    if (meshAgent) {
        // Navigation would otherwise compete with the tweens for the character's position.
        meshAgent->SetEnabled(false);
    }
    auto* tweens = GetRuntime().GetSystem<engine::tween::TweenManager>();
    if (tweens != nullptr && dragTransform) {
        tweenDrag =
            tweens->LocalPosition(*dragTransform, engine::tween::Axis::Y, height, LiftSeconds);
    }
    engine::physics::RaycastHit hit;
    if (GroundHit(data, hit)) {
        if (tweens != nullptr) {
            tweenDumping = tweens->Position(Carried(), hit.point + dumping, LiftSeconds);
        }
        FaceCursor();
        ShowHeld(true);
    }
    if (animator) {
        animator->SetBool(animatorParamName, true);
    }
    TraceDrag("start");
}

void AgentDragAndDrop::OnDrag(const engine::ui::PointerEventData& data) {
    if (!_interactable || !_held) {
        return;
    }
    engine::physics::RaycastHit hit;
    // Off the ground layers there is no new target, so the character keeps to the last one.
    if (!GroundHit(data, hit)) {
        return;
    }
    // The glide begun by the press would keep pulling towards the first hit point while the follow
    // move heads for the new one.
    tweenDumping.Kill();
    if (auto* tweens = GetRuntime().GetSystem<engine::tween::TweenManager>()) {
        tweenMove = tweens->Position(Carried(), hit.point + dumping, sens);
    }
    FaceCursor();
}

void AgentDragAndDrop::OnPointerUp(const engine::ui::PointerEventData&) {
    if (!_interactable || !_held) {
        return;
    }
    // Cleared first, so a second release, such as one from OnDisable, stops at the test above.
    _held = false;
    if (meshAgent) {
        meshAgent->SetEnabled(true);
        // Put down where no walk starts (over a building, off the ground): back where it was
        // picked up.
        if (!meshAgent->IsOnNavMesh()) {
            // Transform and navigation agent both get the old position, so that they agree before
            // the routine resumes.
            Carried().SetPosition(_pickedAt);
            meshAgent->Warp(_pickedAt);
        }
    }
    if (CameraManager) {
        const auto camera = CameraManager->Camera();
        // Passing the camera's current field of view keeps its zoom; 0 stands in when there is no
        // camera.
        CameraManager->Focus(Carried().GetPosition(), camera ? camera->GetFieldOfView() : 0.0f,
                             false, nullptr);
        CameraManager->SetCameraLockState(false);
    }
    tweenDrag.Kill();
    auto* tweens = GetRuntime().GetSystem<engine::tween::TweenManager>();
    if (tweens != nullptr && dragTransform) {
        engine::core::Ref<AgentDragAndDrop> self(this);
        // OffDraging waits for the visual to land, half a second after the release. The callback
        // holds a Ref because the component may be gone by then.
        tweenDrag = tweens->LocalPosition(*dragTransform, engine::math::Vector3(0.0f), LiftSeconds)
                        .OnComplete([self] {
                            if (self) {
                                self->_offDraging.Invoke();
                                self->TraceDrag("landed");
                            }
                        });
    } else {
        // With nothing to lower, listeners still get their end event, at once.
        _offDraging.Invoke();
    }
    // A follow move still under way would carry the character on from where it was put down.
    tweenDumping.Kill();
    tweenMove.Kill();
    if (animator) {
        animator->SetBool(animatorParamName, false);
    }
    ShowHeld(false);
    TraceDrag("drop");
    if (agentView) {
        // Comes last, when position and navigation are settled, since the nearest position depends
        // on where the character now stands.
        agentView->ContinueFromNearestPosition();
    }
}

engine::core::Transform& AgentDragAndDrop::Carried() {
    engine::core::Transform& own = GetTransform();
    return own.GetParent() != nullptr ? *own.GetParent() : own;
}

bool AgentDragAndDrop::GroundHit(const engine::ui::PointerEventData& data,
                                 engine::physics::RaycastHit& hit) {
    auto* world = GetRuntime().GetSystem<engine::physics::PhysicsWorld>();
    const auto camera = CameraManager ? CameraManager->Camera() : nullptr;
    if (world == nullptr || !camera) {
        return false;
    }
    const engine::math::Ray ray = camera->ScreenPointToRay(data.screenPosition);
    return world->Raycast(ray.origin, ray.direction, hit, RayLength, layerMask);
}

void AgentDragAndDrop::FaceCursor() {
    const auto camera = CameraManager ? CameraManager->Camera() : nullptr;
    if (!cursorTransform || !camera) {
        return;
    }
    const engine::core::Transform& view = camera->GetTransform();
    // Looks along the camera's direction, not at the camera, so the cursor stays parallel to the
    // screen. At (2, 1, 3) with a forward of (0, 0, 1) the target is (2, 1, 4).
    cursorTransform->LookAt(cursorTransform->GetPosition() + view.Forward(), view.Up());
}

void AgentDragAndDrop::ShowHeld(bool held) {
    if (cursorTransform) {
        cursorTransform->GetGameObject().SetActive(held);
    }
    if (markerCharacter) {
        markerCharacter->SetActive(held);
    }
    if (detectorArea) {
        detectorArea->SetActive(held);
    }
    if (shadowCharacter) {
        shadowCharacter->SetActive(!held);
    }
}

void AgentDragAndDrop::TraceDrag(const char* phase) const {
    auto* trace = GetRuntime().GetSystem<engine::core::Trace>();
    // Leaves before the event's data is built when no trace is open.
    if (trace == nullptr || !trace->IsOpen()) {
        return;
    }
    const engine::core::GameObject& agent =
        agentView ? agentView->GetGameObject() : GetGameObject();
    trace->Emit("agent-drag", {{"agent", agent.GetName()}, {"phase", phase}});
}

}  // namespace game::agents
