/*
 * Requests to block or unlock are logged and forgotten, so the gate stays open whatever was asked
 * before.
 */
#include "framework/api/windows/NullWindowsTutorialModel.h"

#include "framework/api/NullDebug.h"

namespace framework::api::windows {

namespace {

void Warn() {
    api::NullDebug::LogWarning<NullWindowsTutorialModel>();
}

}  // namespace

void NullWindowsTutorialModel::WindowsBlocked(bool /*isBlocked*/) {
    Warn();
}

bool NullWindowsTutorialModel::IsBlocked(std::type_index /*type*/) {
    Warn();
    // Matches IsWindowsBlocked, which is also false, so a caller that tests either one lets the
    // window open.
    return false;
}

void NullWindowsTutorialModel::UnlockWindows(const std::vector<std::type_index>& /*windowTypes*/) {
    Warn();
}

void NullWindowsTutorialModel::BlockWindows(const std::vector<std::type_index>& /*windowTypes*/) {
    Warn();
}

void NullWindowsTutorialModel::BlockAll() {
    Warn();
}

}  // namespace framework::api::windows
