/*
 * Sets the contract for sending reports out of the application. The operations all return void, so
 * a caller gets no sign of whether a report was made and must not depend on it.
 */
#pragma once

#include <map>
#include <string>

#include "framework/api/analyse/LogMessageType.h"

namespace framework::api::analyse {

// Crash and usage reporting: launches, breadcrumbs, messages, timers and the session's user.
class IAnalyseService {
public:
    virtual ~IAnalyseService() = default;

    virtual void AppLaunched() = 0;
    virtual void CrashTest() = 0;
    virtual void BreadcrumbMessage(const std::string& text) = 0;
    virtual void LogMessage(const std::string& text, LogMessageType type,
                            const std::map<std::string, std::string>& dataDict,
                            bool isScreenshotRequired) = 0;
    // No handle is returned, so the name alone ties a start to its stop and must be spelled the
    // same in both calls.
    virtual void StartTimer(const std::string& timerName) = 0;
    virtual void StopTimer(const std::string& timerName) = 0;
    virtual void Login(const std::string& user, bool isHighValue) = 0;
    virtual void SetSessionProperties(const std::string& propertyName,
                                      const std::string& propertyValue, bool isPermanent) = 0;
};

}  // namespace framework::api::analyse
