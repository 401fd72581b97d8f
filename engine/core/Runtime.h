#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FrameProfiler.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine::core {

class Behaviour;
class Component;
class GameObject;
class Scene;

// The stages of a frame at which engine systems (input, physics, navigation, animation,
// tweens, rendering) do their work. See Runtime::Frame for the whole order.
enum class FramePhase {
    Input,         // read the platform and scripted input into this frame's state
    Simulation,    // after updates and routines: physics triggers, agents, animators, particles
    Tweens,        // advance tweens and delayed calls
    Presentation,  // draw the frame
};

// An engine system or service owned by the runtime and found by its type. Systems that take
// part in the frame step at each phase in the order they were added.
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    virtual void Step(FramePhase) {}
    // The profile phase a step at this frame phase counts under; systems whose work is not
    // what the frame phase suggests (animators step with the simulation) say so.
    virtual ProfilePhase ProfiledAs(FramePhase phase) const;
};

// One running game: the clocks, the scenes and their objects, the lifecycle lists, the routine
// scheduler and the engine systems. Tests make as many as they like.
//
// The frame, in this order and nowhere else:
//   1. clocks advance (Time::BeginFrame);
//   2. FramePhase::Input systems;
//   3. frame-start callbacks (scene loads that were asked for on an earlier frame complete);
//   4. Start of behaviours enabled since the last frame, then Update of every live behaviour;
//   5. routines whose wait is over resume;
//   6. FramePhase::Simulation systems;
//   7. FramePhase::Tweens systems;
//   8. LateUpdate of every live behaviour;
//   9. destruction: objects and components destroyed during the frame go away (OnDisable,
//      OnDestroy, then their Refs read null);
//  10. FramePhase::Presentation systems.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    RoutineScheduler& GetRoutines() { return _routines; }
    // Where each frame's time goes; off unless someone starts profiling. A frame the caller has
    // begun on it (the player, which counts its event polling and present too) is the caller's
    // to end; otherwise each Frame is one profiler frame.
    FrameProfiler& GetProfiler() { return _profiler; }

    Scene& GetActiveScene() { return *_activeScene; }
    // Holds the objects kept across scene loads.
    Scene& GetPersistentScene() { return *_persistentScene; }

    // Creates an object at the root of the active scene, or under a parent.
    GameObject& CreateGameObject(std::string name);

    // Deferred to the end of the frame; destroying an object destroys its children. An object
    // with a recycler goes back to it instead (Recycler.h).
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Keeps a root object (and everything under it) alive across scene loads.
    void DontDestroyOnLoad(GameObject& object);

    // Unloads the active scene (every object in it is destroyed at once) and makes a new,
    // empty active scene; scene readers fill it.
    Scene& ReplaceActiveScene(std::string name, std::string path, int buildIndex);

    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& result = *system;
        _systems.push_back({std::type_index(typeid(T)), std::move(system)});
        return result;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& entry : _systems) {
            if (entry.type == std::type_index(typeid(T))) {
                return static_cast<T*>(entry.system.get());
            }
        }
        return nullptr;
    }

    // Runs once at the start of the next frame (step 3), then is forgotten.
    void AtNextFrameStart(std::function<void()> action);

    // One whole frame, in the order documented above.
    void Frame();

    // Destroys every scene and object (OnDisable and OnDestroy run) while the systems are still
    // there. Called by the destructor if not before.
    void Shutdown();
    // True from the start of Shutdown: what is destroyed then goes with the whole run.
    bool IsShuttingDown() const { return _shutDown; }

    int64_t NextInstanceId() { return _nextInstanceId++; }
    size_t LiveBehaviourCount() const;

private:
    friend class Behaviour;
    friend class GameObject;
    friend class Scene;

    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<RuntimeSystem> system;
    };

    void RunSystems(FramePhase phase);
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void FlushDestroyed();
    // Destroys an object and its hierarchy now: OnDisable, OnDestroy, then deletion is marked.
    void DestroyNow(GameObject& object);
    // Ends the life of a pooled object and its hierarchy now, as DestroyNow, and gives it back
    // to its recycler.
    void RecycleNow(GameObject& object);
    // The object and every descendant, parents first, into _subtreeScratch's storage.
    std::vector<GameObject*> TakeSubtree(GameObject& object);
    void KeepSubtreeStorage(std::vector<GameObject*>& subtree);
    // OnDisable, then OnDestroy, of every behaviour of the subtree.
    static void EndLives(const std::vector<GameObject*>& subtree);
    void DestroyNow(Component& component);

    // Lifecycle lists of live behaviours.
    void Enlist(Behaviour& behaviour);
    void Delist(Behaviour& behaviour);
    void ListForUpdates(Behaviour& behaviour);
    static void Compact(std::vector<Behaviour*>& list, int32_t Behaviour::*slot);

    Time _time;
    FrameProfiler _profiler;
    RoutineScheduler _routines;
    std::vector<SystemEntry> _systems;
    std::unique_ptr<Scene> _persistentScene;
    std::unique_ptr<Scene> _activeScene;
    std::vector<Behaviour*> _startQueue;
    std::vector<Behaviour*> _updateList;
    std::vector<Behaviour*> _lateUpdateList;
    bool _updateHoles = false;
    bool _lateUpdateHoles = false;
    std::vector<Ref<GameObject>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
    std::vector<Ref<GameObject>> _destroyObjectsScratch;
    std::vector<Ref<Component>> _destroyComponentsScratch;
    std::vector<GameObject*> _subtreeScratch;
    // Once listeners: one added while they run waits for the next frame.
    Event<> _frameStartActions;
    int64_t _nextInstanceId = 1;
    bool _shutDown = false;
};

}  // namespace engine::core
