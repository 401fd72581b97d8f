/*
 * Passes boot signals on to the view and makes up for those sent before it registered, using the
 * manifest's cursor and count. Listening ends at the hide signal or on removal, whichever comes
 * first.
 */
#include "app/loading/LoadingScreenMediator.h"

namespace app::loading {

void LoadingScreenMediator::OnRegister() {
    // Returning before the listeners are added leaves _listening false, so OnRemove has nothing to
    // take off.
    if (!View->LoadOnStart) {
        View->DestroyLoadingScreen();
        return;
    }
    HideSignal->AddListener(this, &LoadingScreenMediator::OnHide);
    UpdateSignal->AddListener(this, &LoadingScreenMediator::OnUpdate);
    InitializeSignal->AddListener(this, &LoadingScreenMediator::OnInitialize);
    _listening = true;
    CatchUp();
}

void LoadingScreenMediator::OnRemove() {
    StopListening();
}

void LoadingScreenMediator::CatchUp() {
    // The cursor is the next logging step: 0 before the boot, count + 1 once it is done.
    if (Manifest->Cursor() <= 0) {
        return;
    }
    // Initialize sets the bars back to zero, so it must come before the progress. With the cursor
    // at 3 the last step sent index 2, and OnUpdate(2) shows progress 3.
    OnInitialize(Manifest->Count());
    OnUpdate(Manifest->Cursor() - 1);
    if (Manifest->Cursor() > Manifest->Count()) {
        OnHide();
    }
}

void LoadingScreenMediator::OnInitialize(int commandCount) {
    View->Initialize(commandCount);
}

void LoadingScreenMediator::OnUpdate(int cursor) {
    View->SetProgress(cursor + 1);
}

void LoadingScreenMediator::OnHide() {
    StopListening();
    View->HideLoadingScreen();
}

void LoadingScreenMediator::StopListening() {
    if (!_listening) {
        return;
    }
    _listening = false;
    HideSignal->RemoveListener(this, &LoadingScreenMediator::OnHide);
    UpdateSignal->RemoveListener(this, &LoadingScreenMediator::OnUpdate);
    InitializeSignal->RemoveListener(this, &LoadingScreenMediator::OnInitialize);
}

}  // namespace app::loading
