/*
 * Keeps at most one pulse and one pointer under this view. The setters make them, Hide destroys
 * them, and in between a second call changes nothing, even with another template.
 */
#include "framework/tutorial/TutorialPointerView.h"

#include "engine/core/GameObject.h"
#include "framework/tutorial/InstantiateView.h"

namespace framework::tutorial {

void TutorialPointerView::Show() {
    GetGameObject().SetActive(true);
}

void TutorialPointerView::Hide() {
    GetGameObject().SetActive(false);
    if (PulseView) {
        GetRuntime().Destroy(PulseView->GetGameObject());
    }
    if (PointerView) {
        GetRuntime().Destroy(PointerView->GetGameObject());
    }
    // The setters test these refs, so they must be empty before the next showing can make new
    // copies.
    PulseView.Reset();
    PointerView.Reset();
}

void TutorialPointerView::SetPulseView(const engine::serial::Template& pulse) {
    if (PulseView) {
        return;
    }
    PulseView = InstantiateView<BasePulseView>(pulse, GetTransform());
    if (PulseView) {
        PulseView->PlayAnimation();
    }
}

void TutorialPointerView::SetPointerView(const engine::serial::Template& pointer) {
    if (PointerView) {
        return;
    }
    PointerView = InstantiateView<BasePointerView>(pointer, GetTransform());
    if (PointerView) {
        PointerView->PlayAnimation();
    }
}

}  // namespace framework::tutorial
