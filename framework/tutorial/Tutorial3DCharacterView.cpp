/*
 * Switches the figure, its camera and its picture on and off together, and manages the texture
 * that links the last two. Show borrows the texture from the pool; Hide and OnDestroy both return
 * it through ReleaseRenderTexture.
 */
#include "framework/tutorial/Tutorial3DCharacterView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace framework::tutorial {

void Tutorial3DCharacterView::Show() {
    SetActive(true);
    if (auto* render = GetRuntime().GetSystem<engine::render::RenderSystem>()) {
        // The old texture goes back first, because assigning over the pointer would lose it
        // without telling the pool.
        ReleaseRenderTexture();
        const engine::render::TargetSize screen = render->GetBackend().CameraTargetSize();
        _renderTexture = render->GetRenderTexturePool().GetTemporary(screen.width, screen.height);
    }
    if (_characterCamera) {
        _characterCamera->SetTargetTexture(_renderTexture);
    }
    if (_rawImage) {
        _rawImage->SetTexture(_renderTexture);
    }
    if (_animator && !_animationName.empty()) {
        _animator->Play(_animationName);
    }
}

void Tutorial3DCharacterView::Hide() {
    // Both users let go of the texture before the pool gets it back and may lend it again.
    if (_characterCamera) {
        _characterCamera->SetTargetTexture(nullptr);
    }
    if (_rawImage) {
        _rawImage->SetTexture(nullptr);
    }
    ReleaseRenderTexture();
    SetActive(false);
}

void Tutorial3DCharacterView::OnDestroy() {
    ReleaseRenderTexture();
    BaseTutorialView::OnDestroy();
}

// The parts are switched one by one, so they need not be children of this view.
void Tutorial3DCharacterView::SetActive(bool active) {
    GetGameObject().SetActive(active);
    if (_animator) {
        _animator->GetGameObject().SetActive(active);
    }
    if (_rawImage) {
        _rawImage->GetGameObject().SetActive(active);
    }
    if (_characterCamera) {
        _characterCamera->GetGameObject().SetActive(active);
    }
}

void Tutorial3DCharacterView::ReleaseRenderTexture() {
    auto* render = GetRuntime().GetSystem<engine::render::RenderSystem>();
    if (_renderTexture && render != nullptr) {
        render->GetRenderTexturePool().ReleaseTemporary(_renderTexture);
    }
    // Cleared even without a render system, so OnDestroy after Hide returns nothing twice.
    _renderTexture.reset();
}

}  // namespace framework::tutorial
