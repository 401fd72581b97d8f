/*
 * Turns pointer events into a pressed state, a tint and click notifications, working the colour
 * out afresh from the current flags each time.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Button::Awake() {
    // A graphic that was already assigned is kept.
    if (!_targetGraphic) {
        _targetGraphic = GetComponent<Graphic>();
    }
}

bool Button::IsInteractableInHierarchy() const {
    return _interactable && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Button::OnPointerDown(const PointerEventData&) {
    _pressed = IsInteractableInHierarchy();
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    _pressed = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractableInHierarchy()) {
        _onClick.Invoke();
    }
}

// The tint follows the interactable flags however they were changed.
void Button::LateUpdate() {
    ApplyTint();
}

void Button::OnDisable() {
    // A button disabled while held must not come back still pressed.
    _pressed = false;
    ApplyTint();
}

void Button::ApplyTint() {
    if (Graphic* graphic = _targetGraphic.Get()) {
        // Disabled wins over pressed, so a held button that stops being interactable shows the
        // disabled colour.
        graphic->SetTint(!IsInteractableInHierarchy() ? _disabledColor
                         : _pressed                   ? _pressedColor
                                                      : _normalColor);
    }
}

}  // namespace engine::ui
