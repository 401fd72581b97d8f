/*
 * Declares the language operations, with names and codes handled by separate methods, so a caller
 * must match the form of its text to the method.
 */
#pragma once

#include <locale>
#include <string>
#include <vector>

#include "framework/api/Listener.h"

namespace framework::api::localization {

// Chooses the language of the application's texts and describes the current one.
class ILanguageService {
public:
    virtual ~ILanguageService() = default;

    // Listeners receive the new language.
    virtual ListenerId AddOnLanguageChangedListener(Listener<const std::string&> listener) = 0;
    // Takes the id that adding the listener returned, so whoever adds one must keep that id to
    // remove it.
    virtual void RemoveOnLanguageChangedListener(ListenerId id) = 0;
    virtual void SetLanguage(const std::string& language) = 0;
    virtual void SetLanguageByCode(const std::string& languageCode) = 0;
    virtual std::vector<std::string> GetAllLanguages() = 0;
    virtual std::vector<std::string> GetAllLanguagesCode() = 0;
    virtual std::string GetCurrentLanguage() = 0;
    virtual std::string GetCurrentLanguageCode() = 0;
    virtual std::string GetCurrentLanguageRegion() = 0;
    virtual std::string GetCurrentLanguageRegionCode() = 0;
    // Returned as a standard locale by value, ready to imbue into a stream.
    virtual std::locale GetCurrentLanguageCulture() = 0;
    virtual std::string GetCurrentOSLanguage() = 0;
};

}  // namespace framework::api::localization
