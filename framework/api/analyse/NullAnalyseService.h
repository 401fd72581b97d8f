#pragma once

#include <map>
#include <string>

#include "framework/api/analyse/IAnalyseService.h"

namespace framework::api::analyse {

// Reports nothing: every operation warns.
class NullAnalyseService final : public IAnalyseService {
public:
    void AppLaunched() override;
    void CrashTest() override;
    void BreadcrumbMessage(const std::string& text) override;
    // The map is taken by reference and not kept, so the caller may change or destroy it once the
    // call returns.
    void LogMessage(const std::string& text, LogMessageType type,
                    const std::map<std::string, std::string>& dataDict,
                    bool isScreenshotRequired) override;
    void StartTimer(const std::string& timerName) override;
    void StopTimer(const std::string& timerName) override;
    void Login(const std::string& user, bool isHighValue) override;
    void SetSessionProperties(const std::string& propertyName, const std::string& propertyValue,
                              bool isPermanent) override;

    // Writes the do-nothing warning on demand.
    void LogNullDebug();
};

}  // namespace framework::api::analyse
