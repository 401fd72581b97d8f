#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/api/notifications/NotificationStyle.h"
#include "framework/api/notifications/PrivacyMode.h"

namespace framework::api::notifications {

// One notification channel as the operating system's notification service takes it.
struct NotificationChannel {
    std::string Id = "default_id";
    std::string Name = "Default Channel";
    std::string Description = "Generic notifications";
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    // Durations of the vibration pattern, when the channel has one.
    std::optional<std::vector<int>> VibrationPattern;
};

}  // namespace framework::api::notifications
