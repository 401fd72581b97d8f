/*
 * Declares one free-form event call and four fixed game events as pure virtual methods, so callers
 * need not know whether anything is really sent.
 */
#pragma once

#include <any>
#include <map>
#include <string>

namespace framework::api::analytics {

// Sends game events to the analytics networks.
class IAnalyticsService {
public:
    using Parameters = std::map<std::string, std::any>;

    virtual ~IAnalyticsService() = default;

    // Values are std::any, so an implementation must know or test a value's type first:
    // std::any_cast by value throws on a mismatch.
    virtual void TrackEvent(const std::string& eventName, const Parameters& eventParameters,
                            const std::string& specificNetwork) = 0;
    virtual void TrackLevelAchieved(int levelId) = 0;
    virtual void TrackUnitUnlocked(int unitId) = 0;
    virtual void TrackBonusDisplayed(const std::string& bonusId) = 0;
    virtual void TrackBonusClicked(const std::string& bonusId) = 0;
};

}  // namespace framework::api::analytics
