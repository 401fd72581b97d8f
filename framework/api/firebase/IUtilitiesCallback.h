#pragma once

#include <string>

#include "framework/api/Listener.h"

namespace framework::api::firebase {

// The back end's installation id and the moment it became usable.
class IUtilitiesCallback {
public:
    virtual ~IUtilitiesCallback() = default;

    virtual std::string FirebaseID() const = 0;
    virtual ListenerId AddOnFirebaseInitializedListener(Listener<> listener) = 0;
    virtual void RemoveOnFirebaseInitializedListener(ListenerId id) = 0;
};

}  // namespace framework::api::firebase
