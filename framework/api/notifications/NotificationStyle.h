#pragma once

namespace framework::api::notifications {

// A channel's importance, with the values of the platform's importance levels (there is no 1).
enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };

}  // namespace framework::api::notifications
