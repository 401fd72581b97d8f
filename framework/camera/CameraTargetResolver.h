#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/input/ScriptedTargetResolver.h"

namespace framework::camera {

// Finds where scripted `tap-object` lines tap: the main camera's screen point of the object.
// UI targets are left to the UI's resolver, when one is given.
class CameraTargetResolver final : public engine::input::ScriptedTargetResolver {
public:
    // ui is borrowed and may be null.
    explicit CameraTargetResolver(engine::core::Runtime& runtime,
                                  engine::input::ScriptedTargetResolver* ui = nullptr)
        : ScriptedTargetResolver(ui), _runtime(runtime) {}

    std::optional<glm::vec2> ScreenPointOfObject(std::string_view objectPathOrName) override;

private:
    engine::core::Runtime& _runtime;
};

}  // namespace framework::camera
