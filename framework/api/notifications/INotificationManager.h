/*
 * Contract for the life of local notifications, from an empty record to its removal. A caller gets
 * a record from CreateNotification, fills it through the INotification setters and passes the
 * pointer to ScheduleNotification. Cancelling and dismissing go by integer id instead of by
 * pointer. Each Add call returns a ListenerId that the matching Remove call takes, so the caller
 * has to keep it.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/api/Listener.h"
#include "framework/api/notifications/INotification.h"

namespace framework::api::notifications {

// Schedules local notifications and reports their delivery and expiry.
class INotificationManager {
public:
    using NotificationPtr = std::shared_ptr<INotification>;

    virtual ~INotificationManager() = default;

    virtual ListenerId AddNotificationDeliveredListener(Listener<NotificationPtr> listener) = 0;
    virtual void RemoveNotificationDeliveredListener(ListenerId id) = 0;
    virtual ListenerId AddNotificationExpiredListener(Listener<NotificationPtr> listener) = 0;
    virtual void RemoveNotificationExpiredListener(ListenerId id) = 0;
    virtual ListenerId AddOnApplicationLostFocusListener(Listener<> listener) = 0;
    virtual void RemoveOnApplicationLostFocusListener(ListenerId id) = 0;
    // Returned by reference, so the list stays the manager's; copy it to keep a snapshot or to
    // outlive the manager.
    virtual const std::vector<NotificationPtr>& PendingNotifications() const = 0;
    virtual NotificationPtr CreateNotification() = 0;
    virtual void ScheduleNotification(NotificationPtr notification) = 0;
    virtual void CancelNotification(int notificationId) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void DismissNotification(int notificationId) = 0;
    virtual void DismissAllNotifications() = 0;
    virtual NotificationPtr GetLastNotification() = 0;
};

}  // namespace framework::api::notifications
