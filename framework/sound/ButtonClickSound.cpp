/*
 * Subscribes to the event system's button clicks in Start, plays the sound on each one, and
 * unsubscribes in OnDestroy.
 */
#include "framework/sound/ButtonClickSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "framework/sound/ContextSoundService.h"

namespace framework::sound {

void ButtonClickSound::Start() {
    _sounds = ContextSoundService(GetGameObject());
    auto* events = GetRuntime().GetSystem<engine::ui::EventSystem>();
    // Subscribing only with a sound service at hand is what lets OnClicked use _sounds without a
    // check.
    if (_sounds != nullptr && events != nullptr) {
        events->ButtonClicked().Add(this, &ButtonClickSound::OnClicked);
    }
}

void ButtonClickSound::OnDestroy() {
    // Also runs when Start subscribed nothing. Left subscribed, the event would call into a
    // destroyed component.
    if (auto* events = GetRuntime().GetSystem<engine::ui::EventSystem>()) {
        events->ButtonClicked().Remove(this, &ButtonClickSound::OnClicked);
    }
}

void ButtonClickSound::OnClicked(engine::ui::Button& /*button*/) {
    _sounds->PlaySound(sound);
}

}  // namespace framework::sound
