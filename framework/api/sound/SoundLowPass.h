#pragma once

namespace framework::api::sound {

// The low-pass filter of a sound.
struct SoundLowPass {
    bool Enabled = false;
    float CutoffFrequency = 0.0f;
    float LowpassResonanceQ = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("Enabled", Enabled);
        v("CutoffFrequency", CutoffFrequency);
        v("LowpassResonanceQ", LowpassResonanceQ);
    }
};

}  // namespace framework::api::sound
