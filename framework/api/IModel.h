#pragma once

#include <string>

#include "engine/core/Event.h"

namespace framework::api {

// A model whose listeners hear the name of each property that changed.
class IModel {
public:
    using UpdateEvent = engine::core::Event<const std::string&>;

    virtual ~IModel() = default;

    // Raised with the name of the changed property.
    virtual UpdateEvent& Update() = 0;
    virtual void OnUpdateModel(const std::string& property) = 0;
};

}  // namespace framework::api
