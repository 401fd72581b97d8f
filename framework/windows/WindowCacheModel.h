#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Resources.h"
#include "framework/windows/IWindowCacheModel.h"
#include "framework/windows/WindowClassRegistry.h"
#include "framework/windows/WindowsConstPath.h"
#include "ioc/Injector.h"

namespace framework::windows {

// The preload list, read once from <resource folder>/WindowsPackage/windows.json: the classes
// of the entries with LoadOnStart, in file order. A missing file means an empty list; one that
// cannot be used throws core::DataError naming the file, the entry and the field.
class WindowCacheModel final : public IWindowCacheModel {
public:
    // A configuration larger than this is refused before it is read.
    static constexpr size_t MaxFileBytes = size_t{1} << 20;

    void Inject(ioc::Injector& in) {
        in(_resources);
        in(_windowClasses);
    }

    const std::function<void()>& ModelInitializedEvent() const override {
        return _modelInitializedEvent;
    }
    void SetModelInitializedEvent(std::function<void()> event) override {
        _modelInitializedEvent = std::move(event);
    }
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    const std::vector<std::type_index>& GetWindowCache() const override { return WindowsCache; }

    // The file Initialize reads.
    std::filesystem::path FilePath() const;

    std::vector<std::type_index> WindowsCache;

private:
    static constexpr std::string_view _filePath = WindowsConstPath::FilePath;
    static constexpr std::string_view _fileJson = WindowsConstPath::FileJson;

    std::shared_ptr<engine::core::Resources> _resources;
    std::shared_ptr<WindowClassRegistry> _windowClasses;
    std::function<void()> _modelInitializedEvent;
    bool _isInitialized = false;
};

}  // namespace framework::windows
