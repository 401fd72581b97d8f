#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

namespace engine::core {

class Runtime;
class Scene;
class SceneLoader;

// One asynchronous scene load. It completes at the start of a later frame; then its completion
// callbacks run, after the scene-loaded listeners.
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(int buildIndex) : _buildIndex(buildIndex) {}

    int BuildIndex() const { return _buildIndex; }
    bool IsDone() const { return _done; }
    // Runs when the load has completed; at once when it already has.
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    void Complete();

    int _buildIndex;
    bool _done = false;
    Event<> _completed;
};

// The scenes of the build (the list in <assets>/build.json) and the switching between them:
// loading by build index or by file, now or on a later frame, and a notification for each
// scene loaded. Objects kept with Runtime::DontDestroyOnLoad survive every load.
class SceneManager final : public RuntimeSystem {
public:
    using SceneLoadedListener = Event<Scene&>::Listener;

    // A build list larger than this is refused before it is read.
    static constexpr size_t MaxBuildListBytes = size_t{1} << 20;

    // Reads <assets>/build.json, {"scenes": ["scenes/App.json", ...]} (paths relative to the
    // assets folder); throws DataError when it is missing or unusable.
    SceneManager(Runtime& runtime, std::filesystem::path assetsRoot, SceneLoader& loader);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // <assets>/build.json, as shown in messages.
    std::string BuildListFile() const { return (_assetsRoot / "build.json").string(); }
    int SceneCount() const { return static_cast<int>(_scenes.size()); }
    // The build list entry, such as "scenes/Game.json".
    const std::string& ScenePath(int index) const { return _scenes.at(static_cast<size_t>(index)); }
    // The build index of the active scene; -1 for one opened from a file outside the build.
    int GetActiveSceneBuildIndex() const;

    // Loads at once: the active scene's objects are destroyed before this returns, so call it
    // between frames (start-up, tests), never from a behaviour of the scene being replaced.
    // An invalid index is refused with a log line (false). A bad file throws DataError.
    bool LoadScene(int index);
    // A scene file outside or inside the build (the --scene option); its build index is that
    // of the matching build entry, else -1.
    void LoadScene(const std::filesystem::path& file);

    // Loads at the start of the next frame, so the caller's frame finishes in the old scene.
    // An invalid index is refused with a log line and gives null. A bad scene file throws
    // DataError out of that frame's Runtime::Frame.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int index);

    // Listeners get each newly loaded scene, after its objects' Awake and OnEnable and before
    // their Start. Adding or removing listeners while they are called is allowed.
    ListenerId AddSceneLoadedListener(SceneLoadedListener listener);
    void RemoveSceneLoadedListener(ListenerId id);

private:
    bool ValidIndex(int index) const;
    std::string FileOf(int index) const;
    void Load(const std::string& file, int buildIndex);

    Runtime& _runtime;
    std::filesystem::path _assetsRoot;
    SceneLoader& _loader;
    std::vector<std::string> _scenes;
    Event<Scene&> _sceneLoaded;
    // Loads waiting for the next frame hold this weakly, so they do nothing once we are gone.
    std::shared_ptr<SceneManager*> _self;
};

}  // namespace engine::core
