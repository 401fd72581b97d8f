#pragma once

#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "framework/api/providers/IFrameRoutineProvider.h"

namespace framework::save {

// Writes after a change without writing on every change: the first request saves at once, and
// requests within a second of that write are gathered into one more save when the second is
// over. A burst of changes thus costs one write a second, and the last change is always written.
class CoalescedSave {
public:
    // Unscaled seconds (the fixed step in headless runs, so runs stay reproducible).
    static constexpr float Interval = 1.0f;

    // Without a routine provider that runs the wait, every request saves at once.
    CoalescedSave(std::shared_ptr<api::providers::IFrameRoutineProvider> routines,
                  std::function<void()> save);
    ~CoalescedSave();
    CoalescedSave(const CoalescedSave&) = delete;
    CoalescedSave& operator=(const CoalescedSave&) = delete;

    void Request();
    // A request waits for the end of the second.
    bool IsPending() const { return _pending; }

private:
    void SaveNow();
    engine::core::Routine WaitOutInterval();

    std::shared_ptr<api::providers::IFrameRoutineProvider> _routines;
    std::function<void()> _save;
    engine::core::RoutineHandle _interval;
    bool _pending = false;
};

}  // namespace framework::save
