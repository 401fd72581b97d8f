#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sink.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class Graphic;

// A clickable control: click listeners hear a click while it is interactable (and every
// canvas group above allows interaction). Its target graphic (by default the graphic on the
// same object) is tinted by the normal, pressed or disabled colour.
class Button : public core::Behaviour,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    core::Sink<> OnClick() { return _onClick; }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Interactable here and allowed by the canvas groups above.
    bool IsInteractableInHierarchy() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

    template <class V>
    void VisitFields(V& v) {
        v("interactable", _interactable);
        v("targetGraphic", _targetGraphic);
        v("normalColor", _normalColor);
        v("pressedColor", _pressedColor);
        v("disabledColor", _disabledColor);
    }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void ApplyTint();

    core::Event<> _onClick;
    bool _interactable = true;
    bool _pressed = false;
    core::Ref<Graphic> _targetGraphic;
    math::Vector4 _normalColor{1.0f};
    math::Vector4 _pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    math::Vector4 _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace engine::ui
