#pragma once

#include <chrono>
#include <vector>

#include "framework/api/notifications/NotificationChannel.h"

namespace framework::api::notifications {

// Settings of the local notification service: its channels and its delivery time window.
class INotificationConfig {
public:
    using Duration = std::chrono::milliseconds;

    virtual ~INotificationConfig() = default;

    virtual const std::vector<NotificationChannel>& AndroidNotificationChannels() const = 0;
    virtual Duration MinimumNotificationTime() const = 0;
    virtual int UpdateNotificationsTime() const = 0;
    virtual bool IsTimeParserEnabled() const = 0;
    virtual void IsTimeParserEnabled(bool isEnabled) = 0;
    // Times of day, as durations since midnight.
    virtual Duration StartTimeParser() const = 0;
    virtual void StartTimeParser(Duration start) = 0;
    virtual Duration EndTimeParser() const = 0;
    virtual void EndTimeParser(Duration end) = 0;
};

}  // namespace framework::api::notifications
