/*
 * Holds open requests in a first-in, first-out list. New ones are appended in the order given, and
 * each check sends just the front one out on OpenWindowSignal, so a list of three needs three
 * checks to drain.
 */
#include "framework/windows/WindowDelayService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "ioc/TypeName.h"

namespace framework::windows {

namespace {

void WarnEmpty() {
    engine::core::Log::Warning("Open window requests is zero. " +
                               ioc::ShortTypeName<WindowDelayService>());
}

}  // namespace

void WindowDelayService::CheckDelayedWindows() {
    if (_delayedWindows.empty()) {
        return;
    }
    OpenWindowRequestPtr next = _delayedWindows.front();
    // Taken out before the dispatch, because WindowService may add to this list or check it again
    // while it handles the request.
    _delayedWindows.erase(_delayedWindows.begin());
    OpenWindowSignal->Dispatch(next);
}

void WindowDelayService::AddDelayedWindows(
    const std::vector<OpenWindowRequestPtr>& openWindowRequests) {
    if (openWindowRequests.empty()) {
        WarnEmpty();
        return;
    }
    _delayedWindows.insert(_delayedWindows.end(), openWindowRequests.begin(),
                           openWindowRequests.end());
}

void WindowDelayService::RemoveDelayedWindows(
    const std::vector<OpenWindowRequestPtr>& openWindowRequests) {
    if (openWindowRequests.empty()) {
        WarnEmpty();
        return;
    }
    for (const OpenWindowRequestPtr& request : openWindowRequests) {
        // Removes the first match only, and passes over a request that is not waiting without a
        // log line.
        auto found = std::find(_delayedWindows.begin(), _delayedWindows.end(), request);
        if (found != _delayedWindows.end()) {
            _delayedWindows.erase(found);
        }
    }
}

}  // namespace framework::windows
