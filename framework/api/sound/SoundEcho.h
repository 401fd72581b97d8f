#pragma once

namespace framework::api::sound {

// The echo filter of a sound: delay, decay and the wet and dry mixes.
struct SoundEcho {
    bool Enabled = false;
    float Delay = 0.0f;
    float DecayRatio = 0.0f;
    float WetMix = 0.0f;
    float DryMix = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("Enabled", Enabled);
        v("Delay", Delay);
        v("DecayRatio", DecayRatio);
        v("WetMix", WetMix);
        v("DryMix", DryMix);
    }
};

}  // namespace framework::api::sound
