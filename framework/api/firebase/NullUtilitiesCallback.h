#pragma once

#include <string>
#include <utility>

#include "framework/api/firebase/IUtilitiesCallback.h"
#include "ioc/Signal.h"

namespace framework::api::firebase {

// Never initialised: an empty id and listeners that are kept but never called. Silent, since
// asking is harmless.
class NullUtilitiesCallback final : public IUtilitiesCallback {
public:
    std::string FirebaseID() const override { return ""; }
    ListenerId AddOnFirebaseInitializedListener(Listener<> listener) override {
        return _onFirebaseInitialized.AddListener(std::move(listener));
    }
    void RemoveOnFirebaseInitializedListener(ListenerId id) override {
        _onFirebaseInitialized.RemoveListener(id);
    }

private:
    ioc::Signal<> _onFirebaseInitialized;
};

}  // namespace framework::api::firebase
