#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine::core {

// The resource folder (<assets>/Resources): assets found by a path without extension, such as
// "BuildPipeline/buildNumber", loaded once per path and type and shared from then on. Each asset
// type has its own loader; text assets are built in, the serial layer adds data assets and
// templates, and later systems add theirs.
class Resources final : public RuntimeSystem {
public:
    // An asset file larger than this is refused before it is read.
    static constexpr size_t MaxFileBytes = size_t{32} << 20;

    // A file a loader is asked to read.
    struct AssetFile {
        std::filesystem::path file;
        std::string resourcePath;  // "Facilities/Lift"
        // The whole file; throws DataError when it cannot be read or is larger than
        // MaxFileBytes.
        std::string ReadText() const;
    };
    template <class T>
    using Loader = std::function<std::shared_ptr<const T>(const AssetFile&)>;

    explicit Resources(std::filesystem::path root);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    const std::filesystem::path& Root() const { return _root; }

    // Sets the loader of an asset type. Load tries the extensions in the given order. A loader
    // returns null for a file that holds some other kind of asset, and throws DataError for one
    // that it cannot use.
    template <class T>
    void AddLoader(std::vector<std::string> extensions, Loader<T> loader) {
        _loaders[std::type_index(typeid(T))] = {
            std::move(extensions),
            [loader = std::move(loader)](const AssetFile& file) -> std::shared_ptr<const void> {
                return loader(file);
            }};
    }
    template <class T>
    bool HasLoader() const {
        return _loaders.contains(std::type_index(typeid(T)));
    }

    // The asset of type T at the path, or null when there is none (a missing file, or a file
    // that holds another kind of asset). The same object is returned for every later call.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(LoadUntyped(std::type_index(typeid(T)), path));
    }
    // Every asset of type T under the folder and its sub-folders, in sorted path order.
    template <class T>
    std::vector<std::shared_ptr<const T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<const T>> assets;
        for (auto& asset : LoadAllUntyped(std::type_index(typeid(T)), folder)) {
            assets.push_back(std::static_pointer_cast<const T>(std::move(asset)));
        }
        return assets;
    }

    // The resource path an asset was loaded from; empty for one that did not come from here.
    std::string PathOf(const void* asset) const;
    // Forgets the assets nobody else holds any more; a later Load reads them again.
    void UnloadUnusedAssets();

private:
    struct LoaderEntry {
        std::vector<std::string> extensions;
        std::function<std::shared_ptr<const void>(const AssetFile&)> load;
    };
    using Key = std::pair<std::type_index, std::string>;

    std::shared_ptr<const void> LoadUntyped(std::type_index type, std::string_view path);
    std::vector<std::shared_ptr<const void>> LoadAllUntyped(std::type_index type,
                                                            std::string_view folder);
    const LoaderEntry* FindLoader(std::type_index type) const;

    std::filesystem::path _root;
    std::unordered_map<std::type_index, LoaderEntry> _loaders;
    std::map<Key, std::shared_ptr<const void>> _cache;
    std::unordered_map<const void*, std::string> _paths;
    // Assets being read right now, so that assets referring to each other in a circle fail
    // instead of recursing forever.
    std::set<Key> _loading;
};

}  // namespace engine::core
