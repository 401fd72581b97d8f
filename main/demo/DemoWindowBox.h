#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "framework/camera/IClickReceiver.h"
#include "framework/windows/WindowSignals.h"
#include "ioc/Injector.h"

namespace depot::demo {

// A clickable box of the window test scene: a tap on it opens the window class it names.
class DemoWindowBox final : public engine::core::Behaviour,
                            public framework::camera::IClickReceiver {
public:
    void Inject(ioc::Injector& in) { in(OpenWindowSignal); }

    bool clickable() const override { return _clickable; }
    void clickable(bool value) override { _clickable = value; }
    void OnClick() override;

    template <class V>
    void VisitFields(V& v) {
        v("window", _window);
        v("clickable", _clickable);
    }

    std::shared_ptr<framework::windows::OpenWindowSignal> OpenWindowSignal;

protected:
    void Start() override;

private:
    std::string _window;
    bool _clickable = true;
};

}  // namespace depot::demo
