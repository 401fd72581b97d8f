/*
 * Shows and hides the shade by switching its object's active state, leaving the image as it is.
 */
#include "framework/tutorial/TutorialScreenShadingView.h"

#include "engine/core/GameObject.h"

namespace framework::tutorial {

void TutorialScreenShadingView::Show() {
    GetGameObject().SetActive(true);
}

void TutorialScreenShadingView::Hide() {
    GetGameObject().SetActive(false);
}

}  // namespace framework::tutorial
