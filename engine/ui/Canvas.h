#pragma once

#include "engine/core/Behaviour.h"

namespace engine::ui {

// The root of a screen-space UI drawn over the 3D image. Its object needs a RectTransform,
// which the UI system sizes to the screen (in units of the CanvasScaler beside it, if any).
// Canvases with a higher sort order draw later and are hit first.
class Canvas : public core::Behaviour {
public:
    int GetSortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    // Screen pixels per canvas unit, from the last layout.
    float GetScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) { _scaleFactor = factor; }

    template <class V>
    void VisitFields(V& v) {
        v("sortOrder", _sortOrder);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortOrder = 0;
    float _scaleFactor = 1.0f;
};

}  // namespace engine::ui
