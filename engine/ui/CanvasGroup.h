#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/IOpacity.h"

namespace engine::ui {

// Fades, locks or lets clicks through a whole UI subtree: alpha multiplies down through nested
// groups, and a group that is not interactable or does not block raycasts makes everything
// under it so as well.
class CanvasGroup : public core::Behaviour, public tween::IOpacity {
public:
    float GetAlpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    float GetOpacity() const override { return _alpha; }
    void SetOpacity(float opacity) override { _alpha = opacity; }

    // Whether every enabled group from the object up allows interaction.
    static bool AllowsInteraction(const core::GameObject& object);

    template <class V>
    void VisitFields(V& v) {
        v("alpha", _alpha);
        v("interactable", _interactable);
        v("blocksRaycasts", _blocksRaycasts);
    }

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace engine::ui
