/*
 * Hands out voice slots and checks the handles that name them. Create takes a freed slot or
 * appends one, and Find accepts a handle only when its owner, slot and generation match. Slots are
 * not erased, so indexes stay valid as the vector grows.
 */
#include "engine/audio/AudioVoices.h"

namespace engine::audio {

AudioVoices::AudioVoices() : _self(std::make_shared<AudioVoices*>(this)) {}

AudioVoices::~AudioVoices() = default;

AudioSource AudioVoices::Create() {
    uint32_t index = 0;
    if (_free.empty()) {
        index = static_cast<uint32_t>(_slots.size());
        _slots.emplace_back();
    } else {
        index = _free.back();
        _free.pop_back();
    }
    Slot& slot = _slots[index];
    slot.live = true;
    slot.voice = AudioSource::Voice{};
    return AudioSource(_self, index, slot.generation);
}

void AudioVoices::Release(const AudioSource& source) {
    // Stops a second release from putting the same slot on the free list twice.
    if (Find(source) == nullptr) {
        return;
    }
    Slot& slot = _slots[source._slot];
    slot.live = false;
    slot.voice = AudioSource::Voice{};
    // Handles of generation 0 no longer match once this is 1, even when the slot is live again.
    ++slot.generation;
    _free.push_back(source._slot);
}

size_t AudioVoices::Count() const {
    return _slots.size() - _free.size();
}

AudioSource::Voice* AudioVoices::Find(const AudioSource& source) {
    const std::shared_ptr<AudioVoices*> owner = source._voices.lock();
    if (!owner || *owner != this || source._slot >= _slots.size()) {
        return nullptr;
    }
    Slot& slot = _slots[source._slot];
    return slot.live && slot.generation == source._generation ? &slot.voice : nullptr;
}

}  // namespace engine::audio
