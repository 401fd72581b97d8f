#pragma once

#include "ioc/View.h"

namespace framework::api::debugs {

// Marks an object that is only for working on a scene (a test harness, a placeholder): the view
// destroys its own object as soon as it is created, so the object never reaches the running
// application.
class DebugView final : public ioc::View {
protected:
    void Awake() override;
};

}  // namespace framework::api::debugs
