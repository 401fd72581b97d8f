/*
 * Builds the list of window classes to preload from a JSON file. Initialize empties the old list,
 * reads and checks the whole file, keeps the entries marked for loading at start, then sets the
 * flag and calls the callback. Parsing finishes before the first class is stored, so a bad entry
 * throws with the list empty, the flag unchanged and the callback not run.
 */
#include "framework/windows/WindowCacheModel.h"

#include <nlohmann/json.hpp>

#include "engine/core/DataError.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "framework/windows/WindowsResources.h"

namespace framework::windows {

namespace {

// The entries of the file; throws DataError naming the file, the entry and the field.
std::vector<WindowsResources> Parse(const nlohmann::json& document, const std::string& file,
                                    const WindowClassRegistry* classes) {
    if (!document.is_array()) {
        throw engine::core::DataError(file + ": expected an array of windows");
    }
    std::vector<WindowsResources> entries;
    for (size_t i = 0; i < document.size(); ++i) {
        const nlohmann::json& element = document[i];
        const std::string where = file + ": entry " + std::to_string(i) + ": ";
        if (!element.is_object()) {
            throw engine::core::DataError(where + R"(expected {"Name", "Type", "LoadOnStart"})");
        }
        // Throws on every call, which is what lets the code after the checks dereference the
        // iterators.
        const auto fail = [&](const char* field, const char* expected) {
            throw engine::core::DataError(where + "field \"" + field + "\": expected " +
                                          expected);
        };
        const auto name = element.find("Name");
        const auto type = element.find("Type");
        const auto loadOnStart = element.find("LoadOnStart");
        if (name == element.end() || !name->is_string()) {
            fail("Name", "a string");
        }
        if (type == element.end() || !type->is_string()) {
            fail("Type", "a window class name");
        }
        if (loadOnStart == element.end() || !loadOnStart->is_boolean()) {
            fail("LoadOnStart", "true or false");
        }
        WindowsResources entry;
        entry.Name = name->get<std::string>();
        entry.LoadOnStart = loadOnStart->get<bool>();
        // Without a registry each name counts as unknown. The class is resolved before LoadOnStart
        // is looked at, so a wrong name fails the file even in an entry that would not be
        // preloaded.
        entry.Type = classes != nullptr ? classes->Find(type->get<std::string>()) : std::nullopt;
        if (!entry.Type) {
            throw engine::core::DataError(where + "field \"Type\": unknown window class \"" +
                                          type->get<std::string>() + "\"");
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

std::filesystem::path WindowCacheModel::FilePath() const {
    // Without resources the path is relative to the working directory.
    const std::filesystem::path root = _resources != nullptr ? _resources->Root() : ".";
    return root / (std::string(_filePath) + std::string(_fileJson));
}

void WindowCacheModel::Initialize() {
    WindowsCache.clear();
    const std::filesystem::path file = FilePath();
    // With an error code, exists returns false instead of throwing, so a path that cannot be
    // examined is treated like a missing file.
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        nlohmann::json document;
        std::string failure;
        if (!engine::core::ReadJsonFile(file.string(), MaxFileBytes, document, failure)) {
            throw engine::core::DataError(file.string() + ": " + failure);
        }
        for (const WindowsResources& entry : Parse(document, file.string(), _windowClasses.get())) {
            if (entry.LoadOnStart) {
                WindowsCache.push_back(*entry.Type);
            }
        }
    }
    // Set before the callback, so a callback that asks IsInitialized gets true.
    _isInitialized = true;
    engine::core::Log::Info("WindowCacheModel initialized");
    if (_modelInitializedEvent) {
        _modelInitializedEvent();
    }
}

}  // namespace framework::windows
