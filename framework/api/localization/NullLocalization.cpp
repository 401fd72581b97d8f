/*
 * Answers each lookup with a warning and empty text, whatever the term.
 */
#include "framework/api/localization/NullLocalization.h"

#include "framework/api/NullDebug.h"

namespace framework::api::localization {

bool NullLocalization::TryGetTranslation(const std::string& /*term*/, std::string& translation) {
    api::NullDebug::LogWarning<NullLocalization>();
    // Overwritten although the lookup fails, so text the caller had placed there is lost.
    translation = "";
    return false;
}

std::string NullLocalization::GetTranslation(const std::string& /*term*/) {
    api::NullDebug::LogWarning<NullLocalization>();
    return "";
}

}  // namespace framework::api::localization
