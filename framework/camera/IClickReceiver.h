#pragma once

namespace framework::camera {

// A scene object that taps on the camera view can select; ClickSender delivers to the first
// clickable one along the tap's ray.
class IClickReceiver {
public:
    virtual ~IClickReceiver() = default;

    virtual bool clickable() const = 0;
    virtual void clickable(bool value) = 0;
    virtual void OnClick() = 0;
};

}  // namespace framework::camera
