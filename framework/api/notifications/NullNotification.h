/*
 * Keeps in memory whatever a caller writes to a notification, with no effect outside the object.
 * Each setter stores its argument in a private field and the getter of the same name returns it,
 * without checks or conversion, so code that fills in a record reads back its own values.
 * Scheduled has no field behind it. The fields are unguarded, so a record shared between threads
 * needs locking by its users.
 */
#pragma once

#include <optional>
#include <string>

#include "framework/api/notifications/INotification.h"

namespace framework::api::notifications {

// A plain notification record that is never scheduled; reading and writing it is silent.
class NullNotification final : public INotification {
public:
    // Empty until a caller sets it: no id is generated here, so two new records both report none.
    std::optional<int> Id() const override { return _id; }
    void Id(std::optional<int> id) override { _id = id; }
    std::string Title() const override { return _title; }
    void Title(const std::string& title) override { _title = title; }
    std::string Body() const override { return _body; }
    void Body(const std::string& body) override { _body = body; }
    std::string Subtitle() const override { return _subtitle; }
    void Subtitle(const std::string& subtitle) override { _subtitle = subtitle; }
    std::string Data() const override { return _data; }
    void Data(const std::string& data) override { _data = data; }
    std::string Group() const override { return _group; }
    void Group(const std::string& group) override { _group = group; }
    std::optional<int> BadgeNumber() const override { return _badgeNumber; }
    void BadgeNumber(std::optional<int> badgeNumber) override { _badgeNumber = badgeNumber; }
    bool ShouldAutoCancel() const override { return _shouldAutoCancel; }
    void ShouldAutoCancel(bool shouldAutoCancel) override { _shouldAutoCancel = shouldAutoCancel; }
    std::optional<DateTime> DeliveryTime() const override { return _deliveryTime; }
    // An empty optional is stored like any other value and wipes the time set at construction; a
    // time in the past is accepted too.
    void DeliveryTime(std::optional<DateTime> deliveryTime) override {
        _deliveryTime = deliveryTime;
    }
    // Stays false even after the record has been passed to
    // NullNotificationManager::ScheduleNotification, which ignores its argument.
    bool Scheduled() const override { return false; }
    std::string SmallIcon() const override { return _smallIcon; }
    void SmallIcon(const std::string& smallIcon) override { _smallIcon = smallIcon; }
    std::string LargeIcon() const override { return _largeIcon; }
    void LargeIcon(const std::string& largeIcon) override { _largeIcon = largeIcon; }

private:
    std::optional<int> _id;
    std::string _title;
    std::string _body;
    std::string _subtitle;
    std::string _data;
    std::string _group;
    // Empty and 0 are different states: after BadgeNumber(0) the getter returns an optional
    // holding 0, while a new record returns an empty one.
    std::optional<int> _badgeNumber;
    bool _shouldAutoCancel = false;
    // Delivered, if it ever were, when it was made.
    std::optional<DateTime> _deliveryTime = std::chrono::system_clock::now();
    std::string _smallIcon;
    std::string _largeIcon;
};

}  // namespace framework::api::notifications
