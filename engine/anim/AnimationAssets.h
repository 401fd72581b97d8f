#pragma once

namespace engine::core {
class Resources;
}

namespace engine::anim {

// Adds the animator-controller loader to the resource folder: a .json file with "layers" (the
// format in AnimatorController.cpp) loads as an AnimatorController; bad data throws
// core::DataError naming the file and field.
void AddAnimationAssetLoaders(core::Resources& resources);

}  // namespace engine::anim
