/*
 * Switches the dialog area on and off and manages its speech box: a new template replaces the box,
 * and hiding destroys it.
 */
#include "framework/tutorial/TutorialTextDialogView.h"

#include "engine/core/GameObject.h"
#include "framework/tutorial/InstantiateView.h"

namespace framework::tutorial {

void TutorialTextDialogView::Show() {
    GetGameObject().SetActive(true);
}

void TutorialTextDialogView::Hide() {
    GetGameObject().SetActive(false);
    if (TextDialogueView) {
        GetRuntime().Destroy(TextDialogueView->GetGameObject());
    }
    TextDialogueView.Reset();
}

void TutorialTextDialogView::SetTextDialogueView(const engine::serial::Template& dialogue) {
    if (TextDialogueView) {
        GetRuntime().Destroy(TextDialogueView->GetGameObject());
    }
    engine::core::Transform& area = RectTransform ? RectTransform->GetTransform() : GetTransform();
    // Assigned even when the template is refused, so the ref becomes empty and stops naming the
    // box destroyed above.
    TextDialogueView = InstantiateView<BaseTextDialogueView>(dialogue, area);
    if (TextDialogueView) {
        TextDialogueView->Preset();
    }
}

}  // namespace framework::tutorial
