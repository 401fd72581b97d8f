/*
 * Switches the shade's object on and off, and sets the blocker, if there is one, to the opposite
 * of interactable.
 */
#include "framework/tutorial/TutorialUnmaskView.h"

namespace framework::tutorial {

void TutorialUnmaskView::Show() {
    GetGameObject().SetActive(true);
}

void TutorialUnmaskView::Hide() {
    GetGameObject().SetActive(false);
}

void TutorialUnmaskView::SetInteractable(bool interactable) {
    if (RaycastBlocker) {
        RaycastBlocker->SetActive(!interactable);
    }
}

}  // namespace framework::tutorial
