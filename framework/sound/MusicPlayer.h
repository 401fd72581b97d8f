#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/serial/FieldRange.h"
#include "framework/api/sound/ISoundOperationsService.h"
#include "framework/api/sound/SoundFileMusicObject.h"

namespace framework::sound {

// The music of a scene: when it starts it crossfades the sound service to its track over
// fadeTime seconds (a track already playing goes on, so reloading a scene does not restart it).
class MusicPlayer final : public engine::core::Behaviour {
public:
    std::shared_ptr<const api::sound::SoundFileMusicObject> track;
    float fadeTime = 1.0f;

    template <class V>
    void VisitFields(V& v) {
        v("track", track);
        v("fadeTime", fadeTime, engine::serial::FieldRange::Between(0, 60));
    }

protected:
    void Start() override;
};

}  // namespace framework::sound
