/*
 * Notification settings held in memory, partly fixed and partly writable. The channel list, the
 * minimum time and the update time have no setter, while the time parser's switch and its two
 * bounds can be written and read back. The bounds are not checked against each other or against
 * the length of a day, so an end before the start is stored as given.
 */
#pragma once

#include <vector>

#include "framework/api/notifications/INotificationConfig.h"

namespace framework::api::notifications {

// No channels and a zero time window; the setters store, and nothing is logged.
class NullNotificationConfig final : public INotificationConfig {
public:
    // The reference points into this object and must not outlive it.
    const std::vector<NotificationChannel>& AndroidNotificationChannels() const override {
        return _androidNotificationChannels;
    }
    Duration MinimumNotificationTime() const override { return Duration::zero(); }
    int UpdateNotificationsTime() const override { return 0; }
    bool IsTimeParserEnabled() const override { return _isTimeParserEnabled; }
    void IsTimeParserEnabled(bool isEnabled) override { _isTimeParserEnabled = isEnabled; }
    Duration StartTimeParser() const override { return _startTimeParser; }
    void StartTimeParser(Duration start) override { _startTimeParser = start; }
    Duration EndTimeParser() const override { return _endTimeParser; }
    void EndTimeParser(Duration end) override { _endTimeParser = end; }

private:
    std::vector<NotificationChannel> _androidNotificationChannels;
    bool _isTimeParserEnabled = false;
    // Counted in milliseconds since midnight, so 08:30 is stored as 30600000. Both bounds start at
    // midnight.
    Duration _startTimeParser = Duration::zero();
    Duration _endTimeParser = Duration::zero();
};

}  // namespace framework::api::notifications
