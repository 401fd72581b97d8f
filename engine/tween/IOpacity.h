#pragma once

namespace engine::tween {

// Something whose opacity can be faded (a UI canvas group, an image). Tweens hold it together
// with the Object that owns it, so a fade stops once that object is gone.
class IOpacity {
public:
    virtual float GetOpacity() const = 0;
    virtual void SetOpacity(float opacity) = 0;

protected:
    ~IOpacity() = default;
};

}  // namespace engine::tween
