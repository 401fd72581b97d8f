/*
 * Sends all reporting operations to LogNullDebug, so one call gives one warning and the arguments
 * are dropped. No state is kept between calls, so their order does not matter.
 */
#include "framework/api/analyse/NullAnalyseService.h"

#include "framework/api/NullDebug.h"

namespace framework::api::analyse {

void NullAnalyseService::AppLaunched() {
    LogNullDebug();
}

// Only logs; the application keeps running after this call.
void NullAnalyseService::CrashTest() {
    LogNullDebug();
}

void NullAnalyseService::BreadcrumbMessage(const std::string& /*text*/) {
    LogNullDebug();
}

// The text and type are not forwarded: even a message of type ERROR comes out as the same warning
// line.
void NullAnalyseService::LogMessage(const std::string& /*text*/, LogMessageType /*type*/,
                                    const std::map<std::string, std::string>& /*dataDict*/,
                                    bool /*isScreenshotRequired*/) {
    LogNullDebug();
}

void NullAnalyseService::StartTimer(const std::string& /*timerName*/) {
    LogNullDebug();
}

// Logs the same line whether or not a timer of that name was started.
void NullAnalyseService::StopTimer(const std::string& /*timerName*/) {
    LogNullDebug();
}

void NullAnalyseService::Login(const std::string& /*user*/, bool /*isHighValue*/) {
    LogNullDebug();
}

void NullAnalyseService::SetSessionProperties(const std::string& /*propertyName*/,
                                              const std::string& /*propertyValue*/,
                                              bool /*isPermanent*/) {
    LogNullDebug();
}

// The class is named explicitly as the template argument, and the level is chosen here for the
// whole service.
void NullAnalyseService::LogNullDebug() {
    api::NullDebug::LogWarning<NullAnalyseService>();
}

}  // namespace framework::api::analyse
