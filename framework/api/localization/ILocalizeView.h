#pragma once

#include <string>
#include <vector>

#include "framework/api/localization/LocalizationParam.h"

namespace framework::api::localization {

// A view that shows a localised text: a main term, an optional secondary one, and parameters
// that fill the text's placeholders.
class ILocalizeView {
public:
    virtual ~ILocalizeView() = default;

    virtual void SetTermLocalization(const std::string& main) = 0;
    virtual void SetTermLocalization(const std::string& main, const std::string& secondary) = 0;
    virtual void SetParams(const std::vector<LocalizationParam>& parameters) = 0;
    virtual void SetTermWithParams(const std::string& main,
                                   const std::vector<LocalizationParam>& parameters) = 0;
    virtual void SetTermWithParams(const std::string& main, const std::string& secondary,
                                   const std::vector<LocalizationParam>& parameters) = 0;
};

}  // namespace framework::api::localization
