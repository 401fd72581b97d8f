#pragma once

#include <memory>
#include <vector>

#include "framework/windows/IWindowDelayService.h"
#include "framework/windows/WindowSignals.h"
#include "ioc/Injector.h"

namespace framework::windows {

// The requests deferred while a window was opening, dispatched again one at a time.
class WindowDelayService final : public IWindowDelayService {
public:
    void Inject(ioc::Injector& in) { in(OpenWindowSignal); }

    void CheckDelayedWindows() override;
    void AddDelayedWindows(const std::vector<OpenWindowRequestPtr>& openWindowRequests) override;
    void RemoveDelayedWindows(const std::vector<OpenWindowRequestPtr>& openWindowRequests) override;

    std::shared_ptr<::framework::windows::OpenWindowSignal> OpenWindowSignal;

private:
    std::vector<OpenWindowRequestPtr> _delayedWindows;
};

}  // namespace framework::windows
