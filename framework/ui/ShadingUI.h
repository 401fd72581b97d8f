#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/serial/FieldRange.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "ioc/View.h"

namespace framework::ui {

// The dimming overlay a window manager puts behind its window: it fades in and out, and a tap
// on it raises the click event, after which taps are ignored for a moment of real time so a
// double tap closes one window, not two.
class ShadingUI final : public ioc::View, public engine::ui::IPointerClickHandler {
public:
    void Show();
    // Does nothing while the overlay is inactive; otherwise fades out and then deactivates.
    void Hide();
    void SetClickableState(bool isEnabled);
    engine::core::ListenerId AddClickListener(std::function<void()> listener);
    void RemoveClickListener(engine::core::ListenerId id);
    // Takes the image from the overlay's own object.
    void ContextSetImage();

    bool IsClickable() const { return _isClickable; }
    void OnPointerClick(const engine::ui::PointerEventData& data) override;

    bool IsClickableDefault = true;

    template <class V>
    void VisitFields(V& v) {
        v("_image", _image);
        v("_duration", _duration);
        v("_fadeTarget", _fadeTarget);
        v("_clickDelaySec", _clickDelaySec, engine::serial::FieldRange::Between(0, 3600));
        v("IsClickableDefault", IsClickableDefault);
    }

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Fade(float to, std::function<void()> onComplete);
    engine::core::Routine ClickDelay();

    engine::core::Event<> _clickEvent;
    engine::core::Ref<engine::ui::Image> _image;
    float _duration = 0.5f;
    float _fadeTarget = 0.5f;
    float _clickDelaySec = 1.0f;
    bool _isClickable = true;
    engine::tween::Tween _tween;
};

}  // namespace framework::ui
