/*
 * Maps resource paths without extensions to shared, cached assets. A folder load lists the
 * matching files, reduces them to resource paths and passes each to the single load, which
 * consults the cache before running the type's loader. A finished asset is recorded both in
 * _cache, which shares ownership of it, and in _paths, which finds its path by address, so the two
 * must change together.
 */
#include "engine/core/Resources.h"

#include <algorithm>

#include "engine/core/DataError.h"
#include "engine/core/FileIO.h"
#include "engine/core/Log.h"
#include "engine/core/TextAsset.h"

namespace engine::core {

namespace {

// "/Facilities//Lift/" -> "Facilities/Lift"; false for paths that leave the folder.
bool Normalize(std::string_view path, std::string& out) {
    out.clear();
    size_t at = 0;
    // The <= lets the empty part after a trailing slash be visited and dropped: at equals the
    // size, find gives npos, and at then moves one past the end.
    while (at <= path.size()) {
        size_t slash = path.find('/', at);
        if (slash == std::string_view::npos) {
            slash = path.size();
        }
        const std::string_view part = path.substr(at, slash - at);
        if (part == "..") {
            return false;
        }
        if (!part.empty() && part != ".") {
            if (!out.empty()) {
                out += '/';
            }
            out += part;
        }
        at = slash + 1;
    }
    return true;
}

}  // namespace

std::string Resources::AssetFile::ReadText() const {
    std::string text;
    std::string error;
    if (!ReadFile(file.string(), MaxFileBytes, text, error)) {
        throw DataError(file.string() + ": " + error);
    }
    return text;
}

Resources::Resources(std::filesystem::path root) : _root(std::move(root)) {
    // The order is a preference: with both Lift.txt and Lift.json present, Lift.txt is tried
    // first.
    AddLoader<TextAsset>({".txt", ".json", ".bytes"}, [](const AssetFile& file) {
        return std::make_shared<const TextAsset>(file.ReadText());
    });
}

const Resources::LoaderEntry* Resources::FindLoader(std::type_index type) const {
    auto it = _loaders.find(type);
    if (it == _loaders.end()) {
        Log::Error(std::string("Resources: no loader for assets of type ") + type.name());
        return nullptr;
    }
    return &it->second;
}

std::shared_ptr<const void> Resources::LoadUntyped(std::type_index type, std::string_view path) {
    std::string normalized;
    if (!Normalize(path, normalized) || normalized.empty()) {
        Log::Warning("Resources: refused the path \"" + std::string(path) + "\"");
        return nullptr;
    }
    // The type is part of the key, so one path can be cached under several asset types, and the
    // cast back in Load matches the loader that ran.
    Key key{type, normalized};
    if (auto it = _cache.find(key); it != _cache.end()) {
        return it->second;
    }
    const LoaderEntry* loader = FindLoader(type);
    if (loader == nullptr) {
        return nullptr;
    }
    for (const std::string& extension : loader->extensions) {
        AssetFile file{_root / (normalized + extension), normalized};
        std::error_code error;
        if (!std::filesystem::is_regular_file(file.file, error)) {
            continue;
        }
        // An asset enters _cache only after its loader returns. If A loads B and B asks for A, A
        // misses the cache, is found here and throws.
        if (_loading.contains(key)) {
            throw DataError(file.file.string() + ": refers back to itself through other assets");
        }
        _loading.insert(key);
        std::shared_ptr<const void> asset;
        try {
            asset = loader->load(file);
        } catch (...) {
            // A key left behind would make the next attempt at this asset look like a circle.
            _loading.erase(key);
            throw;
        }
        _loading.erase(key);
        // A null asset moves on to the next extension and is not cached, so a later call asks the
        // loader again.
        if (asset) {
            _paths[asset.get()] = normalized;
            _cache.emplace(std::move(key), asset);
            return asset;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<const void>> Resources::LoadAllUntyped(std::type_index type,
                                                                   std::string_view folder) {
    std::vector<std::shared_ptr<const void>> assets;
    std::string normalized;
    const LoaderEntry* loader = FindLoader(type);
    if (!Normalize(folder, normalized) || loader == nullptr) {
        return assets;
    }
    const std::filesystem::path start = _root / normalized;
    std::error_code error;
    if (!std::filesystem::is_directory(start, error)) {
        return assets;
    }
    std::vector<std::string> paths;
    // The error_code forms end the walk on failure instead of throwing, and the paths found until
    // then are still loaded.
    for (auto it = std::filesystem::recursive_directory_iterator(start, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error)) {
            continue;
        }
        const std::filesystem::path& file = it->path();
        const std::string extension = file.extension().string();
        if (std::find(loader->extensions.begin(), loader->extensions.end(), extension) ==
            loader->extensions.end()) {
            continue;
        }
        std::filesystem::path relative = file.lexically_relative(_root);
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    if (error) {
        Log::Warning("Resources: could not list " + start.string() + ": " + error.message());
    }
    std::sort(paths.begin(), paths.end());
    // Lift.txt and Lift.json both reduce to the path Lift; sorting has put such duplicates side by
    // side. A DataError thrown while loading any of the paths ends the whole call.
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    for (const std::string& path : paths) {
        if (auto asset = LoadUntyped(type, path)) {
            assets.push_back(std::move(asset));
        }
    }
    return assets;
}

std::string Resources::PathOf(const void* asset) const {
    auto it = _paths.find(asset);
    return it == _paths.end() ? std::string() : it->second;
}

void Resources::UnloadUnusedAssets() {
    // Assets may hold others (a definition its master): repeat until nothing more goes.
    bool released = true;
    while (released) {
        released = false;
        for (auto it = _cache.begin(); it != _cache.end();) {
            // A count of 1 means only the cache holds the asset. A master visited before its
            // definition still counts 2; erasing the definition lowers it to 1 for the next pass.
            if (it->second.use_count() == 1) {
                // Erased while the address can still be read; a later asset could be allocated at
                // the same address.
                _paths.erase(it->second.get());
                it = _cache.erase(it);
                released = true;
            } else {
                ++it;
            }
        }
    }
}

}  // namespace engine::core
