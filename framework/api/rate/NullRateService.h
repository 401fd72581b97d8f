#pragma once

#include "framework/api/rate/IRateService.h"

namespace framework::api::rate {

// Shows nothing; warns.
class NullRateService final : public IRateService {
public:
    void ShowRatePopup() override;
};

}  // namespace framework::api::rate
