#pragma once

namespace framework::api::rate {

// Asks the player to rate the application.
class IRateService {
public:
    virtual ~IRateService() = default;

    virtual void ShowRatePopup() = 0;
};

}  // namespace framework::api::rate
