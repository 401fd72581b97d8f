#pragma once

#include <locale>
#include <string>
#include <vector>

#include "framework/api/localization/ILanguageService.h"
#include "ioc/Signal.h"

namespace framework::api::localization {

// No languages: every operation warns and answers empty, except that the culture is the
// device's own, so formatting keeps working. Listeners are kept but never called.
class NullLanguageService final : public ILanguageService {
public:
    ListenerId AddOnLanguageChangedListener(Listener<const std::string&> listener) override;
    void RemoveOnLanguageChangedListener(ListenerId id) override;
    void SetLanguage(const std::string& language) override;
    void SetLanguageByCode(const std::string& languageCode) override;
    std::vector<std::string> GetAllLanguages() override;
    std::vector<std::string> GetAllLanguagesCode() override;
    std::string GetCurrentLanguage() override;
    std::string GetCurrentLanguageCode() override;
    std::string GetCurrentLanguageRegion() override;
    std::string GetCurrentLanguageRegionCode() override;
    std::locale GetCurrentLanguageCulture() override;
    std::string GetCurrentOSLanguage() override;

private:
    ioc::Signal<const std::string&> _onLanguageChanged;
};

}  // namespace framework::api::localization
