#pragma once

#include <functional>
#include <typeindex>
#include <vector>

namespace framework::windows {

// The classes of the windows to make as soon as their layer's manager registers.
class IWindowCacheModel {
public:
    virtual ~IWindowCacheModel() = default;

    virtual const std::function<void()>& ModelInitializedEvent() const = 0;
    virtual void SetModelInitializedEvent(std::function<void()> event) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual const std::vector<std::type_index>& GetWindowCache() const = 0;
};

}  // namespace framework::windows
