#include "framework/api/rate/NullRateService.h"

#include "framework/utilities/NullDebug.h"

namespace framework::api::rate {

void NullRateService::ShowRatePopup() {
    utilities::NullDebug::LogWarning<NullRateService>();
}

}  // namespace framework::api::rate
