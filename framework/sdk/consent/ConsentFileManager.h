#pragma once

#include <string>

#include "framework/sdk/consent/ConsentData.h"

namespace framework::sdk::consent {

// The consent file "<data folder>/.ZorvSDK/user_consent.save": one SerializableConsentData
// record in .NET's binary object format, replaced atomically on every save. A file that cannot
// be read as that record (damaged, over the size limit, another format) is moved aside like an
// unreadable save and counts as missing.
class ConsentFileManager {
public:
    static constexpr const char* Directory = "/.ZorvSDK/";
    static constexpr const char* FileName = "user_consent.save";

    enum class LoadResult { Loaded, Missing, Refused };

    // dataPath is the persistent-data folder. False, with the reason in error, when the file
    // could not be written (the old file is then untouched).
    static bool SaveConsent(const ConsentData& user_data, const std::string& dataPath,
                            std::string& error);
    // Reads the law, the status and (when the two lists have the same length) the module
    // flags into user_data; module flags the file does not mention keep their values. Leaves
    // user_data unchanged when the file is missing or refused.
    static LoadResult LoadConsent(ConsentData& user_data, const std::string& dataPath);

    static std::string FilePath(const std::string& dataPath);
};

}  // namespace framework::sdk::consent
