/*
 * Lets code set user properties through the interface with no back end behind it; the class holds
 * no state.
 */
#pragma once

#include <string>

#include "framework/api/firebase/IUserProperties.h"

namespace framework::api::firebase {

// Sets nothing; warns.
class NullUserProperties final : public IUserProperties {
public:
    void SetUserProperties(const std::string& key, const std::string& value) override;
};

}  // namespace framework::api::firebase
