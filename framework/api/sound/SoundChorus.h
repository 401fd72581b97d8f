#pragma once

namespace framework::api::sound {

// The chorus filter of a sound: its dry and three wet mixes, delay, rate and depth.
struct SoundChorus {
    bool Enabled = false;
    float DryMix = 0.0f;
    float WetMix1 = 0.0f;
    float WetMix2 = 0.0f;
    float WetMix3 = 0.0f;
    float Delay = 0.0f;
    float Rate = 0.0f;
    float Depth = 0.0f;

    template <class V>
    void VisitFields(V& v) {
        v("Enabled", Enabled);
        v("DryMix", DryMix);
        v("WetMix1", WetMix1);
        v("WetMix2", WetMix2);
        v("WetMix3", WetMix3);
        v("Delay", Delay);
        v("Rate", Rate);
        v("Depth", Depth);
    }
};

}  // namespace framework::api::sound
