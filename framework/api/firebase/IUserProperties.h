#pragma once

#include <string>

namespace framework::api::firebase {

// Sets properties of the current user for the analytics back end.
class IUserProperties {
public:
    virtual ~IUserProperties() = default;

    virtual void SetUserProperties(const std::string& key, const std::string& value) = 0;
};

}  // namespace framework::api::firebase
