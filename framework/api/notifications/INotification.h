/*
 * Abstract record of one local notification, read and written through pairs of overloads that
 * share a name: the const form without arguments reads, the form with one argument writes. Text is
 * returned by value, so a string already read does not change when the property is written again.
 * Scheduled has just the reading form, so code holding this interface cannot set it.
 */
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace framework::api::notifications {

// One local notification: what it shows, when it is delivered, and whether it is scheduled.
class INotification {
public:
    using DateTime = std::chrono::system_clock::time_point;

    virtual ~INotification() = default;

    // An empty optional means that no id has been given, which leaves 0 free to be a real id. The
    // manager's cancel and dismiss calls take a plain int, so unwrap this before passing it on.
    virtual std::optional<int> Id() const = 0;
    virtual void Id(std::optional<int> id) = 0;
    virtual std::string Title() const = 0;
    virtual void Title(const std::string& title) = 0;
    virtual std::string Body() const = 0;
    virtual void Body(const std::string& body) = 0;
    virtual std::string Subtitle() const = 0;
    virtual void Subtitle(const std::string& subtitle) = 0;
    // Handed back to the application when the notification opens it.
    virtual std::string Data() const = 0;
    virtual void Data(const std::string& data) = 0;
    virtual std::string Group() const = 0;
    virtual void Group(const std::string& group) = 0;
    virtual std::optional<int> BadgeNumber() const = 0;
    virtual void BadgeNumber(std::optional<int> badgeNumber) = 0;
    virtual bool ShouldAutoCancel() const = 0;
    virtual void ShouldAutoCancel(bool shouldAutoCancel) = 0;
    // A point on the wall clock, not a delay: ten minutes from now is system_clock::now() plus 10
    // minutes. Empty means that no time is set.
    virtual std::optional<DateTime> DeliveryTime() const = 0;
    virtual void DeliveryTime(std::optional<DateTime> deliveryTime) = 0;
    virtual bool Scheduled() const = 0;
    virtual std::string SmallIcon() const = 0;
    virtual void SmallIcon(const std::string& smallIcon) = 0;
    virtual std::string LargeIcon() const = 0;
    virtual void LargeIcon(const std::string& largeIcon) = 0;
};

}  // namespace framework::api::notifications
