#pragma once

namespace framework::api::notifications {

// What the lock screen shows of a notification, with the platform's visibility values.
enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

}  // namespace framework::api::notifications
