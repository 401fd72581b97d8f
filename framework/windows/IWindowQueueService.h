#pragma once

#include <optional>
#include <vector>

#include "framework/windows/OpenWindowRequest.h"
#include "framework/windows/WindowLayers.h"

namespace framework::windows {

// Per layer, the requests waiting for their layer to become free.
class IWindowQueueService {
public:
    virtual ~IWindowQueueService() = default;

    virtual void AddOptionsToQueue(OpenWindowRequestPtr windowRequest, WindowLayers layer,
                                   bool addToEnd) = 0;
    virtual void RemoveOptionsFromQueue(const OpenWindowRequestPtr& openWindowRequest,
                                        WindowLayers layer) = 0;
    // The front request, left in place; null when there is none.
    virtual OpenWindowRequestPtr GetWindowFromQueue(WindowLayers layer) = 0;
    // A copy of the layer's queue; nothing when it is empty.
    virtual std::optional<std::vector<OpenWindowRequestPtr>> GetWindowsFromQueue(
        WindowLayers layer) = 0;
    // After a close: open the next request or advance the delay list.
    virtual void CheckWindowQueue(WindowLayers layer,
                                  const OpenWindowRequestPtr& openWindowRequest) = 0;
    // Whether the request may open now; applies its QueueOptions.
    virtual bool CheckQueueType(const OpenWindowRequestPtr& windowRequest, WindowLayers layer) = 0;
    virtual bool IsWindowQueueUnique(WindowLayers layer,
                                     const OpenWindowRequestPtr& openWindowRequest) = 0;
};

}  // namespace framework::windows
