/*
 * Switches the guide's object on and off; hiding also clears the sprite when an image is set.
 */
#include "framework/tutorial/TutorialCharacterView.h"

#include "engine/core/GameObject.h"

namespace framework::tutorial {

void TutorialCharacterView::Show() {
    GetGameObject().SetActive(true);
}

void TutorialCharacterView::Hide() {
    GetGameObject().SetActive(false);
    if (CharacterImage) {
        CharacterImage->SetSprite(nullptr);
    }
}

}  // namespace framework::tutorial
