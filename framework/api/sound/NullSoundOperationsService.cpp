/*
 * Implements every sound operation as a warning and nothing else. The operations go through two
 * local helpers: those returning void call Warn, and those returning a source call Unattached,
 * which warns and then builds an empty handle. No argument is read and no state is kept, so calls
 * may come in any order and none affects the result of a later one.
 */
#include "framework/api/sound/NullSoundOperationsService.h"

#include "framework/api/NullDebug.h"

namespace framework::api::sound {

namespace {

// Names the class as a template argument because this free function has no object or Self type to
// take it from; sharing one helper keeps all operations reporting under the same class.
void Warn() {
    api::NullDebug::LogWarning<NullSoundOperationsService>();
}

// Warns by itself, so an operation that returns its result must not call Warn as well, or one call
// would be logged twice.
ISoundOperationsService::AudioSource Unattached() {
    Warn();
    // The empty braces build the return type from no arguments, so each call makes its own handle
    // instead of sharing one.
    return {};
}

}  // namespace

ISoundOperationsService::AudioSource NullSoundOperationsService::PlayMusic(
    SoundEnumValue /*track*/) {
    return Unattached();
}

// The pointer arrives by value and is not stored, so the call's share of the definition ends with
// the call; a null track gives the same result as a real one.
ISoundOperationsService::AudioSource NullSoundOperationsService::PlayMusic(MusicPtr /*track*/) {
    return Unattached();
}

void NullSoundOperationsService::PauseMusic() {
    Warn();
}

void NullSoundOperationsService::StopMusic() {
    Warn();
}

ISoundOperationsService::AudioSource NullSoundOperationsService::CrossfadeMusic(
    SoundEnumValue /*track*/, float /*time*/) {
    return Unattached();
}

// The time is unread, so a zero or negative duration takes the same path as any other, and no fade
// is left running after the return.
ISoundOperationsService::AudioSource NullSoundOperationsService::CrossfadeMusic(int /*track*/,
                                                                                float /*time*/) {
    return Unattached();
}

ISoundOperationsService::AudioSource NullSoundOperationsService::CrossfadeMusic(MusicPtr /*track*/,
                                                                                float /*time*/) {
    return Unattached();
}

ISoundOperationsService::AudioSource NullSoundOperationsService::FadeMusicIn(
    SoundEnumValue /*track*/, float /*time*/, bool /*playFromStartPoint*/) {
    return Unattached();
}

ISoundOperationsService::AudioSource NullSoundOperationsService::FadeMusicIn(
    int /*track*/, float /*time*/, bool /*playFromStartPoint*/) {
    return Unattached();
}

ISoundOperationsService::AudioSource NullSoundOperationsService::FadeMusicIn(
    MusicPtr /*track*/, float /*time*/, bool /*playFromStartPoint*/) {
    return Unattached();
}

void NullSoundOperationsService::SetMusicPlaybackPosition(float /*time*/) {
    Warn();
}

void NullSoundOperationsService::SetMusicPlaybackPosition(int /*samples*/) {
    Warn();
}

void NullSoundOperationsService::StopAllSounds() {
    Warn();
}

void NullSoundOperationsService::StopSoundLoopAll(bool /*stopInstantly*/) {
    Warn();
}

void NullSoundOperationsService::StopSound(SoundEnumValue /*sound*/, TransformRef /*trans*/) {
    Warn();
}

void NullSoundOperationsService::StopSound(int /*soundIndex*/, TransformRef /*transform*/) {
    Warn();
}

// Neither the definition nor the transform is dereferenced, so empty references are accepted.
void NullSoundOperationsService::StopSound(SoundPtr /*soundFileObject*/,
                                           TransformRef /*transform*/) {
    Warn();
}

void NullSoundOperationsService::StopSoundLoop(SoundEnumValue /*sound*/, bool /*stopInstantly*/) {
    Warn();
}

void NullSoundOperationsService::StopSoundLoop(SoundEnumValue /*sound*/, TransformRef /*trans*/,
                                               bool /*stopInstantly*/) {
    Warn();
}

void NullSoundOperationsService::StopSoundLoop(int /*soundIndex*/, bool /*stopInstantly*/,
                                               TransformRef /*transform*/) {
    Warn();
}

void NullSoundOperationsService::StopSoundLoop(SoundPtr /*soundFileObject*/, bool /*stopInstantly*/,
                                               TransformRef /*transform*/) {
    Warn();
}

void NullSoundOperationsService::StopMusic(SoundEnumValue /*track*/) {
    Warn();
}

void NullSoundOperationsService::StopMusic(int /*track*/) {
    Warn();
}

void NullSoundOperationsService::StopMusic(MusicPtr /*track*/) {
    Warn();
}

ISoundOperationsService::AudioSource NullSoundOperationsService::PlaySound(SoundEnumValue /*sound*/,
                                                                           TransformRef /*trans*/) {
    return Unattached();
}

// The position is a reference to the caller's vector and is not kept, so a temporary may be
// passed.
ISoundOperationsService::AudioSource NullSoundOperationsService::PlaySound(
    SoundEnumValue /*sound*/, const engine::math::Vector3& /*position*/) {
    return Unattached();
}

ISoundOperationsService::AudioSource NullSoundOperationsService::PlaySound(int /*soundIndex*/) {
    return Unattached();
}

ISoundOperationsService::AudioSource NullSoundOperationsService::PlaySound(
    SoundPtr /*soundFileObject*/) {
    return Unattached();
}

ISoundOperationsService::AudioSource NullSoundOperationsService::PlaySoundLoop(int /*soundIndex*/) {
    return Unattached();
}

ISoundOperationsService::AudioSource NullSoundOperationsService::PlaySoundLoop(
    SoundPtr /*soundFileObject*/) {
    return Unattached();
}

// Does not record the volume, so there is no range check and nothing for ApplyVolumeGlobal to use
// later.
void NullSoundOperationsService::SetMasterVolume(float /*volume*/) {
    Warn();
}

void NullSoundOperationsService::SetMasterVolume(int /*volume*/) {
    Warn();
}

void NullSoundOperationsService::SetMasterChannelMute(bool /*mute*/) {
    Warn();
}

void NullSoundOperationsService::SetSoundVolume(float /*volume*/) {
    Warn();
}

void NullSoundOperationsService::SetSoundVolume(int /*volume*/) {
    Warn();
}

void NullSoundOperationsService::SetSoundChannelMute(bool /*mute*/) {
    Warn();
}

void NullSoundOperationsService::SetMusicVolume(float /*volume*/) {
    Warn();
}

void NullSoundOperationsService::SetMusicVolume(int /*volume*/) {
    Warn();
}

void NullSoundOperationsService::SetMusicChannelMute(bool /*mute*/) {
    Warn();
}

// Has no stored volumes or mutes to apply, so calling it before or after the setters makes no
// difference.
void NullSoundOperationsService::ApplyVolumeGlobal() {
    Warn();
}

void NullSoundOperationsService::ApplySoundVolume() {
    Warn();
}

void NullSoundOperationsService::ApplyMusicVolume() {
    Warn();
}

}  // namespace framework::api::sound
