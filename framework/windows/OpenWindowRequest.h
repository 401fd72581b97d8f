#pragma once

#include <memory>
#include <optional>
#include <typeindex>

#include "framework/windows/AnimationOptions.h"
#include "framework/windows/QueueOptions.h"
#include "framework/windows/WindowOptions.h"

namespace framework::windows {

// One request to open a window. Requests are shared objects compared by identity: two requests
// for the same window class are different requests.
class OpenWindowRequest {
public:
    // The concrete window class to open; it selects the template and, through the window's
    // layer, the manager.
    std::optional<std::type_index> Type;
    std::shared_ptr<::framework::windows::WindowOptions> WindowOptions =
        std::make_shared<::framework::windows::WindowOptions>();
    ::framework::windows::AnimationOptions AnimationOptions =
        ::framework::windows::AnimationOptions::None;
    // While a window opened with it is open, every other open request is refused.
    bool IsBlacklistEnabled = false;
    ::framework::windows::QueueOptions QueueOptions = ::framework::windows::QueueOptions::None;
    bool IsShadingEnabled = true;

    // 0 for this very request, 1 for any other: requests have no order.
    int CompareTo(const OpenWindowRequest* other) const { return other == this ? 0 : 1; }

    // A request for window class T.
    template <class T>
    static std::shared_ptr<OpenWindowRequest> For() {
        auto request = std::make_shared<OpenWindowRequest>();
        request->Type = std::type_index(typeid(T));
        return request;
    }
};

using OpenWindowRequestPtr = std::shared_ptr<OpenWindowRequest>;

}  // namespace framework::windows
