#pragma once

#include <memory>

#include "framework/windows/WindowOptions.h"

namespace framework::windows {

// A window that takes the options of the request that opens it.
class IOptionWindow {
public:
    virtual ~IOptionWindow() = default;

    virtual std::shared_ptr<WindowOptions> Options() const = 0;
    virtual void SetOptions(std::shared_ptr<WindowOptions> options) = 0;
};

}  // namespace framework::windows
