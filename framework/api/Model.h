#pragma once

#include <string>

#include "engine/core/Event.h"
#include "framework/api/IModel.h"

namespace framework::api {

// Base of the framework's models: owns the Update event; subclasses raise it with a property
// name when their listeners must refresh.
class Model : public IModel {
public:
    UpdateSink Update() override { return _update; }
    // A hook for subclasses; the base has nothing to refresh.
    void OnUpdateModel(const std::string& property) override;

protected:
    void RaiseUpdate(const std::string& property) { _update.Invoke(property); }

private:
    engine::core::Event<const std::string&> _update;
};

}  // namespace framework::api
