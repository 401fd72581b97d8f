#pragma once

#include "framework/save/ISaveService.h"

namespace framework::save {

// The do-nothing save service bound before the save package is installed: it writes, reads and
// deletes nothing, and each operation warns "NullSaveService is null class".
class NullSaveService final : public ISaveService {
public:
    bool IsSaveAllowed() const override { return false; }
    ListenerId AddOnSaveAllListener(std::function<void()> listener) override;
    void RemoveOnSaveAllListener(ListenerId id) override;
    void SaveAll(bool forceSave) override;
    void DeleteSave(std::string_view key, std::string_view extension = DefaultExtension) override;
    void DeleteAllSaves() override;
    void SetSaveState(bool isActive) override;

protected:
    void SaveJson(Json data, std::string_view key, bool isExplicit,
                  std::string_view extension) override;
    bool LoadJson(std::string_view key, bool isExplicit, std::string_view extension,
                  const ObjectReaders& read,
                  std::optional<LocalSaveVersionData>& versionData) override;
    SaveFolderWalk WalkFolder(std::string_view folderPath, bool isExplicit) override;
};

}  // namespace framework::save
