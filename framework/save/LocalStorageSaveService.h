#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/Resources.h"
#include "engine/core/Trace.h"
#include "framework/api/providers/IAppEventsProvider.h"
#include "framework/save/BuildVersionData.h"
#include "framework/save/ISaveService.h"
#include "ioc/Injector.h"

namespace framework::save {

// Saves each key as one JSON envelope file under "<persistent data>/Saves". Made by the
// injection binder, it takes the data folder and version from the application, the build
// number from the text resource "BuildPipeline/buildNumber", and saves everything when the
// application loses focus. Tests construct it on a folder and call Initialize themselves.
class LocalStorageSaveService final : public ISaveService {
public:
    LocalStorageSaveService() = default;
    explicit LocalStorageSaveService(const std::filesystem::path& persistentDataPath);
    ~LocalStorageSaveService() override;
    LocalStorageSaveService(const LocalStorageSaveService&) = delete;
    LocalStorageSaveService& operator=(const LocalStorageSaveService&) = delete;

    std::shared_ptr<api::providers::IAppEventsProvider> EventsProvider;

    void Inject(ioc::Injector& in) {
        in(EventsProvider);
        in(_application);
        in(_resources);
        in(_trace);
    }
    // Runs once after injection: the save folder, the build stamp and the focus subscription.
    void PostConstruct();

    // Stamps the running build and creates the save folder. False, with an error line, when
    // the version or the build number does not parse; saving then still works, stamped 0.0/0.
    bool Initialize(std::string_view applicationVersion, std::string_view buildNumberText);
    // Losing focus saves everything (unless saving is blocked).
    void OnApplicationFocus(bool hasFocus);

    const std::filesystem::path& Path() const { return _path; }
    const save::BuildVersionData& CurrentBuildVersionData() const {
        return _currentBuildVersionData;
    }

    bool IsSaveAllowed() const override { return _isSaveAllowed || _forceSave; }
    ListenerId AddOnSaveAllListener(std::function<void()> listener) override;
    void RemoveOnSaveAllListener(ListenerId id) override;
    void SaveAll(bool forceSave) override;
    void DeleteSave(std::string_view key, std::string_view extension = DefaultExtension) override;
    void DeleteAllSaves() override;
    void SetSaveState(bool isActive) override { _isSaveAllowed = isActive; }

protected:
    void SaveJson(Json data, std::string_view key, bool isExplicit,
                  std::string_view extension) override;
    bool LoadJson(std::string_view key, bool isExplicit, std::string_view extension,
                  const BareObjectReader& readBareObject, LoadedSave& loaded) override;
    SaveFolderWalk WalkFolder(std::string_view folderPath, bool isExplicit) override;

private:
    // The file of a key, or nothing (logged) when the name would leave the save folder.
    std::optional<std::filesystem::path> FilePath(std::string_view key,
                                                  std::string_view extension) const;
    // Reads one file as an envelope or a bare object; false when it gives nothing usable.
    bool LoadFile(const std::filesystem::path& path, std::string_view key,
                  const BareObjectReader& readBareObject, LoadedSave& loaded);

    std::shared_ptr<engine::core::Application> _application;
    std::shared_ptr<engine::core::Resources> _resources;
    // Written saves are traced when a trace is open.
    std::shared_ptr<engine::core::Trace> _trace;
    api::ListenerId _focusListener{};
    bool _isSaveAllowed = true;
    bool _forceSave = false;
    std::filesystem::path _path;
    save::BuildVersionData _currentBuildVersionData;
    std::map<std::string, int, std::less<>> _saveVersions;
    engine::core::Event<> _onSaveAll;
};

}  // namespace framework::save
