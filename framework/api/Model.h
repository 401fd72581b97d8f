#pragma once

#include <string>

#include "framework/api/IModel.h"

namespace framework::api {

// Base of the framework's models: owns the Update event; subclasses raise it with a property
// name when their listeners must refresh.
class Model : public IModel {
public:
    UpdateEvent& Update() override { return _update; }
    // A hook for subclasses; the base has nothing to refresh.
    void OnUpdateModel(const std::string& property) override;

private:
    UpdateEvent _update;
};

}  // namespace framework::api
