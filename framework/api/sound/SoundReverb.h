/*
 * Holds one sound's reverb settings as plain values and hands them to a visitor by name.
 */
#pragma once

#include "engine/audio/AudioReverbPreset.h"

namespace framework::api::sound {

// The reverb filter of a sound: a preset of the engine's, and the levels, delays and shape of the
// room.
struct SoundReverb {
    // A default-made filter is disabled, has the Off preset and has zero for each number.
    bool Enabled = false;
    engine::audio::AudioReverbPreset ReverbPreset = engine::audio::AudioReverbPreset::Off;
    float DryLevel = 0.0f;
    float Room = 0.0f;
    float RoomHF = 0.0f;
    float RoomLF = 0.0f;
    float DecayTime = 0.0f;
    float DecayHFRatio = 0.0f;
    float ReflectionsLevel = 0.0f;
    float ReflectionsDelay = 0.0f;
    float ReverbLevel = 0.0f;
    float ReverbDelay = 0.0f;
    float HFReference = 0.0f;
    float LFReference = 0.0f;
    float Diffusion = 0.0f;
    float Density = 0.0f;

    // Calls v once per field with its name and a reference to the field itself, so one visitor
    // type can read the values and another can write them. A new field has to be listed here too,
    // or visitors will not see it.
    template <class V>
    void VisitFields(V& v) {
        v("Enabled", Enabled);
        v("ReverbPreset", ReverbPreset);
        v("DryLevel", DryLevel);
        v("Room", Room);
        v("RoomHF", RoomHF);
        v("RoomLF", RoomLF);
        v("DecayTime", DecayTime);
        v("DecayHFRatio", DecayHFRatio);
        v("ReflectionsLevel", ReflectionsLevel);
        v("ReflectionsDelay", ReflectionsDelay);
        v("ReverbLevel", ReverbLevel);
        v("ReverbDelay", ReverbDelay);
        v("HFReference", HFReference);
        v("LFReference", LFReference);
        v("Diffusion", Diffusion);
        v("Density", Density);
    }
};

}  // namespace framework::api::sound
