/*
 * Hands the scene's track to the sound service in Start and keeps nothing afterwards, so the music
 * does not depend on this component living on.
 */
#include "framework/sound/MusicPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/sound/ContextSoundService.h"

namespace framework::sound {

void MusicPlayer::Start() {
    if (track == nullptr) {
        engine::core::Log::Warning("MusicPlayer on '" + GetGameObject().GetName() +
                                   "' has no track");
        return;
    }
    if (auto sounds = ContextSoundService(GetGameObject())) {
        sounds->CrossfadeMusic(track, fadeTime);
    }
}

}  // namespace framework::sound
