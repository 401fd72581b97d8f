#pragma once

#include <memory>

#include "framework/api/tutorial/ITutorialComponentsService.h"
#include "ioc/Injector.h"
#include "ioc/View.h"

namespace framework::api::tutorial {

// An on-screen tutorial component (character, pointer, dialogue, shading, unmasking) that the
// components service places under its parent in Order, fits into the safe area when asked, and
// shows and hides. The view is injected from its context when it starts.
class BaseTutorialView : public ioc::View {
public:
    int Order = 0;
    bool NeedSafeArea = true;
    bool NeedCanvasHeight = false;
    std::shared_ptr<ITutorialComponentsService> TutorialComponentsService;

    void Inject(ioc::Injector& in) { in(TutorialComponentsService); }

    virtual void Show() = 0;
    virtual void Hide() = 0;

    template <class V>
    void VisitFields(V& v) {
        v("Order", Order);
        v("NeedSafeArea", NeedSafeArea);
        v("NeedCanvasHeight", NeedCanvasHeight);
    }

protected:
    void Start() override;
};

}  // namespace framework::api::tutorial
