#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Sink.h"
#include "engine/ui/PointerEventData.h"

namespace engine::input {
class Input;
}

namespace engine::ui {

class Button;
class Graphic;
class PhysicsRaycaster;
class UiSystem;

// Turns the pointer (the first touch, or else the mouse) into UI events at FramePhase::Input,
// after the input system has made the frame's input and before any Update: it lays the UI out,
// ray casts the pointer against graphics that are raycast targets and not under a canvas group
// that lets raycasts through, topmost first, and delivers pointer down, up, click (down and up
// on the same handler) and drag (begin once the pointer has moved past a threshold, drag, end)
// to handlers on the hit object or its parents. A press on no graphic goes to the nearest scene
// object with a handler that a PhysicsRaycaster sees under the pointer. A press also selects
// the nearest object from the one it goes to up that has a select handler (an input field), or
// nothing.
class EventSystem : public core::RuntimeSystem {
public:
    // Pixels a pressed pointer must move before a drag begins.
    static constexpr float DragThreshold = 10.0f;

    explicit EventSystem(core::Runtime& runtime) : _runtime(runtime) {}

    void Step(core::FramePhase phase) override;

    // Whether the pointer is over a UI graphic that catches raycasts (as of this frame's input).
    bool IsPointerOverUI() const { return _overUi; }
    // The topmost graphic under a point in screen pixels from the bottom left, or null.
    Graphic* Raycast(math::Vector2 point) const;
    // Every graphic under the point, topmost first.
    void RaycastAll(math::Vector2 point, std::vector<Graphic*>& hits) const;
    // Each click a button takes (interactable as it was clicked), after the button's own
    // listeners: for what every button shares, such as a click sound.
    core::Sink<Button&> ButtonClicked() { return _buttonClicked; }

    // The object a press at the point (pixels from the bottom left) would go to: the topmost
    // graphic's, or else the nearest scene object with a pointer handler; null over neither.
    core::GameObject* RaycastTarget(math::Vector2 point);

    void Register(PhysicsRaycaster& raycaster);
    void Unregister(PhysicsRaycaster& raycaster);

    // The selected object, or null; selecting another one deselects this one first.
    core::GameObject* GetSelectedGameObject() const { return _selected.Get(); }
    void SetSelectedGameObject(core::GameObject* object);

    // Set each frame by an overlay drawn above the UI (the log console) while the pointer is
    // on it: the pointer then counts as over the UI and presses reach no UI object.
    void SetPointerCaptured(bool captured) { _pointerCaptured = captured; }

private:
    void Process(const input::Input& input, UiSystem& ui);
    void Press(const PointerEventData& data);
    void Release(const PointerEventData& data);
    void Move(const PointerEventData& data);

    // The nearest scene object with a pointer handler under the point, or null.
    core::GameObject* RaycastScene(math::Vector2 point);

    core::Runtime& _runtime;
    std::vector<PhysicsRaycaster*> _raycasters;
    bool _overUi = false;
    bool _pointerCaptured = false;
    core::Ref<core::GameObject> _selected;
    bool _pressed = false;
    bool _dragging = false;
    math::Vector2 _lastPosition{0.0f};
    PointerEventData _data;
    core::Ref<core::Component> _downHandler;
    core::Ref<core::Component> _clickHandler;
    core::Ref<core::Component> _dragHandler;
    core::Event<Button&> _buttonClicked;
};

}  // namespace engine::ui
