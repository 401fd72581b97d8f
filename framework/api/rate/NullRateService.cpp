/*
 * Replaces the rating popup with a logged warning and returns at once.
 */
#include "framework/api/rate/NullRateService.h"

#include "framework/api/NullDebug.h"

namespace framework::api::rate {

void NullRateService::ShowRatePopup() {
    api::NullDebug::LogWarning<NullRateService>();
}

}  // namespace framework::api::rate
