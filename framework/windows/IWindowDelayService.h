#pragma once

#include <vector>

#include "framework/windows/OpenWindowRequest.h"

namespace framework::windows {

// Requests that arrived while another window was opening, handed back first in, first out.
class IWindowDelayService {
public:
    virtual ~IWindowDelayService() = default;

    // Takes the first request out and dispatches it.
    virtual void CheckDelayedWindows() = 0;
    virtual void AddDelayedWindows(const std::vector<OpenWindowRequestPtr>& openWindowRequests) = 0;
    virtual void RemoveDelayedWindows(
        const std::vector<OpenWindowRequestPtr>& openWindowRequests) = 0;
};

}  // namespace framework::windows
