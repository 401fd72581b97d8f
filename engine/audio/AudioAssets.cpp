/*
 * Registers AudioClip::LoadWav as the loader for .wav files, with the resource path as the clip's
 * name.
 */
#include "engine/audio/AudioAssets.h"

#include "engine/audio/AudioClip.h"

namespace engine::audio {

void AddAudioAssetLoaders(core::Resources& resources) {
    resources.AddLoader<AudioClip>({".wav"}, [](const core::Resources::AssetFile& file) {
        return AudioClip::LoadWav(file.file, file.resourcePath);
    });
}

}  // namespace engine::audio
