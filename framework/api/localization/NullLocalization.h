#pragma once

#include <string>

#include "framework/api/localization/ILocalization.h"

namespace framework::api::localization {

// Knows no term: lookups warn and give "".
class NullLocalization final : public ILocalization {
public:
    bool TryGetTranslation(const std::string& term, std::string& translation) override;
    std::string GetTranslation(const std::string& term) override;
};

}  // namespace framework::api::localization
