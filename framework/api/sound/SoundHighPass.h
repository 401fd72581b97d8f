#pragma once

namespace framework::api::sound {

// The high-pass filter of a sound.
struct SoundHighPass {
    bool Enabled = false;
    float CutoffFrequency = 0.0f;
    float HighpassResonanceQ = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("Enabled", Enabled);
        v("CutoffFrequency", CutoffFrequency);
        v("HighpassResonanceQ", HighpassResonanceQ);
    }
};

}  // namespace framework::api::sound
