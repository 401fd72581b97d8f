#pragma once

#include <memory>
#include <vector>

#include "engine/serial/FieldRange.h"
#include "framework/api/sound/SoundFileMusicObject.h"
#include "framework/api/sound/SoundFileObject.h"

namespace framework::sound {

// What the sound service plays, as authored on its installer: the sounds and the music tracks
// (a caller's enumeration names one by its SafeName, a number by its place in the list), how
// many voices may sound at once, and how a sound placed in the world fades with its distance
// to the camera: whole up to minDistance, gone from maxDistance on.
struct SoundLibrary {
    std::vector<std::shared_ptr<const api::sound::SoundFileObject>> sounds;
    std::vector<std::shared_ptr<const api::sound::SoundFileMusicObject>> music;
    int maxVoices = 24;
    float minDistance = 30.0f;
    float maxDistance = 150.0f;

    template <class V>
    void VisitFields(V& v) {
        v("sounds", sounds);
        v("music", music);
        v("maxVoices", maxVoices, engine::serial::FieldRange::Between(1, 256));
        v("minDistance", minDistance, engine::serial::FieldRange::Between(0, 100000));
        v("maxDistance", maxDistance, engine::serial::FieldRange::Above(0, 100000));
    }
};

}  // namespace framework::sound
