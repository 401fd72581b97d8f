#pragma once

#include "engine/core/Resources.h"

namespace engine::audio {

// Adds the audio clip loader to the resource folder: a .wav file loads as an AudioClip named
// after its resource path; a file SDL cannot decode throws core::DataError naming it.
void AddAudioAssetLoaders(core::Resources& resources);

}  // namespace engine::audio
