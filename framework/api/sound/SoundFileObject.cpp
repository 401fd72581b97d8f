/*
 * Picks, counts and looks up a sound's clips, works out its pitch and compares definitions by
 * name. UseLibrary decides whether choosing and counting look at File or Files, and null library
 * entries are skipped. Nothing here changes the definition.
 */
#include "framework/api/sound/SoundFileObject.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace framework::api::sound {

SoundFileObject::ClipPtr SoundFileObject::GetFirstAvailableFile() const {
    if (!UseLibrary) {
        return File;
    }
    for (const ClipPtr& clip : Files) {
        if (clip) {
            return clip;
        }
    }
    return nullptr;
}

int SoundFileObject::GetFileCount() const {
    if (!UseLibrary) {
        return File ? 1 : 0;
    }
    return static_cast<int>(std::count_if(Files.begin(), Files.end(),
                                          [](const ClipPtr& clip) { return clip != nullptr; }));
}

bool SoundFileObject::HasAudioClip(const ClipPtr& clip) const {
    // Without the null check an absent clip would match an empty File. Both places are searched
    // whatever UseLibrary says.
    return clip != nullptr &&
           (File == clip || std::find(Files.begin(), Files.end(), clip) != Files.end());
}

float SoundFileObject::GetRandomPitch(const engine::core::Time& time,
                                      engine::core::Random& random) const {
    float pitch = StartingPitch;
    if (!IgnoreTimeScale) {
        // Returns early so that the random shift cannot raise a stopped sound's pitch above 0.
        if (time.TimeScale() == 0.0f) {
            return 0.0f;
        }
        pitch *= time.TimeScale();
    }
    if (PitchShift > 0.0f) {
        // With StartingPitch 1, time scale 0.5 and PitchShift 0.05, the result lies between 0.45
        // and 0.55.
        return std::clamp(pitch + random.Range(-PitchShift, PitchShift), 0.0f, 3.0f);
    }
    return pitch;
}

int SoundFileObject::Compare(const SoundFileObject* x, const SoundFileObject* y) {
    if (x == nullptr || y == nullptr) {
        return 0;
    }
    const int order = x->SafeName.compare(y->SafeName);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace framework::api::sound
