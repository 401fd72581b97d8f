#pragma once

#include <string>

namespace framework::api::localization {

// Looks up the translation of a term in the current language.
class ILocalization {
public:
    virtual ~ILocalization() = default;

    virtual bool TryGetTranslation(const std::string& term, std::string& translation) = 0;
    virtual std::string GetTranslation(const std::string& term) = 0;
};

}  // namespace framework::api::localization
