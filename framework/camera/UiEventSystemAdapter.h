#pragma once

#include "engine/core/Component.h"
#include "framework/camera/IPointerOverUi.h"

namespace framework::camera {

// Lets the camera ask the UI's event system whether a point is over the UI, so gestures that
// start on a button or panel, or on a scene object that takes pointer events itself (a worker
// the player picks up), neither pan the camera nor click the scene. Put it on any object of the
// scene that has a CameraInput (the UI's canvas is a good place); CameraInput finds it when it
// wakes.
class UiEventSystemAdapter : public engine::core::Component, public IPointerOverUi {
public:
    // Screen pixels from the top left; over the UI when a graphic that catches raycasts is
    // there, or an event target of the scene (see engine::ui::EventSystem::RaycastTarget).
    bool IsPointerOverUi(const engine::math::Vector2& screenPosition) const override;
};

}  // namespace framework::camera
