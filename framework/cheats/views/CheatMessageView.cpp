/*
 * Shows the message the method answers, in the style of its type, and hides the whole row when
 * there is none.
 */
#include "framework/cheats/views/CheatMessageView.h"

namespace framework::cheats::views {

namespace {

void ShowIf(const engine::core::Ref<engine::core::GameObject>& style, bool shown) {
    if (engine::core::GameObject* object = style.Get()) {
        object->SetActive(shown);
    }
}

}  // namespace

void CheatMessageView::Refresh() {
    const CheatValue result = _cheatReference->Execute();
    const CheatMessageData* message = result.Find<CheatMessageData>();
    // An answer that holds no message data counts as None.
    const CheatMessageTypes type =
        message != nullptr ? message->MessageType : CheatMessageTypes::None;
    // Hiding leaves the listener subscriptions in place, so a later refresh can bring the row
    // back.
    GetGameObject().SetActive(type != CheatMessageTypes::None);
    if (type == CheatMessageTypes::None) {
        return;
    }
    // Past the return above the type is not None, which implies message is not null.
    SetData(message->Message);
    ShowIf(_infoStyle, type == CheatMessageTypes::Info);
    ShowIf(_warningStyle, type == CheatMessageTypes::Warning);
    ShowIf(_errorStyle, type == CheatMessageTypes::Error);
}

}  // namespace framework::cheats::views
