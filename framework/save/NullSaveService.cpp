/*
 * Each operation logs one warning and gives back a neutral result, so a caller holding the
 * interface needs no special case. Listener callbacks are dropped unstored.
 */
#include "framework/save/NullSaveService.h"

#include "framework/api/NullDebug.h"

namespace framework::save {

namespace {

void Warn() {
    api::NullDebug::LogWarning("NullSaveService");
}

}  // namespace

ISaveService::ListenerId NullSaveService::AddOnSaveAllListener(std::function<void()>) {
    Warn();
    return ListenerId::None;
}

void NullSaveService::RemoveOnSaveAllListener(ListenerId) {
    Warn();
}

void NullSaveService::SaveAll(bool) {
    Warn();
}

void NullSaveService::DeleteSave(std::string_view, std::string_view) {
    Warn();
}

void NullSaveService::DeleteAllSaves() {
    Warn();
}

void NullSaveService::SetSaveState(bool) {
    Warn();
}

void NullSaveService::SaveJson(Json, std::string_view, bool, std::string_view) {
    Warn();
}

// The readers are not called and the version data keeps what the caller put there; false is the
// only signal.
bool NullSaveService::LoadJson(std::string_view, bool, std::string_view, const ObjectReaders&,
                               std::optional<LocalSaveVersionData>&) {
    Warn();
    return false;
}

// A default walk holds the end iterator, so its first Next returns false.
SaveFolderWalk NullSaveService::WalkFolder(std::string_view, bool) {
    Warn();
    return SaveFolderWalk();
}

}  // namespace framework::save
