/*
 * Writes the live consent record to disk and restores it. Saving flattens the module map into two
 * parallel lists, makes the folder and replaces the file in one step. Loading looks for the file,
 * reads it, decodes it and only then fills the caller's record. A file that fails to read or
 * decode is moved aside where possible and logged as a warning, and the load reports it as
 * Refused.
 */
#include "framework/sdk/consent/ConsentFileManager.h"

#include <filesystem>

#include "engine/core/FileIO.h"
#include "engine/format/NrbfReader.h"
#include "engine/format/SerializableConsentData.h"
#include "framework/sdk/bundle/ZorvLog.h"

namespace framework::sdk::consent {

namespace fs = std::filesystem;
using bundle::ZorvLog;
using bundle::ZorvLogLevel;

namespace {

// Why the bytes are not a consent record we can use, or empty when they are one.
std::string Decode(const std::string& bytes, engine::format::SerializableConsentData& record,
                   ConsentData::Status& status) {
    std::string error;
    if (!engine::format::SerializableConsentData::FromBytes(bytes, record, error)) {
        return error;
    }
    // The status is stored as text, so a record that decodes well can still hold a word outside
    // the three known ones; it is then refused like a damaged file.
    if (!ConsentData::ParseStatus(record.consentStatus, status)) {
        return "unknown consent status \"" + record.consentStatus + "\"";
    }
    return {};
}

void MoveAside(const std::string& path, const std::string& reason) {
    std::string error;
    if (auto moved = engine::core::MoveFileAside(path, error)) {
        ZorvLog::Log("Unreadable consent file " + path + " (" + reason + ") moved to " + *moved,
                     ZorvLogLevel::WARNING);
    } else {
        ZorvLog::Log("Unreadable consent file " + path + " (" + reason +
                         ") could not be moved aside: " + error,
                     ZorvLogLevel::WARNING);
    }
}

}  // namespace

std::string ConsentFileManager::FilePath(const std::string& dataPath) {
    return (fs::path(dataPath) / ".ZorvSDK" / FileName).string();
}

bool ConsentFileManager::SaveConsent(const ConsentData& user_data, const std::string& dataPath,
                                     std::string& error) {
    engine::format::SerializableConsentData record;
    record.applicableLaw = user_data.applicableLaw;
    record.consentStatus = std::string(ConsentData::StatusName(user_data.consentStatus));
    // Entry i of keys belongs to entry i of values, in the map's own order: A granted and B
    // refused become keys A, B and values true, false.
    for (const auto& [module, consent] : user_data.modStatus) {
        record.keys.push_back(module);
        record.values.push_back(consent);
    }
    const std::string path = FilePath(dataPath);
    std::error_code folderError;
    // A folder that already exists is no error here, and the error_code form reports failure
    // through the return value instead of throwing.
    fs::create_directories(fs::path(path).parent_path(), folderError);
    if (folderError) {
        error = "can't make the folder " + fs::path(path).parent_path().string() + ": " +
                folderError.message();
        return false;
    }
    return engine::core::WriteFileAtomically(path, record.ToBytes(), error);
}

ConsentFileManager::LoadResult ConsentFileManager::LoadConsent(ConsentData& user_data,
                                                               const std::string& dataPath) {
    const std::string path = FilePath(dataPath);
    std::error_code ignored;
    // symlink_status looks at the link itself, so a dangling link counts as present and goes on to
    // the read instead of being reported as Missing.
    if (!fs::exists(fs::symlink_status(path, ignored))) {
        ZorvLog::Log("File user_consent.json does not exists", ZorvLogLevel::WARNING);
        return LoadResult::Missing;
    }
    std::string bytes;
    std::string reason;
    engine::format::SerializableConsentData record;
    ConsentData::Status status = ConsentData::Status::UNKNOWN;
    if (!engine::core::ReadFile(path, engine::format::NrbfReader::MaxBytes, bytes, reason)) {
        MoveAside(path, reason);
        return LoadResult::Refused;
    }
    reason = Decode(bytes, record, status);
    if (!reason.empty()) {
        MoveAside(path, reason);
        return LoadResult::Refused;
    }
    // user_data is first touched here, after every check that can refuse the file.
    user_data.applicableLaw = record.applicableLaw;
    user_data.consentStatus = status;
    // With lists of unequal length the flags cannot be paired reliably, so they are skipped while
    // the law and status stay; the result is still Loaded.
    if (record.keys.size() != record.values.size()) {
        return LoadResult::Loaded;
    }
    for (size_t i = 0; i < record.keys.size(); ++i) {
        // Set works by name: if a module is listed twice the later value wins, and a new module
        // goes to the end.
        user_data.modStatus.Set(record.keys[i], record.values[i]);
    }
    return LoadResult::Loaded;
}

}  // namespace framework::sdk::consent
