/*
 * Answers the notification calls without reaching the platform. The operations go through the
 * file-local Warn and then return nothing or a new record, while adding and removing listeners
 * goes straight to the signals without a warning. The listener lists are the only state these
 * methods change, so the operations can be called in any order.
 */
#include "framework/api/notifications/NullNotificationManager.h"

#include <utility>

#include "framework/api/notifications/NullNotification.h"
#include "framework/api/NullDebug.h"

namespace framework::api::notifications {

namespace {

// Passes the manager as the type argument and no method name, so the same call serves each
// operation.
void Warn() {
    api::NullDebug::LogWarning<NullNotificationManager>();
}

}  // namespace

ListenerId NullNotificationManager::AddNotificationDeliveredListener(
    Listener<NotificationPtr> listener) {
    // The parameter is this method's own copy and is not used again, so it can be moved on to the
    // signal.
    return _notificationDelivered.AddListener(std::move(listener));
}

void NullNotificationManager::RemoveNotificationDeliveredListener(ListenerId id) {
    _notificationDelivered.RemoveListener(id);
}

ListenerId NullNotificationManager::AddNotificationExpiredListener(
    Listener<NotificationPtr> listener) {
    return _notificationExpired.AddListener(std::move(listener));
}

void NullNotificationManager::RemoveNotificationExpiredListener(ListenerId id) {
    _notificationExpired.RemoveListener(id);
}

ListenerId NullNotificationManager::AddOnApplicationLostFocusListener(Listener<> listener) {
    return _onApplicationLostFocus.AddListener(std::move(listener));
}

void NullNotificationManager::RemoveOnApplicationLostFocusListener(ListenerId id) {
    _onApplicationLostFocus.RemoveListener(id);
}

INotificationManager::NotificationPtr NullNotificationManager::CreateNotification() {
    Warn();
    // Never null, so the caller can set properties at once. The manager keeps no reference, so the
    // record lives only as long as the caller's pointers to it.
    return std::make_shared<NullNotification>();
}

// The pointer is not looked at, so a null one is accepted as well, and PendingNotifications does
// not grow.
void NullNotificationManager::ScheduleNotification(NotificationPtr /*notification*/) {
    Warn();
}

void NullNotificationManager::CancelNotification(int /*notificationId*/) {
    Warn();
}

void NullNotificationManager::CancelAllNotifications() {
    Warn();
}

void NullNotificationManager::DismissNotification(int /*notificationId*/) {
    Warn();
}

void NullNotificationManager::DismissAllNotifications() {
    Warn();
}

INotificationManager::NotificationPtr NullNotificationManager::GetLastNotification() {
    Warn();
    // A new record on each call, not the one CreateNotification last returned. A null check
    // therefore does not tell a caller that no notification exists; the record's Id is empty.
    return std::make_shared<NullNotification>();
}

}  // namespace framework::api::notifications
