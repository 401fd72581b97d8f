#pragma once

#include <string>

#include "framework/api/sound/LoopMode.h"
#include "framework/api/sound/SoundFileObject.h"

namespace framework::api::sound {

// The authored definition of one music track: a sound definition with its looping, loop points
// and tempo.
class SoundFileMusicObject : public SoundFileObject {
public:
    bool ClampToLoopPoints = false;
    sound::LoopMode LoopMode = sound::LoopMode::Looping;
    float LoopStart = 0.0f;
    float LoopEnd = 0.0f;
    int Bpm = 120;
    ClipPtr CachedFile;
    std::string FileExtension;

    template <class V>
    void VisitFields(V& v) {
        SoundFileObject::VisitFields(v);
        v("ClampToLoopPoints", ClampToLoopPoints);
        v("LoopMode", LoopMode);
        v("LoopStart", LoopStart);
        v("LoopEnd", LoopEnd);
        v("Bpm", Bpm);
        v("CachedFile", CachedFile);
        v("FileExtension", FileExtension);
    }
};

}  // namespace framework::api::sound
