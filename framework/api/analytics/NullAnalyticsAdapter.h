#pragma once

#include "framework/api/analytics/IAnalyticsAdapter.h"
#include "framework/api/analytics/NullAnalyticsOperations.h"

namespace framework::api::analytics {

// Tracks nothing while no analytics back end is installed.
class NullAnalyticsAdapter final
    : public NullAnalyticsOperations<IAnalyticsAdapter, NullAnalyticsAdapter> {};

}  // namespace framework::api::analytics
