#include "framework/api/localization/NullLocalization.h"

#include "framework/utilities/NullDebug.h"

namespace framework::api::localization {

bool NullLocalization::TryGetTranslation(const std::string& /*term*/, std::string& translation) {
    utilities::NullDebug::LogWarning<NullLocalization>();
    translation = "";
    return false;
}

std::string NullLocalization::GetTranslation(const std::string& /*term*/) {
    utilities::NullDebug::LogWarning<NullLocalization>();
    return "";
}

}  // namespace framework::api::localization
