/*
 * A request writes at once when no wait is running; otherwise it only marks the change, and the
 * waiting routine writes it later through SaveNow, which starts the next wait.
 */
#include "framework/save/CoalescedSave.h"

#include <utility>

namespace framework::save {

CoalescedSave::CoalescedSave(std::shared_ptr<api::providers::IFrameRoutineProvider> routines,
                             std::function<void()> save)
    : _routines(std::move(routines)), _save(std::move(save)) {}

CoalescedSave::~CoalescedSave() {
    // The routine refers to this object.
    if (_interval) {
        _routines->StopRoutine(_interval);
    }
}

void CoalescedSave::Request() {
    if (_interval) {
        _pending = true;
        return;
    }
    SaveNow();
}

void CoalescedSave::SaveNow() {
    _pending = false;
    _save();
    if (_routines != nullptr) {
        _interval = _routines->StartRoutine(WaitOutInterval());
    }
}

engine::core::Routine CoalescedSave::WaitOutInterval() {
    co_await engine::core::WaitForSecondsRealtime{Interval};
    // Cleared before SaveNow, which stores the next wait's handle here; clearing it afterwards
    // would lose that handle.
    _interval = {};
    if (_pending) {
        SaveNow();
    }
}

}  // namespace framework::save
