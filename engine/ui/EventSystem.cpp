/*
 * Reads the pointer once a frame and turns it into calls on component interfaces. Process lays out
 * the UI first, because hit tests walk the draw order UiSystem holds, then runs Press, Move and
 * Release in that order on the shared _data. Press looks up the down, click and drag handlers and
 * keeps them in refs until Release clears them, so a drag stays with its handler when the pointer
 * leaves it. Send checks each ref again at delivery, so a handler disabled in the meantime is
 * skipped.
 */
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

// A component counts as a handler while it is live (behaviours) and implements the interface.
template <class Handler>
Handler* AsHandler(core::Component& component) {
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler == nullptr) {
        return nullptr;
    }
    auto* behaviour = dynamic_cast<core::Behaviour*>(&component);
    // A component that is not a Behaviour has no enabled state to check, so it counts as live.
    return behaviour == nullptr || behaviour->IsActiveAndEnabled() ? handler : nullptr;
}

// The nearest component from the object up that handles the event.
template <class Handler>
core::Component* FindHandler(core::GameObject* object) {
    for (core::Transform* at = object ? &object->GetTransform() : nullptr; at != nullptr;
         at = at->GetParent()) {
        // Within one object the first match in component order wins; a disabled handler is passed
        // over and the search goes on upwards.
        for (const auto& component : at->GetGameObject().Components()) {
            if (AsHandler<Handler>(*component) != nullptr) {
                return component.get();
            }
        }
    }
    return nullptr;
}

// Whether a press on the object would reach a handler of any pointer event.
bool HandlesPointer(core::GameObject* object) {
    return FindHandler<IPointerDownHandler>(object) != nullptr ||
           FindHandler<IPointerUpHandler>(object) != nullptr ||
           FindHandler<IPointerClickHandler>(object) != nullptr ||
           FindHandler<IDragHandler>(object) != nullptr;
}

template <class Handler, class Call>
void Send(const core::Ref<core::Component>& target, Call call) {
    if (core::Component* component = target.Get()) {
        if (Handler* handler = AsHandler<Handler>(*component)) {
            call(*handler);
        }
    }
}

bool IsHit(const Graphic& graphic, math::Vector2 point) {
    return graphic.IsRaycastTarget() && graphic.InheritedBlocksRaycasts() &&
           graphic.GetComponent<RectTransform>()->ContainsScreenPoint(point);
}

}  // namespace

void EventSystem::Step(core::FramePhase phase) {
    if (phase != core::FramePhase::Input) {
        return;
    }
    auto* inputSystem = _runtime.GetSystem<input::InputSystem>();
    auto* ui = _runtime.GetSystem<UiSystem>();
    if (inputSystem == nullptr || ui == nullptr) {
        return;
    }
    Process(inputSystem->GetInput(), *ui);
}

void EventSystem::Process(const input::Input& input, UiSystem& ui) {
    const math::Vector2 screen{static_cast<float>(input.ScreenWidth()),
                               static_cast<float>(input.ScreenHeight())};
    ui.SetScreenSize(screen);
    ui.Layout();

    bool down = false;
    bool up = false;
    bool held = false;
    math::Vector2 position;
    if (input.TouchCount() > 0) {
        const input::Touch& touch = input.GetTouch(0);
        position = touch.position;
        down = touch.phase == input::TouchPhase::Began;
        // A cancelled touch counts as a release, so the press ends and its handlers are let go.
        up = touch.phase == input::TouchPhase::Ended || touch.phase == input::TouchPhase::Cancelled;
        held = !up;
    } else {
        position = input.MousePosition();
        down = input.GetMouseButtonDown(input::MouseButton::Left);
        up = input.GetMouseButtonUp(input::MouseButton::Left);
        held = input.GetMouseButton(input::MouseButton::Left);
    }
    // UI space has y going up.
    const math::Vector2 point{position.x, screen.y - position.y};
    _overUi = _pointerCaptured || Raycast(point) != nullptr;
    // Capture drops only new presses: one already under way still gets its moves and its release.
    if (_pointerCaptured) {
        down = false;
    }

    _data.delta = point - _lastPosition;
    _data.position = point;
    _data.screenPosition = position;
    _lastPosition = point;
    // These are separate tests, not a chain, so a mouse button that goes down and up within one
    // frame still gives a press and then a release.
    if (down && !_pressed) {
        Press(_data);
    }
    if (_pressed && held && _data.delta != math::Vector2(0.0f)) {
        Move(_data);
    }
    if (up && _pressed) {
        Release(_data);
    }
}

void EventSystem::Press(const PointerEventData& data) {
    _pressed = true;
    _dragging = false;
    _data.pressPosition = data.position;
    core::GameObject* object = RaycastTarget(data.position);
    // Selection changes before the down event, so OnDeselect and OnSelect run ahead of
    // OnPointerDown.
    core::Component* selectable = FindHandler<ISelectHandler>(object);
    SetSelectedGameObject(selectable != nullptr ? &selectable->GetGameObject() : nullptr);
    // Each event is looked up on its own, so one press can give its click to a button and its drag
    // to a parent further up.
    _downHandler = FindHandler<IPointerDownHandler>(object);
    _clickHandler = FindHandler<IPointerClickHandler>(object);
    _dragHandler = FindHandler<IDragHandler>(object);
    Send<IPointerDownHandler>(_downHandler, [&](auto& handler) { handler.OnPointerDown(_data); });
}

void EventSystem::Move(const PointerEventData& data) {
    // On the frame of the press the distance is 0, as pressPosition was just set, so even a large
    // delta from a new touch starts no drag. From (100, 100), a move to (106, 108) covers exactly
    // 10 and does.
    if (!_dragging && glm::distance(data.position, _data.pressPosition) >= DragThreshold &&
        _dragHandler) {
        _dragging = true;
        if (auto* begin = AsHandler<IBeginDragHandler>(*_dragHandler.Get())) {
            begin->OnBeginDrag(_data);
        }
    }
    if (_dragging) {
        Send<IDragHandler>(_dragHandler, [&](auto& handler) { handler.OnDrag(_data); });
    }
}

void EventSystem::Release(const PointerEventData& data) {
    _pressed = false;
    // The up goes to whichever component took the down, wherever the pointer now is, provided it
    // also implements IPointerUpHandler.
    Send<IPointerUpHandler>(_downHandler, [&](auto& handler) { handler.OnPointerUp(_data); });
    // Hit tested again after OnPointerUp, so the pointer must be over the same click handler as at
    // the press, and one that callback disabled is no longer found.
    core::Component* clickHere = FindHandler<IPointerClickHandler>(RaycastTarget(data.position));
    if (clickHere != nullptr && _clickHandler == clickHere) {
        auto* button = dynamic_cast<Button*>(clickHere);
        // Read before the click is delivered, since the button's own listeners may disable it or
        // make it non-interactable.
        const bool taken = button != nullptr && button->IsActiveAndEnabled() &&
                           button->IsInteractableInHierarchy();
        Send<IPointerClickHandler>(_clickHandler,
                                   [&](auto& handler) { handler.OnPointerClick(_data); });
        if (taken) {
            _buttonClicked.Invoke(*button);
        }
    }
    // A drag does not cancel the click: released over its click handler, a press gives the click
    // first and then the drag's end.
    if (_dragging) {
        Send<IEndDragHandler>(_dragHandler, [&](auto& handler) { handler.OnEndDrag(_data); });
    }
    _dragging = false;
    _downHandler.Reset();
    _clickHandler.Reset();
    _dragHandler.Reset();
}

void EventSystem::SetSelectedGameObject(core::GameObject* object) {
    if (object == _selected.Get()) {
        return;
    }
    if (core::GameObject* previous = _selected.Get()) {
        // Cleared before the callbacks, so code that asks for the selection inside OnDeselect gets
        // null rather than the old object.
        _selected.Reset();
        for (const auto& component : previous->Components()) {
            if (auto* handler = AsHandler<IDeselectHandler>(*component)) {
                handler->OnDeselect();
            }
        }
    }
    if (object == nullptr) {
        return;
    }
    _selected = object;
    for (const auto& component : object->Components()) {
        if (auto* handler = AsHandler<ISelectHandler>(*component)) {
            handler->OnSelect();
        }
    }
}

Graphic* EventSystem::Raycast(math::Vector2 point) const {
    const auto* ui = _runtime.GetSystem<UiSystem>();
    if (ui == nullptr) {
        return nullptr;
    }
    const auto& order = ui->DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (IsHit(**it, point)) {
            return *it;
        }
    }
    return nullptr;
}

core::GameObject* EventSystem::RaycastTarget(math::Vector2 point) {
    if (Graphic* graphic = Raycast(point)) {
        return &graphic->GetGameObject();
    }
    return RaycastScene(point);
}

core::GameObject* EventSystem::RaycastScene(math::Vector2 point) {
    const auto* ui = _runtime.GetSystem<UiSystem>();
    if (_raycasters.empty() || ui == nullptr) {
        return nullptr;
    }
    // Cameras take points from the top left.
    const math::Vector2 screen{point.x, ui->GetScreenSize().y - point.y};
    core::GameObject* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (PhysicsRaycaster* raycaster : _raycasters) {
        for (const physics::RaycastHit& hit : raycaster->Raycast(screen)) {
            core::GameObject* object = hit.collider ? &hit.collider->GetGameObject() : nullptr;
            // An object without a pointer handler does not block: with a wall at 2 and a lever at
            // 5, only the lever having a handler, the lever is taken.
            if (object == nullptr || !HandlesPointer(object)) {
                continue;
            }
            if (nearest == nullptr || hit.distance < nearestDistance) {
                nearest = object;
                nearestDistance = hit.distance;
            }
            // One candidate per raycaster is enough as long as its hits come nearest first.
            break;
        }
    }
    return nearest;
}

void EventSystem::Register(PhysicsRaycaster& raycaster) {
    if (std::find(_raycasters.begin(), _raycasters.end(), &raycaster) == _raycasters.end()) {
        _raycasters.push_back(&raycaster);
    }
}

void EventSystem::Unregister(PhysicsRaycaster& raycaster) {
    _raycasters.erase(std::remove(_raycasters.begin(), _raycasters.end(), &raycaster),
                      _raycasters.end());
}

void EventSystem::RaycastAll(math::Vector2 point, std::vector<Graphic*>& hits) const {
    // Emptied before the early return, so a reused vector holds no hits from an earlier call.
    hits.clear();
    const auto* ui = _runtime.GetSystem<UiSystem>();
    if (ui == nullptr) {
        return;
    }
    const auto& order = ui->DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (IsHit(**it, point)) {
            hits.push_back(*it);
        }
    }
}

}  // namespace engine::ui
