#pragma once

namespace framework::windows {

// Base of the data a window gets when it opens; each window with data derives its own.
class WindowOptions {
public:
    virtual ~WindowOptions() = default;
};

}  // namespace framework::windows
