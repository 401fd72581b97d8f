/*
 * Notification manager that accepts the whole interface and delivers nothing. The operations are
 * defined in the source file, where they warn; PendingNotifications is answered inline and
 * silently from a member. Each of the three events has its own signal, so an id returned by one
 * Add method belongs with the Remove method of the same event.
 */
#pragma once

#include <vector>

#include "framework/api/notifications/INotificationManager.h"
#include "ioc/Signal.h"

namespace framework::api::notifications {

// Schedules nothing: the operations warn, new records are plain NullNotifications, nothing is
// ever pending, and listeners are kept but never called.
class NullNotificationManager final : public INotificationManager {
public:
    ListenerId AddNotificationDeliveredListener(Listener<NotificationPtr> listener) override;
    void RemoveNotificationDeliveredListener(ListenerId id) override;
    ListenerId AddNotificationExpiredListener(Listener<NotificationPtr> listener) override;
    void RemoveNotificationExpiredListener(ListenerId id) override;
    ListenerId AddOnApplicationLostFocusListener(Listener<> listener) override;
    void RemoveOnApplicationLostFocusListener(ListenerId id) override;
    // No method adds to this vector, not even ScheduleNotification, so callers loop over it zero
    // times. The reference is valid while the manager lives.
    const std::vector<NotificationPtr>& PendingNotifications() const override {
        return _pendingNotifications;
    }
    NotificationPtr CreateNotification() override;
    void ScheduleNotification(NotificationPtr notification) override;
    void CancelNotification(int notificationId) override;
    void CancelAllNotifications() override;
    void DismissNotification(int notificationId) override;
    void DismissAllNotifications() override;
    NotificationPtr GetLastNotification() override;

private:
    // The type argument follows the listener's signature: delivered and expired listeners take the
    // notification, lost focus listeners take nothing.
    ioc::Signal<NotificationPtr> _notificationDelivered;
    ioc::Signal<NotificationPtr> _notificationExpired;
    ioc::Signal<> _onApplicationLostFocus;
    std::vector<NotificationPtr> _pendingNotifications;
};

}  // namespace framework::api::notifications
