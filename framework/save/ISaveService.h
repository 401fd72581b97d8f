#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/api/Listener.h"
#include "framework/save/LocalSaveVersionData.h"
#include "framework/save/RecordSerializer.h"
#include "framework/save/SaveFolderWalk.h"
#include "framework/save/SaveSequence.h"
#include "framework/utilities/ObjectFormatter.h"

namespace framework::save {

// Keyed saves of objects. A saved type converts to JSON with a to_json written for any JSON type
// (the service writes through RecordJson, which keeps floats short) and from
// nlohmann::ordered_json with from_json; members keep their declaration order.
class ISaveService {
public:
    using Json = nlohmann::ordered_json;
    using ListenerId = api::ListenerId;
    using VersionComparedCallback = std::function<void(const LocalSaveVersionData&)>;
    static constexpr std::string_view DefaultExtension = ".data";

    virtual ~ISaveService() = default;

    virtual bool IsSaveAllowed() const = 0;

    // OnSaveAll: listeners write their data when a save of everything is asked for.
    virtual ListenerId AddOnSaveAllListener(std::function<void()> listener) = 0;
    virtual void RemoveOnSaveAllListener(ListenerId id) = 0;

    // isExplicit is accepted for callers' sake; writing never embeds type names.
    template <class T>
    void Save(const T& data, std::string_view key, bool isExplicit = false,
              std::string_view extension = DefaultExtension) {
        SaveJson(Json(RecordJson(data)), key, isExplicit, extension);
    }

    virtual void SaveAll(bool forceSave) = 0;

    // True when the key's file (or, when that is unreadable, its backup) held a T; `save` is then
    // the object. A file whose stored value does not convert to T is unreadable like a damaged
    // one: it is set aside.
    template <class T>
    bool TryToLoad(std::string_view key, std::optional<T>& save, bool isExplicit = false,
                   std::string_view extension = DefaultExtension) {
        return TryToLoad(key, save, VersionComparedCallback(), isExplicit, extension);
    }

    // As above; a file written with build data also reports it to onVersionCompared.
    template <class T>
    bool TryToLoad(std::string_view key, std::optional<T>& save,
                   const VersionComparedCallback& onVersionCompared, bool isExplicit = false,
                   std::string_view extension = DefaultExtension);

    // The objects of the files directly in the save folder's sub-folder, read as it is walked.
    template <class T>
    SaveSequence<T> LoadAll(std::string_view folderPath = "", bool isExplicit = false) {
        return SaveSequence<T>(WalkFolder(folderPath, isExplicit));
    }

    virtual void DeleteSave(std::string_view key,
                            std::string_view extension = DefaultExtension) = 0;
    virtual void DeleteAllSaves() = 0;
    virtual void SetSaveState(bool isActive) = 0;

protected:
    // Turn what a file holds into the caller's object: the envelope's stored value, or the whole
    // of a file that is not an envelope. False (or a throw) when it does not convert.
    struct ObjectReaders {
        std::function<bool(const Json& save)> envelopeSave;
        std::function<bool(const Json& document)> bareObject;
    };

    virtual void SaveJson(Json data, std::string_view key, bool isExplicit,
                          std::string_view extension) = 0;
    // versionData is set when the object came from an envelope.
    virtual bool LoadJson(std::string_view key, bool isExplicit, std::string_view extension,
                          const ObjectReaders& read,
                          std::optional<LocalSaveVersionData>& versionData) = 0;
    virtual SaveFolderWalk WalkFolder(std::string_view folderPath, bool isExplicit) = 0;
};

template <class T>
bool ISaveService::TryToLoad(std::string_view key, std::optional<T>& save,
                             const VersionComparedCallback& onVersionCompared, bool isExplicit,
                             std::string_view extension) {
    save.reset();
    ObjectReaders read;
    read.envelopeSave = [&save](const Json& value) {
        save = utilities::ObjectFormatter::Cast<T>(value, true);
        return save.has_value();
    };
    read.bareObject = [&save](const Json& document) {
        if (document.is_null()) {
            return false;
        }
        save = document.template get<T>();
        return true;
    };
    std::optional<LocalSaveVersionData> versionData;
    if (!LoadJson(key, isExplicit, extension, read, versionData)) {
        save.reset();
        return false;
    }
    if (onVersionCompared && versionData) {
        onVersionCompared(*versionData);
    }
    return true;
}

}  // namespace framework::save
