#include "framework/windows/WindowCacheModel.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "framework/windows/WindowsResources.h"

namespace framework::windows {

namespace {

// The entries of the file; throws on a document that is not an array of entries.
std::vector<WindowsResources> Parse(const nlohmann::json& document,
                                    const WindowClassRegistry* classes) {
    if (!document.is_array()) {
        throw std::runtime_error("the file is not a JSON array");
    }
    std::vector<WindowsResources> entries;
    for (const nlohmann::json& element : document) {
        WindowsResources entry;
        entry.Name = element.at("Name").get<std::string>();
        const std::string type = element.at("Type").get<std::string>();
        entry.LoadOnStart = element.at("LoadOnStart").get<bool>();
        entry.Type = classes != nullptr ? classes->Find(type) : std::nullopt;
        if (!entry.Type) {
            throw std::runtime_error("unknown window class '" + type + "'");
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

std::filesystem::path WindowCacheModel::FilePath() const {
    const std::filesystem::path root = _resources != nullptr ? _resources->Root() : ".";
    return root / (std::string(_filePath) + std::string(_fileJson));
}

void WindowCacheModel::Initialize() {
    WindowsCache.clear();
    const std::filesystem::path file = FilePath();
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        try {
            nlohmann::json document;
            std::string failure;
            if (!engine::core::ReadJsonFile(file.string(), MaxFileBytes, document, failure)) {
                throw std::runtime_error(failure);
            }
            for (const WindowsResources& entry : Parse(document, _windowClasses.get())) {
                if (entry.LoadOnStart) {
                    WindowsCache.push_back(*entry.Type);
                }
            }
        } catch (const std::exception& failure) {
            engine::core::Log::Warning(std::string("Lost windows json ") + failure.what());
            WindowsCache.clear();
        }
    }
    _isInitialized = true;
    engine::core::Log::Info("WindowCacheModel initialized");
    if (_modelInitializedEvent) {
        _modelInitializedEvent();
    }
}

}  // namespace framework::windows
