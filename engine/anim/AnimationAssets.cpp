/*
 * Teaches the resource folder to turn .json files into animator controllers. Parsing and format
 * errors both leave the loader as core::DataError, so callers have one exception type to handle.
 */
#include "engine/anim/AnimationAssets.h"

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/core/DataError.h"
#include "engine/core/JsonText.h"
#include "engine/core/Resources.h"

namespace engine::anim {

void AddAnimationAssetLoaders(core::Resources& resources) {
    resources.AddLoader<AnimatorController>({".json"}, [](const core::Resources::AssetFile& file) {
        const std::string name = file.file.string();
        nlohmann::json document;
        std::string error;
        if (!core::ParseJson(file.ReadText(), document, error)) {
            throw core::DataError(name + ": " + error);
        }
        // A null pointer, unlike an exception, marks a valid file that is not a controller, since
        // other assets share the extension.
        if (!document.is_object() || !document.contains("layers")) {
            return std::shared_ptr<const AnimatorController>();  // another kind of asset
        }
        try {
            return AnimatorController::FromJson(document, name);
        } catch (const std::runtime_error& error) {
            throw core::DataError(error.what());
        }
    });
}

}  // namespace engine::anim
