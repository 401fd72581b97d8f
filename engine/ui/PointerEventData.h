#pragma once

#include "engine/math/Math.h"

namespace engine::ui {

// One pointer event: positions in screen pixels from the bottom left, like UI rects.
struct PointerEventData {
    math::Vector2 position{0.0f};
    // The same point from the top left, as cameras and input take it.
    math::Vector2 screenPosition{0.0f};
    math::Vector2 pressPosition{0.0f};
    math::Vector2 delta{0.0f};
};

// Handlers the event system finds on the object under the pointer or its parents (the nearest
// one with an active handler gets the event).
class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& data) = 0;

protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& data) = 0;

protected:
    ~IPointerUpHandler() = default;
};

// Called when the pointer goes down and up on the same handler.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& data) = 0;

protected:
    ~IPointerClickHandler() = default;
};

class IBeginDragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData& data) = 0;

protected:
    ~IBeginDragHandler() = default;
};

class IDragHandler {
public:
    virtual void OnDrag(const PointerEventData& data) = 0;

protected:
    ~IDragHandler() = default;
};

class IEndDragHandler {
public:
    virtual void OnEndDrag(const PointerEventData& data) = 0;

protected:
    ~IEndDragHandler() = default;
};

// Told when its object becomes the event system's selected object (a press on it selects it)
// and when it stops being it. Unlike pointer events, these go to every handler on the selected
// object itself.
class ISelectHandler {
public:
    virtual void OnSelect() = 0;

protected:
    ~ISelectHandler() = default;
};

class IDeselectHandler {
public:
    virtual void OnDeselect() = 0;

protected:
    ~IDeselectHandler() = default;
};

}  // namespace engine::ui
