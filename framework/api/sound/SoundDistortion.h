#pragma once

namespace framework::api::sound {

// The distortion filter of a sound.
struct SoundDistortion {
    bool Enabled = false;
    float DistortionLevel = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("Enabled", Enabled);
        v("DistortionLevel", DistortionLevel);
    }
};

}  // namespace framework::api::sound
