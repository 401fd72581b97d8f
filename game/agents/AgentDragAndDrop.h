#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sink.h"
#include "engine/math/Math.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/RaycastHit.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEventData.h"
#include "framework/api/camera/ICameraManager.h"
#include "game/agents/AgentTaskList.h"
#include "ioc/Injector.h"
#include "engine/serial/FieldRange.h"
#include "ioc/View.h"

namespace game::agents {

class AgentView;

// Lets the player pick an agent up, carry it over the ground and put it down. It sits on a
// child of the character (with the collider the pointer hits); the character, its parent, is
// what the drag moves. While held the camera is locked, the agent's navigation is off, the
// visual part floats at `height` with the cursor, marker and detector shown and the shadow
// hidden; on release the camera glides to the agent, the visual sinks back and the agent goes
// on with its routine from the nearest position it can walk to. Put down where it cannot walk,
// it goes back to where it was picked up. An agent whose routine is off (mid-jump, in a fixed
// pose) is not picked up.
class AgentDragAndDrop final : public ioc::View,
                               public engine::ui::IPointerDownHandler,
                               public engine::ui::IPointerUpHandler,
                               public engine::ui::IDragHandler {
public:
    std::shared_ptr<framework::api::camera::ICameraManager> CameraManager;

    void Inject(ioc::Injector& in) { in(CameraManager); }

    // The visual part that is lifted, and its local height while held.
    engine::core::Ref<engine::core::Transform> dragTransform;
    float height = 0.0f;
    engine::core::Ref<engine::nav::NavMeshAgent> meshAgent;
    engine::core::Ref<engine::anim::Animator> animator;
    // Animator bool set while held.
    std::string animatorParamName = "Drag";
    // The ground layers the pointer ray follows; none by default.
    uint32_t layerMask = 0;
    // Added to the ground point under the pointer.
    engine::math::Vector3 dumping{0.0f};
    // Seconds each follow move of a drag takes.
    float sens = 0.1f;
    engine::core::Ref<engine::core::Transform> cursorTransform;
    engine::core::Ref<engine::core::GameObject> shadowCharacter;
    engine::core::Ref<engine::core::GameObject> markerCharacter;
    engine::core::Ref<engine::core::GameObject> detectorArea;
    engine::core::Ref<AgentView> agentView;
    // Pressing the agent while it is in this list allows dragging again.
    engine::core::Ref<AgentTaskList> idleTask;

    bool IsInteractable() const { return _interactable; }
    void IsInteractable(bool interactable) { _interactable = interactable; }
    // Between an accepted press and its release.
    bool IsHeld() const { return _held; }

    engine::core::Sink<> OnDraging() { return _onDraging; }
    engine::core::Sink<> OffDraging() { return _offDraging; }

    void OnPointerDown(const engine::ui::PointerEventData& data) override;
    void OnDrag(const engine::ui::PointerEventData& data) override;
    void OnPointerUp(const engine::ui::PointerEventData& data) override;

    template <class V>
    void VisitFields(V& v) {
        v("dragTransform", dragTransform);
        v("height", height, engine::serial::FieldRange::Between(0, 100));
        v("meshAgent", meshAgent);
        v("animator", animator);
        v("animatorParamName", animatorParamName);
        v("layerMask", layerMask);
        v("dumping", dumping);
        v("sens", sens, engine::serial::FieldRange::Between(0, 60));
        v("cursorTransform", cursorTransform);
        v("shadowCharacter", shadowCharacter);
        v("markerCharacter", markerCharacter);
        v("detectorArea", detectorArea);
        v("agentView", agentView);
        v("_interactable", _interactable);
        v("idleTask", idleTask);
    }

protected:
    void Start() override;
    // A carried agent whose component goes away is put down, so the camera is not left locked.
    void OnDisable() override;

private:
    // The object the drag moves: the character this component's object belongs to.
    engine::core::Transform& Carried();
    // The ground under the pointer, within 1000 units on layerMask.
    bool GroundHit(const engine::ui::PointerEventData& data, engine::physics::RaycastHit& hit);
    void FaceCursor();
    void ShowHeld(bool held);
    void TraceDrag(const char* phase) const;

    bool _interactable = true;
    bool _held = false;
    engine::math::Vector3 _pickedAt{0.0f};
    engine::core::Event<> _onDraging;
    engine::core::Event<> _offDraging;
    engine::tween::Tween tweenDrag;
    engine::tween::Tween tweenDumping;
    engine::tween::Tween tweenMove;
};

}  // namespace game::agents
