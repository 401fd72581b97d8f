/*
 * Checks and keeps the build's scene list, and switches scenes through the loader. Every load, by
 * index, by file or deferred, ends in Load, which calls the loader and then the scene-loaded
 * listeners. LoadSceneAsync queues its load with the runtime for the next frame start and returns
 * an operation whose callbacks run after those listeners.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/DataError.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"

namespace engine::core {

void SceneLoadOperation::OnCompleted(std::function<void()> callback) {
    if (_done) {
        callback();
        return;
    }
    _completed.AddOnce(std::move(callback));
}

void SceneLoadOperation::Complete() {
    // Set before the callbacks run, so one that registers another on this operation gets it called
    // at once.
    _done = true;
    _completed.Invoke();
}

SceneManager::SceneManager(Runtime& runtime, std::filesystem::path assetsRoot, SceneLoader& loader)
    : _runtime(runtime),
      _assetsRoot(std::move(assetsRoot)),
      _loader(loader),
      _self(std::make_shared<SceneManager*>(this)) {
    const std::string file = BuildListFile();
    nlohmann::ordered_json document;
    std::string error;
    if (!ReadJsonFile(file, MaxBuildListBytes, document, error)) {
        throw DataError(file + ": " + error);
    }
    if (!document.is_object()) {
        throw DataError(file + ": expected a JSON object {\"scenes\": [...]}");
    }
    for (const auto& item : document.items()) {
        if (item.key() != "scenes") {
            Log::Warning(file + ": unknown field \"" + item.key() + "\"");
        }
    }
    auto scenes = document.find("scenes");
    // all_of is true for an empty array, so a build with no scenes is accepted; ValidIndex then
    // refuses every index.
    if (scenes == document.end() || !scenes->is_array() ||
        !std::all_of(scenes->begin(), scenes->end(), [](const auto& e) { return e.is_string(); })) {
        throw DataError(file + ": field \"scenes\": expected an array of scene file paths");
    }
    for (const auto& entry : *scenes) {
        _scenes.push_back(entry.get<std::string>());
    }
}

SceneManager::~SceneManager() = default;

int SceneManager::GetActiveSceneBuildIndex() const {
    return _runtime.GetActiveScene().GetBuildIndex();
}

bool SceneManager::ValidIndex(int index) const {
    if (index >= 0 && index < SceneCount()) {
        return true;
    }
    Log::Error("SceneManager: no scene with build index " + std::to_string(index) +
               " (the build has " + std::to_string(SceneCount()) + ")");
    return false;
}

// Does no range check: callers pass an index that ValidIndex accepted or one from a loop bounded
// by SceneCount.
std::string SceneManager::FileOf(int index) const {
    return (_assetsRoot / _scenes[static_cast<size_t>(index)]).string();
}

void SceneManager::Load(const std::string& file, int buildIndex) {
    _sceneLoaded.Invoke(_loader.LoadScene(file, buildIndex));
}

bool SceneManager::LoadScene(int index) {
    if (!ValidIndex(index)) {
        return false;
    }
    Load(FileOf(index), index);
    return true;
}

void SceneManager::LoadScene(const std::filesystem::path& file) {
    std::error_code error;
    const auto wanted = std::filesystem::weakly_canonical(file, error);
    int buildIndex = -1;
    // Comparing canonical forms lets "assets/./scenes/Game.json" match "assets/scenes/Game.json".
    // A path error ends the loop with -1, and the file is still handed to the loader. If the build
    // lists a file twice, the first index wins.
    for (int i = 0; i < SceneCount() && !error; ++i) {
        if (std::filesystem::weakly_canonical(FileOf(i), error) == wanted) {
            buildIndex = i;
            break;
        }
    }
    Load(file.string(), buildIndex);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int index) {
    if (!ValidIndex(index)) {
        return nullptr;
    }
    auto operation = std::make_shared<SceneLoadOperation>(index);
    _loader.ReadAhead(FileOf(index));
    // The lambda shares ownership of the operation, so it lives on even if the caller drops the
    // pointer. If Load throws, Complete is not reached and the operation stays not done.
    _runtime.AtNextFrameStart([self = std::weak_ptr<SceneManager*>(_self), operation, index] {
        if (auto manager = self.lock()) {
            (*manager)->Load((*manager)->FileOf(index), index);
            operation->Complete();
        }
    });
    return operation;
}

ListenerId SceneManager::AddSceneLoadedListener(SceneLoadedListener listener) {
    return _sceneLoaded.Add(std::move(listener));
}

void SceneManager::RemoveSceneLoadedListener(ListenerId id) {
    _sceneLoaded.Remove(id);
}

}  // namespace engine::core
