/*
 * Plays sounds and music by pairing two records: an entry in _playing with the fade, delay and
 * anchor, and a voice that the audio output mixes. Every start goes through Play, which makes
 * room, creates the voice and adds the entry; every end goes through StopNow, which removes both.
 * A routine runs Update once per frame to move delays, fades and positions on and then advance the
 * output. _music is the handle of the current track; a track fading out has already lost it.
 * PostConstruct must find an application root before anything can sound.
 */
#include "framework/sound/SoundOperationsService.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "framework/utilities/FirstContextRoot.h"

namespace framework::sound {

namespace {

using api::sound::FadeMode;
using api::sound::LoopMode;
using engine::audio::AudioSource;

// A duration of zero counts as no fade, which keeps the division by FadeInDuration in Play finite.
bool FadesIn(const api::sound::SoundFileObject& definition) {
    return (definition.FadeMode == FadeMode::FadeIn ||
            definition.FadeMode == FadeMode::FadeInAndOut) &&
           definition.FadeInDuration > 0.0f;
}

// The same guard for the end of a sound: Refresh divides by FadeOutDuration only after this
// returned true.
bool FadesOut(const api::sound::SoundFileObject& definition) {
    return (definition.FadeMode == FadeMode::FadeOut ||
            definition.FadeMode == FadeMode::FadeInAndOut) &&
           definition.FadeOutDuration > 0.0f;
}

void Warn(const std::string& text) {
    engine::core::Log::Warning("SoundOperationsService: " + text);
}

}  // namespace

// The routine runs on this object's members, so it has to stop before they are gone.
SoundOperationsService::~SoundOperationsService() {
    if (RoutineProvider != nullptr && _routine) {
        RoutineProvider->StopRoutine(_routine);
    }
}

// Play refuses every request while _time is null, so without a root callers just get empty
// handles.
void SoundOperationsService::PostConstruct() {
    engine::core::GameObject* root = utilities::FirstContextRoot();
    if (root == nullptr) {
        Warn("no application root to run on; nothing will sound");
        return;
    }
    _time = &root->GetRuntime().GetTime();
    _output = std::make_unique<engine::audio::AudioOutput>();
    _routine = RoutineProvider->StartRoutine(Run());
}

// Has no end of its own; the destructor stops it.
engine::core::Routine SoundOperationsService::Run() {
    while (true) {
        Update();
        co_await engine::core::NextFrame{};
    }
}

// ---- Music -------------------------------------------------------------------------------

AudioSource SoundOperationsService::PlayMusic(api::sound::SoundEnumValue track) {
    return PlayMusic(MusicOf(track));
}

// Asking for the track that is already current resumes it where it stands and does not restart it.
// A null track leaves the current music alone.
AudioSource SoundOperationsService::PlayMusic(MusicPtr track) {
    if (Playing* current = Find(_music); current != nullptr && current->definition == track) {
        _music.UnPause();
        current->fadeTarget = 1.0f;
        current->stopWhenFaded = false;
        return _music;
    }
    if (track == nullptr) {
        return {};
    }
    // Stopping first frees the old voice, so the new track does not have to push out another
    // sound. It also erases the entry current pointed to.
    StopNow(_music);
    return StartMusic(track, 0.0f, true);
}

void SoundOperationsService::PauseMusic() {
    _music.Pause();
}

// The track's own fade decides between fading and cutting off.
void SoundOperationsService::StopMusic() {
    Playing* current = Find(_music);
    if (current == nullptr) {
        return;
    }
    if (FadesOut(*current->definition)) {
        FadeOut(*current, current->definition->FadeOutDuration);
    } else {
        StopNow(_music);
    }
    // The handle is dropped even while the voice still fades. Pausing or seeking no longer reaches
    // that voice, and asking for the same track again starts a new one beside it.
    _music = {};
}

AudioSource SoundOperationsService::CrossfadeMusic(api::sound::SoundEnumValue track, float time) {
    return CrossfadeMusic(MusicOf(track), time);
}

AudioSource SoundOperationsService::CrossfadeMusic(int track, float time) {
    return CrossfadeMusic(MusicOf(track), time);
}

// Both fades are linear and take the same time: with time 2 the rate is 0.5 per second, so after
// one second the old track has dropped by half and the new one has risen to half. A null track
// returns before anything fades, so the current music goes on.
AudioSource SoundOperationsService::CrossfadeMusic(MusicPtr track, float time) {
    Playing* current = Find(_music);
    if (current != nullptr && current->definition == track) {
        // Asked again while fading away: it comes back.
        _music.UnPause();
        current->fadeTarget = 1.0f;
        current->fadeRate = time > 0.0f ? 1.0f / time : 0.0f;
        current->stopWhenFaded = false;
        if (time <= 0.0f) {
            current->fade = 1.0f;
        }
        return _music;
    }
    if (track == nullptr) {
        return {};
    }
    if (current != nullptr) {
        if (time > 0.0f) {
            FadeOut(*current, time);
        } else {
            StopNow(_music);
        }
    }
    // Cleared before the new start, so if StartMusic is refused no track is current. From here on
    // current must not be used either, since starting a voice can grow or shrink the list it
    // points into.
    _music = {};
    return StartMusic(track, time, true);
}

AudioSource SoundOperationsService::FadeMusicIn(api::sound::SoundEnumValue track, float time,
                                                bool playFromStartPoint) {
    return FadeMusicIn(MusicOf(track), time, playFromStartPoint);
}

AudioSource SoundOperationsService::FadeMusicIn(int track, float time, bool playFromStartPoint) {
    return FadeMusicIn(MusicOf(track), time, playFromStartPoint);
}

// Unlike a crossfade, another track is cut off at once and only the new one fades. The current
// track fades in again from silence even if it was fully audible.
AudioSource SoundOperationsService::FadeMusicIn(MusicPtr track, float time,
                                                bool playFromStartPoint) {
    Playing* current = Find(_music);
    if (current != nullptr && current->definition == track) {
        if (playFromStartPoint) {
            // The rewind goes to the same place StartMusic would start from: the loop start when
            // clamped, otherwise the clip's start position.
            _music.SetTime(track->ClampToLoopPoints ? track->LoopStart : track->ClipStartPosition);
        }
        _music.UnPause();
        current->stopWhenFaded = false;
        current->fade = time > 0.0f ? 0.0f : 1.0f;
        current->fadeTarget = 1.0f;
        current->fadeRate = time > 0.0f ? 1.0f / time : 0.0f;
        // Applies the new fade now, so no audio is mixed at the old gain before the next Update.
        Refresh(*current);
        return _music;
    }
    if (track == nullptr) {
        return {};
    }
    StopNow(_music);
    return StartMusic(track, time, playFromStartPoint);
}

void SoundOperationsService::SetMusicPlaybackPosition(float time) {
    _music.SetTime(time);
}

void SoundOperationsService::SetMusicPlaybackPosition(int samples) {
    _music.SetTimeSamples(samples);
}

void SoundOperationsService::StopMusic(api::sound::SoundEnumValue track) {
    StopMusic(MusicOf(track));
}

void SoundOperationsService::StopMusic(int track) {
    StopMusic(MusicOf(track));
}

// Stops the music only if this track is the current one, so a late request for an earlier track
// does not silence its successor.
void SoundOperationsService::StopMusic(MusicPtr track) {
    const Playing* current = Find(_music);
    if (track != nullptr && current != nullptr && current->definition == track) {
        StopMusic();
    }
}

// Play applies the general settings and this adds what only music has. When Play refuses, the
// empty handle goes back and _music is left as the caller set it.
AudioSource SoundOperationsService::StartMusic(const MusicPtr& track, float fadeIn,
                                               bool fromStartPoint) {
    AudioSource source = Play(track, Channel::Music, track->LoopMode != LoopMode::NoLooping, {});
    Playing* playing = Find(source);
    if (playing == nullptr) {
        return source;
    }
    if (AudioSource::Voice* voice = _voices.Find(source);
        voice != nullptr && track->LoopMode == LoopMode::LoopWithLoopPoints) {
        // Replaces the clip range Play put on the voice, so the loop runs between the authored
        // loop points.
        voice->loopStart = track->LoopStart;
        voice->end = track->LoopEnd;
    }
    // Clamping wins over fromStartPoint. Otherwise the track starts at ClipStartPosition, as Play
    // set it, or at 0 when the start point is not wanted.
    if (track->ClampToLoopPoints) {
        playing->startTime = track->LoopStart;
    } else if (!fromStartPoint) {
        playing->startTime = 0.0f;
    }
    // Without a delay Play has already begun the voice at the old start time, so it is moved here.
    // With a delay, Begin will read the corrected startTime later.
    if (playing->delay <= 0.0f) {
        source.SetTime(playing->startTime);
    }
    // A fade asked for by the caller replaces the definition's own; with 0 the definition's
    // fade-in stays. Example: 4 seconds give a rate of 0.25 per second.
    if (fadeIn > 0.0f) {
        playing->fade = 0.0f;
        playing->fadeTarget = 1.0f;
        playing->fadeRate = 1.0f / fadeIn;
        Refresh(*playing);
    }
    _music = source;
    return source;
}

// ---- Sounds ------------------------------------------------------------------------------

void SoundOperationsService::StopAllSounds() {
    // Walks a copy because StopNow erases from _playing. Loops are stopped too, music is not.
    for (const Playing& playing : std::vector<Playing>(_playing)) {
        if (playing.channel == Channel::Sound) {
            StopNow(playing.source);
        }
    }
}

void SoundOperationsService::StopSoundLoopAll(bool stopInstantly) {
    // The last argument makes every definition match, so the null one is not compared.
    StopLoops(nullptr, stopInstantly, nullptr, true);
}

void SoundOperationsService::StopSound(api::sound::SoundEnumValue sound, TransformRef trans) {
    StopSound(SoundOf(sound), trans);
}

void SoundOperationsService::StopSound(int soundIndex, TransformRef transform) {
    StopSound(SoundOf(soundIndex), transform);
}

// Cuts matching sounds off, looping or not, with no fade. With a transform, only those anchored to
// it are stopped.
void SoundOperationsService::StopSound(SoundPtr soundFileObject, TransformRef transform) {
    if (soundFileObject == nullptr) {
        return;
    }
    const engine::core::Transform* anchor = transform.Get();
    for (const Playing& playing : std::vector<Playing>(_playing)) {
        if (playing.channel == Channel::Sound && playing.definition == soundFileObject &&
            (anchor == nullptr || playing.anchor.Get() == anchor)) {
            StopNow(playing.source);
        }
    }
}

void SoundOperationsService::StopSoundLoop(api::sound::SoundEnumValue sound, bool stopInstantly) {
    StopSoundLoop(SoundOf(sound), stopInstantly, {});
}

void SoundOperationsService::StopSoundLoop(api::sound::SoundEnumValue sound, TransformRef trans,
                                           bool stopInstantly) {
    StopSoundLoop(SoundOf(sound), stopInstantly, trans);
}

void SoundOperationsService::StopSoundLoop(int soundIndex, bool stopInstantly,
                                           TransformRef transform) {
    StopSoundLoop(SoundOf(soundIndex), stopInstantly, transform);
}

void SoundOperationsService::StopSoundLoop(SoundPtr soundFileObject, bool stopInstantly,
                                           TransformRef transform) {
    if (soundFileObject != nullptr) {
        StopLoops(soundFileObject, stopInstantly, transform.Get(), false);
    }
}

void SoundOperationsService::StopLoops(const SoundPtr& definition, bool stopInstantly,
                                       const engine::core::Transform* anchor, bool any) {
    // Stopping erases from the list: walk the handles it had when the call came.
    _loopScratch.clear();
    for (const Playing& playing : _playing) {
        _loopScratch.push_back(playing.source);
    }
    for (const AudioSource& source : _loopScratch) {
        // Looked up afresh for each handle, because an earlier StopNow shifts the entries and
        // would leave a kept pointer wrong.
        Playing* playing = Find(source);
        if (playing == nullptr || playing->channel != Channel::Sound ||
            !playing->source.GetLoop() || (!any && playing->definition != definition) ||
            (anchor != nullptr && playing->anchor.Get() != anchor)) {
            continue;
        }
        // A loop still waiting out its delay has made no sound, so there is nothing to fade or
        // play out.
        if (stopInstantly || playing->delay > 0.0f) {
            StopNow(playing->source);
        } else if (FadesOut(*playing->definition)) {
            FadeOut(*playing, playing->definition->FadeOutDuration);
        } else {
            // It plays out the pass it is in.
            playing->source.SetLoop(false);
        }
    }
}

AudioSource SoundOperationsService::PlaySound(api::sound::SoundEnumValue sound,
                                              TransformRef trans) {
    // Without a transform the sound plays everywhere alike.
    Placement placement;
    if (const engine::core::Transform* anchor = trans.Get()) {
        placement.placed = true;
        placement.anchor = trans;
        placement.position = anchor->GetPosition();
    }
    return Play(SoundOf(sound), Channel::Sound, false, placement);
}

// A fixed position has no anchor, so Update fades the sound by distance but never moves it.
AudioSource SoundOperationsService::PlaySound(api::sound::SoundEnumValue sound,
                                              const engine::math::Vector3& position) {
    Placement placement;
    placement.placed = true;
    placement.position = position;
    return Play(SoundOf(sound), Channel::Sound, false, placement);
}

AudioSource SoundOperationsService::PlaySound(int soundIndex) {
    return Play(SoundOf(soundIndex), Channel::Sound, false, {});
}

AudioSource SoundOperationsService::PlaySound(SoundPtr soundFileObject) {
    return Play(soundFileObject, Channel::Sound, false, {});
}

AudioSource SoundOperationsService::PlaySoundLoop(int soundIndex) {
    return Play(SoundOf(soundIndex), Channel::Sound, true, {});
}

AudioSource SoundOperationsService::PlaySoundLoop(SoundPtr soundFileObject) {
    return Play(soundFileObject, Channel::Sound, true, {});
}

// The single way in for sounds and music. An empty handle comes back when there is no definition,
// no clock, no pitch, no clip or no room; otherwise the new entry and its voice live until
// StopNow.
AudioSource SoundOperationsService::Play(const SoundPtr& definition, Channel channel, bool loop,
                                         const Placement& placement) {
    if (definition == nullptr || _time == nullptr) {
        return {};
    }
    const float pitch = definition->GetRandomPitch(*_time, *Random);
    // A sound that follows game time makes no sound while game time stands still.
    if (pitch <= 0.0f) {
        return {};
    }
    std::shared_ptr<const engine::audio::AudioClip> clip;
    const int present = definition->GetFileCount();
    if (!definition->UsingLibrary()) {
        clip = definition->GetFile();
    } else if (present > 0) {
        // The n-th present clip of the library, never the last one again when it must not.
        int pick = present == 1 ? 0 : Random->Range(0, present);
        const std::vector<api::sound::SoundFileObject::ClipPtr>& files = definition->GetFiles();
        // LastClipIndex lives on the definition, so the rule covers all who play that sound, not
        // each caller separately.
        if (definition->NeverRepeat && present > 1 && pick == definition->LastClipIndex) {
            // Steps on by at least one and by less than a full round. With 4 clips and 2 picked
            // again, Range adds 0, 1 or 2, giving 3, 0 or 1, but never 2.
            pick = (pick + 1 + Random->Range(0, present - 1)) % present;
        }
        definition->LastClipIndex = pick;
        // Empty slots are skipped without being counted. In a list of clip, empty, clip, a pick of
        // 1 passes the first, ignores the gap and takes the third slot.
        for (const auto& file : files) {
            if (file && pick-- == 0) {
                clip = file;
                break;
            }
        }
    }
    if (clip == nullptr || clip->SampleFrames() == 0) {
        Warn("the sound '" + definition->SafeName + "' has no clip to play");
        return {};
    }
    const int priority = static_cast<int>(definition->Priority);
    // Asked only once a clip is certain, so no running sound is stopped in favour of one that
    // cannot play.
    if (!MakeRoom(priority)) {
        return {};
    }
    AudioSource source = _voices.Create();
    source.SetClip(clip);
    source.SetPitch(pitch);
    source.SetLoop(loop);
    source.SetPriority(priority);
    source.SetPosition(placement.position);
    if (AudioSource::Voice* voice = _voices.Find(source)) {
        // StartMusic may overwrite these two with a track's loop points.
        voice->end = definition->ClipEndPosition;
        voice->loopStart = definition->ClipStartPosition;
    }
    Playing playing;
    playing.source = source;
    playing.definition = definition;
    playing.channel = channel;
    playing.placed = placement.placed;
    playing.anchor = placement.anchor;
    // Kept apart from the anchor itself, so Update can tell a sound whose anchor has gone from one
    // that never had any.
    playing.anchored = static_cast<bool>(placement.anchor);
    playing.delay = definition->Delay;
    playing.startTime = definition->ClipStartPosition;
    if (FadesIn(*definition)) {
        playing.fade = 0.0f;
        // Example: a FadeInDuration of 0.5 gives a rate of 2 per second, reaching full volume
        // after half a second.
        playing.fadeRate = 1.0f / definition->FadeInDuration;
    }
    _playing.push_back(playing);
    // From here the stored entry is used, not the local copy, so that what Begin changes is kept.
    Playing& added = _playing.back();
    if (added.delay <= 0.0f) {
        Begin(added);
    }
    Refresh(added);
    return source;
}

// Called from Play when there is no delay, and from Update when the delay has run out. Clearing
// the delay removes any negative rest, and the trace line marks the real start, not the request.
void SoundOperationsService::Begin(Playing& playing) {
    playing.delay = 0.0f;
    playing.source.Play();
    playing.source.SetTime(playing.startTime);
    if (Trace != nullptr && Trace->IsOpen()) {
        Trace->Emit("sound", {{"name", playing.definition->SafeName}});
    }
}

// A larger priority number means less important. The music gets no exemption, and pointers into
// _playing are invalid after a call that stopped a voice.
bool SoundOperationsService::MakeRoom(int priority) {
    if (static_cast<int>(_playing.size()) < Library->maxVoices) {
        return true;
    }
    // The least important voice; of equals, the one that has played longest.
    auto least = _playing.begin();
    for (auto it = _playing.begin(); it != _playing.end(); ++it) {
        // The strict comparison keeps the earliest of equals, and entries stay in starting order
        // because they are added at the end.
        if (it->source.GetPriority() > least->source.GetPriority()) {
            least = it;
        }
    }
    // Example: if the largest number playing is 200, a new sound with 250 is refused, while one
    // with 200 or 128 takes that voice. The end check covers an empty list.
    if (least == _playing.end() || least->source.GetPriority() < priority) {
        return false;
    }
    StopNow(least->source);
    return true;
}

// ---- Volumes -----------------------------------------------------------------------------

void SoundOperationsService::SetMasterVolume(float volume) {
    // Out-of-range values are pulled to the nearest limit: 1.4 becomes 1.
    _masterVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumeGlobal();
}

// The integer forms take percent, so 75 means 0.75. Mind the argument's type: 1 is one percent,
// 1.0f is full volume.
void SoundOperationsService::SetMasterVolume(int volume) {
    SetMasterVolume(static_cast<float>(volume) / 100.0f);
}

// Muting leaves the volume untouched, so unmuting restores the earlier level.
void SoundOperationsService::SetMasterChannelMute(bool mute) {
    _masterMute = mute;
    ApplyVolumeGlobal();
}

void SoundOperationsService::SetSoundVolume(float volume) {
    _soundVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplySoundVolume();
}

void SoundOperationsService::SetSoundVolume(int volume) {
    SetSoundVolume(static_cast<float>(volume) / 100.0f);
}

void SoundOperationsService::SetSoundChannelMute(bool mute) {
    _soundMute = mute;
    ApplySoundVolume();
}

void SoundOperationsService::SetMusicVolume(float volume) {
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    ApplyMusicVolume();
}

void SoundOperationsService::SetMusicVolume(int volume) {
    SetMusicVolume(static_cast<float>(volume) / 100.0f);
}

void SoundOperationsService::SetMusicChannelMute(bool mute) {
    _musicMute = mute;
    ApplyMusicVolume();
}

// Each voice holds a finished gain, so a changed setting is heard only after the gains are worked
// out again.
void SoundOperationsService::ApplyVolumeGlobal() {
    for (Playing& playing : _playing) {
        Refresh(playing);
    }
}

void SoundOperationsService::ApplySoundVolume() {
    for (Playing& playing : _playing) {
        if (playing.channel == Channel::Sound) {
            Refresh(playing);
        }
    }
}

void SoundOperationsService::ApplyMusicVolume() {
    for (Playing& playing : _playing) {
        if (playing.channel == Channel::Music) {
            Refresh(playing);
        }
    }
}

// Either mute silences the channel; otherwise the volumes multiply. Example: master 0.5 and music
// 0.8 give 0.4.
float SoundOperationsService::ChannelVolume(Channel channel) const {
    const bool music = channel == Channel::Music;
    if (_masterMute || (music ? _musicMute : _soundMute)) {
        return 0.0f;
    }
    return _masterVolume * (music ? _musicVolume : _soundVolume);
}

// With no camera to hear from, placed sounds play at full volume. Example: with limits 30 and 150,
// a distance of 90 gives 1 - 60 / 120 = 0.5.
float SoundOperationsService::DistanceFactor(const engine::math::Vector3& position) const {
    if (!_hasListener) {
        return 1.0f;
    }
    const float distance = glm::distance(position, _listener);
    if (distance <= Library->minDistance) {
        return 1.0f;
    }
    if (distance >= Library->maxDistance) {
        return 0.0f;
    }
    // Reached only when the distance lies strictly between the limits, so the divisor is above
    // zero even if the limits were authored equal or swapped.
    return 1.0f - (distance - Library->minDistance) / (Library->maxDistance - Library->minDistance);
}

// Recomputes the voice's gain from all its factors rather than adjusting the old one, so it can be
// called at any time and as often as needed.
void SoundOperationsService::Refresh(Playing& playing) {
    AudioSource::Voice* voice = _voices.Find(playing.source);
    if (voice == nullptr) {
        return;
    }
    float gain = ChannelVolume(playing.channel) * playing.definition->RelativeVolume * playing.fade;
    // A sound that fades out does so before its end, unless it loops.
    if (FadesOut(*playing.definition) && !voice->loop && voice->clip && voice->pitch > 0.0f) {
        const double rate = voice->clip->Frequency();
        double end = static_cast<double>(voice->clip->SampleFrames());
        // The end is authored in seconds and converted to frames here; zero means the clip's own
        // end.
        if (voice->end > 0.0f) {
            end = std::min(end, voice->end * rate);
        }
        // Real seconds left, so a higher pitch shortens them. At 48000 Hz and pitch 2, 48000
        // remaining frames are 0.5 seconds; with a fade-out of 1 second the gain is halved.
        const double left = (end - voice->cursor) / (rate * voice->pitch);
        gain *=
            static_cast<float>(std::clamp(left / playing.definition->FadeOutDuration, 0.0, 1.0));
    }
    if (playing.placed) {
        gain *= DistanceFactor(voice->position);
    }
    voice->gain = std::max(gain, 0.0f);
}

// ---- The frame ---------------------------------------------------------------------------

void SoundOperationsService::Update() {
    // The order within a frame matters: find the listener, move every entry on, stop the finished
    // ones, then let the output advance with the new gains and positions.
    const engine::core::Time& time = *_time;
    _hasListener = false;
    if (CameraManager != nullptr) {
        if (const engine::render::Camera* camera = CameraManager->Camera().Get()) {
            _listener = camera->GetTransform().GetPosition();
            _hasListener = true;
        }
    }
    const bool gameStands = time.TimeScale() == 0.0f;
    // Finished entries are only collected here, because erasing them inside the loop would break
    // the iteration.
    std::vector<AudioSource>& finished = _finishedScratch;
    finished.clear();
    for (Playing& playing : _playing) {
        AudioSource::Voice* voice = _voices.Find(playing.source);
        const bool followsTime = !playing.definition->IgnoreTimeScale;
        // For a sound that follows game time, delay and fade stand still along with the game; the
        // others count real time.
        const float delta = followsTime ? time.DeltaTime() : time.UnscaledDeltaTime();
        if (voice == nullptr) {
            finished.push_back(playing.source);
            continue;
        }
        if (playing.delay > 0.0f) {
            playing.delay -= delta;
            if (playing.delay > 0.0f) {
                continue;
            }
            // A sound whose delay ends goes on through the rest of the loop, so its position and
            // gain are right in its first frame.
            Begin(playing);
        } else if (!voice->playing) {
            finished.push_back(playing.source);
            continue;
        }
        if (playing.anchored) {
            if (const engine::core::Transform* anchor = playing.anchor.Get()) {
                voice->position = anchor->GetPosition();
            } else if (voice->loop) {
                // When the anchor has gone, a loop has to be stopped here since it would not end
                // by itself. A sound that plays once finishes at its last position.
                finished.push_back(playing.source);
                continue;
            }
        }
        // Only voices paused here are marked, so music paused through PauseMusic stays paused when
        // game time runs again.
        if (followsTime && gameStands && !voice->paused) {
            voice->paused = true;
            playing.heldByTime = true;
        } else if (playing.heldByTime && !gameStands) {
            voice->paused = false;
            playing.heldByTime = false;
        }
        if (playing.fade != playing.fadeTarget) {
            const float step = playing.fadeRate * delta;
            // Example: a rate of 0.5 and a frame of 0.1 seconds move the fade by 0.05. Clamping to
            // the target makes the two exactly equal at the end, which stops the stepping.
            playing.fade = playing.fade < playing.fadeTarget
                               ? std::min(playing.fade + step, playing.fadeTarget)
                               : std::max(playing.fade - step, playing.fadeTarget);
            // Without a rate the fade would never arrive, so it jumps.
            if (playing.fadeRate <= 0.0f) {
                playing.fade = playing.fadeTarget;
            }
        }
        if (playing.stopWhenFaded && playing.fade <= 0.0f) {
            finished.push_back(playing.source);
            continue;
        }
        Refresh(playing);
    }
    for (const AudioSource& source : finished) {
        StopNow(source);
    }
    if (_output != nullptr) {
        // Real time is used because output must keep pace with playback even when game time is
        // slowed or stopped.
        _output->Advance(_voices, time.UnscaledDeltaTime());
    }
}

// Only sets the course; Update removes the entry once the fade reaches zero. Until then it still
// takes up one of the maxVoices places.
void SoundOperationsService::FadeOut(Playing& playing, float seconds) {
    playing.fadeTarget = 0.0f;
    playing.fadeRate = seconds > 0.0f ? 1.0f / seconds : 0.0f;
    playing.stopWhenFaded = true;
    if (seconds <= 0.0f) {
        playing.fade = 0.0f;
    }
}

// Does nothing for a handle no longer listed, so stopping twice does no harm. The handle passed in
// may belong to the very entry being erased, so it must not be read after the erase.
void SoundOperationsService::StopNow(const AudioSource& source) {
    auto found = std::find_if(_playing.begin(), _playing.end(),
                              [&](const Playing& playing) { return playing.source == source; });
    if (found == _playing.end()) {
        return;
    }
    _voices.Release(found->source);
    _playing.erase(found);
}

// The pointer leads into _playing and holds only until an entry is added or erased. An entry whose
// voice has gone counts as not found, and Update clears it away.
SoundOperationsService::Playing* SoundOperationsService::Find(const AudioSource& source) {
    for (Playing& playing : _playing) {
        if (playing.source == source) {
            return _voices.Find(source) != nullptr ? &playing : nullptr;
        }
    }
    return nullptr;
}

// ---- Names -------------------------------------------------------------------------------

SoundOperationsService::SoundPtr SoundOperationsService::SoundOf(
    const api::sound::SoundEnumValue& sound) const {
    // The name takes precedence, and the number counts only when the name is empty. If two entries
    // share a name, the first in the list is taken.
    if (sound.name.empty()) {
        return SoundOf(static_cast<int>(sound.value));
    }
    for (const SoundPtr& definition : Library->sounds) {
        if (definition != nullptr && definition->SafeName == sound.name) {
            return definition;
        }
    }
    Warn("no sound is named '" + std::string(sound.name) + "'");
    return nullptr;
}

// An index outside the list gives a warning and null. An empty slot inside it is returned as null
// without one; Play accepts both.
SoundOperationsService::SoundPtr SoundOperationsService::SoundOf(int index) const {
    if (index < 0 || index >= static_cast<int>(Library->sounds.size())) {
        Warn("there is no sound " + std::to_string(index));
        return nullptr;
    }
    return Library->sounds[static_cast<size_t>(index)];
}

// Follows the same rules as SoundOf, over the music list. The null of an unknown track makes
// PlayMusic, CrossfadeMusic and FadeMusicIn leave the current music running.
SoundOperationsService::MusicPtr SoundOperationsService::MusicOf(
    const api::sound::SoundEnumValue& track) const {
    if (track.name.empty()) {
        return MusicOf(static_cast<int>(track.value));
    }
    for (const MusicPtr& definition : Library->music) {
        if (definition != nullptr && definition->SafeName == track.name) {
            return definition;
        }
    }
    Warn("no music track is named '" + std::string(track.name) + "'");
    return nullptr;
}

// Positions count from zero in the authored order, so reordering the list changes what callers
// using numbers get.
SoundOperationsService::MusicPtr SoundOperationsService::MusicOf(int index) const {
    if (index < 0 || index >= static_cast<int>(Library->music.size())) {
        Warn("there is no music track " + std::to_string(index));
        return nullptr;
    }
    return Library->music[static_cast<size_t>(index)];
}

}  // namespace framework::sound
