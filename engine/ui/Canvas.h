#pragma once

#include "engine/core/Behaviour.h"

namespace engine::ui {

// The root of a screen-space UI drawn over the 3D image. Its object needs a RectTransform,
// which the UI system sizes to the screen (in units of the CanvasScaler beside it, if any).
// Canvases with a higher sort order draw later and are hit first. A canvas under another one
// draws as part of it, unless it sorts on its own (override sorting): then it is laid out over
// the whole screen and drawn, and hit, by its own sort order. A disabled canvas draws nothing
// of what is under it, nested or not.
class Canvas : public core::Behaviour {
public:
    int GetSortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    bool GetOverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { _overrideSorting = overrideSorting; }
    // Screen pixels per canvas unit, from the last layout.
    float GetScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) { _scaleFactor = factor; }

    template <class V>
    void VisitFields(V& v) {
        v("sortOrder", _sortOrder);
        v("overrideSorting", _overrideSorting);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortOrder = 0;
    bool _overrideSorting = false;
    float _scaleFactor = 1.0f;
};

}  // namespace engine::ui
