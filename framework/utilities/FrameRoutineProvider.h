#pragma once

#include "engine/core/Ref.h"
#include "framework/api/providers/IFrameRoutineProvider.h"
#include "framework/utilities/FrameRoutineRunner.h"

namespace framework::utilities {

// Runs services' routines on a runner component of the application root, so they live as
// long as the application, across scene loads.
class FrameRoutineProvider final : public api::providers::IFrameRoutineProvider {
public:
    FrameRoutineProvider() = default;
    ~FrameRoutineProvider() override;
    FrameRoutineProvider(const FrameRoutineProvider&) = delete;
    FrameRoutineProvider& operator=(const FrameRoutineProvider&) = delete;

    // Adds the runner to the first context's root object.
    void PostConstruct();

    engine::core::RoutineHandle StartRoutine(engine::core::Routine routine) override;
    void StopRoutine(engine::core::RoutineHandle handle) override;
    void StopAllRoutines() override;

    FrameRoutineRunner* provider() const { return _provider.Get(); }

private:
    engine::core::Ref<FrameRoutineRunner> _provider;
};

}  // namespace framework::utilities
