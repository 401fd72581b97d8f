#pragma once

#include "framework/api/analytics/IAnalyticsService.h"
#include "framework/api/analytics/NullAnalyticsOperations.h"

namespace framework::api::analytics {

// Tracks nothing while no analytics back end is installed.
class NullAnalyticsService final
    : public NullAnalyticsOperations<IAnalyticsService, NullAnalyticsService> {};

}  // namespace framework::api::analytics
