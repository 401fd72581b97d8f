#pragma once

namespace framework::api::windows {

// Opens and closes windows on the window signals once initialised.
class IWindowService {
public:
    virtual ~IWindowService() = default;

    virtual void Initialize() = 0;
};

}  // namespace framework::api::windows
