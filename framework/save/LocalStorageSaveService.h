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
// application loses focus or is paused (how a phone ends an application without a quit). Tests
// construct it on a folder and call Initialize themselves.
class LocalStorageSaveService final : public ISaveService {
public:
    LocalStorageSaveService() = default;
    // The application, when given, hears of saves that fail and of files it must not touch.
    explicit LocalStorageSaveService(
        const std::filesystem::path& persistentDataPath,
        std::shared_ptr<engine::core::Application> application = nullptr);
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
    // Runs once after injection: the save folder, the build stamp and the focus and pause
    // subscriptions.
    void PostConstruct();

    // Stamps the running build and creates the save folder. False, with an error line, when
    // the version or the build number does not parse; saving then still works, stamped 0.0/0.
    bool Initialize(std::string_view applicationVersion, std::string_view buildNumberText);
    // Losing focus or pausing saves everything (unless saving is blocked).
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationPause(bool paused);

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
                  const ObjectReaders& read,
                  std::optional<LocalSaveVersionData>& versionData) override;
    SaveFolderWalk WalkFolder(std::string_view folderPath, bool isExplicit) override;

private:
    // The file of a key, or nothing (logged) when the name would leave the save folder.
    std::optional<std::filesystem::path> FilePath(std::string_view key,
                                                  std::string_view extension) const;
    // Reads one file as an envelope or a bare object; false when it gives nothing usable.
    bool LoadFile(const std::filesystem::path& path, std::string_view key,
                  const ObjectReaders& read, std::optional<LocalSaveVersionData>& versionData);
    // Tells the application that the key's data is not on disk.
    void Unsaved(std::string_view key, const std::string& reason);
    // A file's SaveVersion as a counter from 0 to one below the largest int, with a warning
    // when it is outside.
    static int SaveCounter(const std::filesystem::path& path, int saveVersion);
    // A file of the key this process may not read: the run saves nothing under the key (a save
    // would replace the file) and ends as a failure.
    void RefuseDenied(const std::filesystem::path& path, std::string_view key);
    // Renames an unreadable file of the key out of the way; when that fails, refuses the key's
    // saves for the rest of the run.
    void SetAside(const std::filesystem::path& path, std::string_view key);

    std::shared_ptr<engine::core::Application> _application;
    std::shared_ptr<engine::core::Resources> _resources;
    // Written saves are traced when a trace is open.
    std::shared_ptr<engine::core::Trace> _trace;
    api::ListenerId _focusListener{};
    api::ListenerId _pauseListener{};
    bool _isSaveAllowed = true;
    bool _forceSave = false;
    std::filesystem::path _path;
    save::BuildVersionData _currentBuildVersionData;
    std::map<std::string, int, std::less<>> _saveVersions;
    // Keys whose saves this run refuses, and why: a save would replace a file it must keep.
    std::map<std::string, std::string, std::less<>> _refusedKeys;
    engine::core::Event<> _onSaveAll;
};

}  // namespace framework::save
