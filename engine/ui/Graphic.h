#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"
#include "engine/tween/IOpacity.h"

namespace engine::ui {

class RectTransform;
class UiBatcher;

// Something a canvas draws and the event system can hit: a colour, a tint set by selectables
// (pressed, disabled) and whether it is a raycast target. The UI system sets the opacity and
// raycast blocking it inherits from canvas groups at each layout. Its opacity is its colour's
// alpha, so fades work on a single graphic as on a group.
class Graphic : public core::Behaviour, public tween::IOpacity {
public:
    const math::Vector4& GetColor() const { return _color; }
    void SetColor(const math::Vector4& color) { _color = color; }
    const math::Vector4& GetTint() const { return _tint; }
    void SetTint(const math::Vector4& tint) { _tint = tint; }
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    float GetOpacity() const override { return _color.w; }
    void SetOpacity(float opacity) override { _color.w = opacity; }

    // Colour times tint.
    math::Vector4 ShadedColor() const { return _color * _tint; }
    float InheritedAlpha() const { return _inheritedAlpha; }
    bool InheritedBlocksRaycasts() const { return _inheritedBlocks; }
    void SetInherited(float alpha, bool blocksRaycasts) {
        _inheritedAlpha = alpha;
        _inheritedBlocks = blocksRaycasts;
    }

    // Adds this graphic's quads in the local space of its rect.
    virtual void Populate(UiBatcher& batcher, const RectTransform& rect) = 0;

    template <class V>
    void VisitFields(V& v) {
        v("color", _color);
        v("raycastTarget", _raycastTarget);
    }

protected:
    // Leaves the last layout's draw order, so that what tests hits before the next layout (a
    // hint checking the screen in its update) never reaches a graphic switched off or destroyed.
    void OnDisable() override;

private:
    math::Vector4 _color{1.0f};
    math::Vector4 _tint{1.0f};
    bool _raycastTarget = true;
    float _inheritedAlpha = 1.0f;
    bool _inheritedBlocks = true;
};

}  // namespace engine::ui
