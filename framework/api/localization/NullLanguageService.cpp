/*
 * Stands in for a language service: setters discard their argument and getters give empty results,
 * apart from the culture. These calls warn, while adding and removing listeners work on the signal
 * without a warning. Nothing here dispatches that signal, so a listener can register but hears of
 * no change.
 */
#include "framework/api/localization/NullLanguageService.h"

#include <stdexcept>
#include <utility>

#include "framework/api/NullDebug.h"

namespace framework::api::localization {

namespace {

void Warn() {
    // The class is passed as the template argument, so all the warnings here are logged for the
    // same type.
    api::NullDebug::LogWarning<NullLanguageService>();
}

}  // namespace

ListenerId NullLanguageService::AddOnLanguageChangedListener(
    Listener<const std::string&> listener) {
    // The id comes from a real signal, so callers can later remove the listener as with any other
    // service.
    return _onLanguageChanged.AddListener(std::move(listener));
}

void NullLanguageService::RemoveOnLanguageChangedListener(ListenerId id) {
    _onLanguageChanged.RemoveListener(id);
}

void NullLanguageService::SetLanguage(const std::string& /*language*/) {
    Warn();
}

void NullLanguageService::SetLanguageByCode(const std::string& /*languageCode*/) {
    Warn();
}

std::vector<std::string> NullLanguageService::GetAllLanguages() {
    Warn();
    // Callers must cope with an empty list before they take a first entry.
    return {};
}

std::vector<std::string> NullLanguageService::GetAllLanguagesCode() {
    Warn();
    return {};
}

std::string NullLanguageService::GetCurrentLanguage() {
    Warn();
    return "";
}

std::string NullLanguageService::GetCurrentLanguageCode() {
    Warn();
    return "";
}

std::string NullLanguageService::GetCurrentLanguageRegion() {
    Warn();
    return "";
}

std::string NullLanguageService::GetCurrentLanguageRegionCode() {
    Warn();
    return "";
}

std::locale NullLanguageService::GetCurrentLanguageCulture() {
    Warn();
    // The device's culture comes from the environment; a setting the C library does not know
    // would throw, and then the neutral culture stands in.
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        // The classic "C" locale always exists, with a point for decimals and no digit grouping.
        return std::locale::classic();
    }
}

std::string NullLanguageService::GetCurrentOSLanguage() {
    Warn();
    return "";
}

}  // namespace framework::api::localization
