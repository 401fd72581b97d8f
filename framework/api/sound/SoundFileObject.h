#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "framework/api/sound/FadeMode.h"
#include "framework/api/sound/Priority.h"
#include "framework/api/sound/SoundChorus.h"
#include "framework/api/sound/SoundDistortion.h"
#include "framework/api/sound/SoundEcho.h"
#include "framework/api/sound/SoundHighPass.h"
#include "framework/api/sound/SoundLowPass.h"
#include "framework/api/sound/SoundReverb.h"

namespace engine::core {
class Random;
class Time;
}  // namespace engine::core

namespace framework::api::sound {

// The authored definition of one sound, a data asset of the resource folder: its clip or its
// library of clips (audio clips by resource path), and how it is played. Sorting definitions
// with Compare orders them by SafeName.
class SoundFileObject {
public:
    using ClipPtr = std::shared_ptr<const engine::audio::AudioClip>;

    virtual ~SoundFileObject() = default;

    ClipPtr File;
    std::vector<ClipPtr> Files;
    bool UseLibrary = false;
    bool NeverRepeat = false;
    // The library clip a service played last, for NeverRepeat; run state, not authored.
    mutable int LastClipIndex = -1;
    std::string Category;
    float RelativeVolume = 1.0f;
    sound::Priority Priority = sound::Priority::Default;
    float StartingPitch = 1.0f;
    float PitchShift = 0.05f;
    float Delay = 0.0f;
    bool IgnoreTimeScale = false;
    sound::FadeMode FadeMode = sound::FadeMode::None;
    float FadeInDuration = 0.0f;
    float FadeOutDuration = 0.0f;
    float ClipStartPosition = 0.0f;
    float ClipEndPosition = 0.0f;
    bool BypassEffects = false;
    bool BypassListenerEffects = false;
    bool BypassReverbZones = false;
    std::string SafeName;
    SoundChorus ChorusFilter;
    SoundDistortion DistortionFilter;
    SoundEcho EchoFilter;
    SoundLowPass LowPassFilter;
    SoundHighPass HighPassFilter;
    SoundReverb ReverbFilter;

    // Forgets the last library clip played.
    void Initialize() const { LastClipIndex = -1; }
    const ClipPtr& GetFile() const { return File; }
    const std::vector<ClipPtr>& GetFiles() const { return Files; }
    bool UsingLibrary() const { return UseLibrary; }
    // File, or with the library its first present clip; null when there is none.
    ClipPtr GetFirstAvailableFile() const;
    // How many clips are present: File alone, or those of the library.
    int GetFileCount() const;
    bool IsLibraryEmpty() const { return GetFileCount() == 0; }
    // Whether the clip is File or one of the library's; never for an absent clip.
    bool HasAudioClip(const ClipPtr& clip) const;
    // StartingPitch times the game's time scale (0 while the game stands still) unless the
    // sound ignores the time scale, shifted by a random amount within PitchShift and then kept
    // within 0-3.
    float GetRandomPitch(const engine::core::Time& time, engine::core::Random& random) const;

    // 0 when either is absent; otherwise below or above 0 as x's SafeName sorts before or after
    // y's, by character code.
    static int Compare(const SoundFileObject* x, const SoundFileObject* y);

    template <class V>
    void VisitFields(V& v) {
        v("File", File);
        v("Files", Files);
        v("UseLibrary", UseLibrary);
        v("NeverRepeat", NeverRepeat);
        v("Category", Category);
        v("RelativeVolume", RelativeVolume);
        v("Priority", Priority);
        v("StartingPitch", StartingPitch);
        v("PitchShift", PitchShift);
        v("Delay", Delay);
        v("IgnoreTimeScale", IgnoreTimeScale);
        v("FadeMode", FadeMode);
        v("FadeInDuration", FadeInDuration);
        v("FadeOutDuration", FadeOutDuration);
        v("ClipStartPosition", ClipStartPosition);
        v("ClipEndPosition", ClipEndPosition);
        v("BypassEffects", BypassEffects);
        v("BypassListenerEffects", BypassListenerEffects);
        v("BypassReverbZones", BypassReverbZones);
        v("SafeName", SafeName);
        v("ChorusFilter", ChorusFilter);
        v("DistortionFilter", DistortionFilter);
        v("EchoFilter", EchoFilter);
        v("LowPassFilter", LowPassFilter);
        v("HighPassFilter", HighPassFilter);
        v("ReverbFilter", ReverbFilter);
    }
};

}  // namespace framework::api::sound
