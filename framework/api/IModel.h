#pragma once

#include <string>

#include "engine/core/Sink.h"

namespace framework::api {

// A model whose listeners hear the name of each property that changed.
class IModel {
public:
    using UpdateSink = engine::core::Sink<const std::string&>;

    virtual ~IModel() = default;

    // Raised by the model with the name of the changed property; listeners only subscribe.
    virtual UpdateSink Update() = 0;
    virtual void OnUpdateModel(const std::string& property) = 0;
};

}  // namespace framework::api
