#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace engine::audio {

// The voices a sound service plays on: what each one plays and how, kept in slots that
// AudioSource handles name. A mixer reads the playing voices each time it mixes. A slot that is
// released is reused under a new generation, so a handle kept after its voice was released
// finds nothing instead of the voice that took the slot.
class AudioVoices {
public:
    AudioVoices();
    ~AudioVoices();
    AudioVoices(const AudioVoices&) = delete;
    AudioVoices& operator=(const AudioVoices&) = delete;

    // A new voice, stopped, with no clip.
    AudioSource Create();
    // Lets the voice go; its handles become unattached. An unattached handle does nothing.
    void Release(const AudioSource& source);
    // Voices created and not released.
    size_t Count() const;

    // The state of a live voice, or null.
    AudioSource::Voice* Find(const AudioSource& source);

    // Calls visit(voice) for every live voice, in slot order.
    template <class F>
    void ForEachLive(F&& visit) {
        for (Slot& slot : _slots) {
            if (slot.live) {
                visit(slot.voice);
            }
        }
    }

private:
    struct Slot {
        uint32_t generation = 0;
        bool live = false;
        AudioSource::Voice voice;
    };

    // Handles watch this to tell whether the voices still exist.
    std::shared_ptr<AudioVoices*> _self;
    std::vector<Slot> _slots;
    std::vector<uint32_t> _free;
};

}  // namespace engine::audio
