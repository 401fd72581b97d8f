#pragma once

#include <typeindex>
#include <vector>

namespace framework::api::windows {

// The tutorial's gate on windows: while blocking is on, only unlocked window classes open.
class IWindowsTutorialModel {
public:
    virtual ~IWindowsTutorialModel() = default;

    virtual void WindowsBlocked(bool isBlocked) = 0;
    virtual bool IsWindowsBlocked() const = 0;
    // Whether the class is not unlocked, whatever the switch says.
    virtual bool IsBlocked(std::type_index type) = 0;
    virtual void UnlockWindows(const std::vector<std::type_index>& windowTypes) = 0;
    virtual void BlockWindows(const std::vector<std::type_index>& windowTypes) = 0;
    virtual void BlockAll() = 0;
};

}  // namespace framework::api::windows
