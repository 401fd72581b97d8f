/*
 * Drives a running game frame by frame and decides when behaviours start, update and die. Frame
 * calls the passes in a fixed order; Enlist and Delist maintain the start queue and the two update
 * lists those passes walk. A behaviour stores its slot in each list, so leaving one writes a null
 * there, and Compact closes the gaps after a pass. Destroy only queues a request, which
 * FlushDestroyed carries out late in the frame, while ReplaceActiveScene and Shutdown end objects
 * at once.
 */
#include "engine/core/Runtime.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recycler.h"
#include "engine/core/Scene.h"

namespace engine::core {

// _time is declared before _routines, so it is already constructed when the scheduler receives it;
// keep that member order.
Runtime::Runtime()
    : _routines(_time),
      _persistentScene(std::make_unique<Scene>(*this, "DontDestroyOnLoad", "", -1)),
      _activeScene(std::make_unique<Scene>(*this, "Untitled", "", -1)) {}

Runtime::~Runtime() {
    Shutdown();
}

GameObject& Runtime::CreateGameObject(std::string name) {
    return _activeScene->CreateGameObject(std::move(name));
}

// The flag makes a second request for the same object a no-op. The queue holds a Ref, so an object
// freed before the flush reads null there instead of dangling.
void Runtime::Destroy(GameObject& object) {
    if (object._destroyPending) {
        return;
    }
    object._destroyPending = true;
    _destroyObjects.emplace_back(&object);
}

void Runtime::Destroy(Component& component) {
    if (component._destroyPending) {
        return;
    }
    if (&component == &component.GetGameObject().GetTransform()) {
        Log::Warning("A transform cannot be destroyed on its own; destroy its game object");
        return;
    }
    component._destroyPending = true;
    _destroyComponents.emplace_back(&component);
}

// Works on the root of the hierarchy, so a call on a child keeps its whole tree. The early return
// keeps a root from being listed twice in the persistent scene.
void Runtime::DontDestroyOnLoad(GameObject& object) {
    Transform& root = object.GetTransform().Root();
    GameObject& rootObject = root.GetGameObject();
    if (&rootObject.GetScene() == _persistentScene.get()) {
        return;
    }
    root.DetachFromParent();
    _persistentScene->_roots.push_back(&root);
    rootObject.MoveToScene(*_persistentScene);
}

Scene& Runtime::ReplaceActiveScene(std::string name, std::string path, int buildIndex) {
    // Objects of the old scene go at once, roots last to first so that later objects (which
    // may depend on earlier ones) go before them.
    Scene& old = *_activeScene;
    for (size_t i = old._roots.size(); i-- > 0;) {
        DestroyNow(old._roots[i]->GetGameObject());
    }
    old.EraseDeleted();
    // The hooks run by the loop above still see the old scene as the active one; it is released
    // only once its successor has been built.
    _activeScene = std::make_unique<Scene>(*this, std::move(name), std::move(path), buildIndex);
    return *_activeScene;
}

void Runtime::AtNextFrameStart(std::function<void()> action) {
    _frameStartActions.AddOnce(std::move(action));
}

ProfilePhase RuntimeSystem::ProfiledAs(FramePhase phase) const {
    switch (phase) {
        case FramePhase::Input: return ProfilePhase::Input;
        case FramePhase::Simulation: return ProfilePhase::Simulation;
        case FramePhase::Tweens: return ProfilePhase::Animation;
        case FramePhase::Presentation: return ProfilePhase::RenderRecording;
    }
    return ProfilePhase::Simulation;
}

void Runtime::Frame() {
    const bool ownProfilerFrame = !_profiler.InFrame();
    if (ownProfilerFrame) {
        _profiler.BeginFrame();
    }
    _profiler.Enter(ProfilePhase::Input);
    _time.BeginFrame();
    RunSystems(FramePhase::Input);
    _profiler.Enter(ProfilePhase::Simulation);
    // Comes before RunStarts, so behaviours enabled by a scene loaded here start and update in
    // this same frame.
    _frameStartActions.Invoke();
    RunStarts();
    RunUpdates();
    _routines.Resume();
    RunSystems(FramePhase::Simulation);
    RunSystems(FramePhase::Tweens);
    RunLateUpdates();
    // Comes before Presentation, so what was destroyed this frame is gone when the presentation
    // systems step.
    FlushDestroyed();
    RunSystems(FramePhase::Presentation);
    if (ownProfilerFrame) {
        _profiler.EndFrame();
    }
}

void Runtime::RunSystems(FramePhase phase) {
    for (size_t i = 0; i < _systems.size(); ++i) {
        RuntimeSystem& system = *_systems[i].system;
        const ProfileScope scope(_profiler, system.ProfiledAs(phase));
        system.Step(phase);
    }
}

// A behaviour that has not started waits in the start queue alone, so no Update reaches it before
// Start; RunStarts lists it afterwards.
void Runtime::Enlist(Behaviour& behaviour) {
    if (!behaviour._started) {
        behaviour._startSlot = static_cast<int32_t>(_startQueue.size());
        _startQueue.push_back(&behaviour);
        return;
    }
    ListForUpdates(behaviour);
}

void Runtime::ListForUpdates(Behaviour& behaviour) {
    if (behaviour._wantsUpdate) {
        behaviour._updateSlot = static_cast<int32_t>(_updateList.size());
        _updateList.push_back(&behaviour);
    }
    if (behaviour._wantsLateUpdate) {
        behaviour._lateUpdateSlot = static_cast<int32_t>(_lateUpdateList.size());
        _lateUpdateList.push_back(&behaviour);
    }
}

// Nulls entries instead of erasing them: a pass may be walking the list by index, and erasing
// would shift the slots other behaviours have stored. The start queue needs no holes flag, since
// RunStarts clears it whole.
void Runtime::Delist(Behaviour& behaviour) {
    if (behaviour._startSlot >= 0) {
        _startQueue[behaviour._startSlot] = nullptr;
        behaviour._startSlot = -1;
    }
    if (behaviour._updateSlot >= 0) {
        _updateList[behaviour._updateSlot] = nullptr;
        behaviour._updateSlot = -1;
        _updateHoles = true;
    }
    if (behaviour._lateUpdateSlot >= 0) {
        _lateUpdateList[behaviour._lateUpdateSlot] = nullptr;
        behaviour._lateUpdateSlot = -1;
        _lateUpdateHoles = true;
    }
}

// Moves the survivors down in order and rewrites their slots: [A, null, C] becomes [A, C], with
// C's slot going from 2 to 1. Writing never gets ahead of reading, so no unread entry is lost.
void Runtime::Compact(std::vector<Behaviour*>& list, int32_t Behaviour::*slot) {
    size_t kept = 0;
    for (Behaviour* behaviour : list) {
        if (behaviour != nullptr) {
            behaviour->*slot = static_cast<int32_t>(kept);
            list[kept++] = behaviour;
        }
    }
    list.resize(kept);
}

void Runtime::RunStarts() {
    // Starts may enable further behaviours; they start in this same pass.
    for (size_t i = 0; i < _startQueue.size(); ++i) {
        Behaviour* behaviour = _startQueue[i];
        if (behaviour == nullptr) {
            continue;
        }
        // The entry is emptied and _started set before Start runs, so a behaviour re-enabled
        // inside its own Start goes through Enlist to the update lists, not back into this queue.
        _startQueue[i] = nullptr;
        behaviour->_startSlot = -1;
        behaviour->_started = true;
        behaviour->Start();
        // Skips a behaviour that Start disabled, and one already listed because it was re-enabled
        // during Start; listing it again would update it twice a frame.
        if (behaviour->_live && behaviour->_updateSlot < 0 && behaviour->_lateUpdateSlot < 0) {
            ListForUpdates(*behaviour);
        }
    }
    _startQueue.clear();
}

void Runtime::RunUpdates() {
    // Behaviours listed during the pass update from the next frame on.
    const size_t count = _updateList.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = _updateList[i];
        if (behaviour == nullptr) {
            continue;
        }
        behaviour->Update();
        // Tested after the call, since Update may change both fields. The stored slot is used
        // rather than i: a behaviour disabled and re-enabled inside Update has lost entry i and
        // holds a new one at the end.
        if (!behaviour->_wantsUpdate && behaviour->_updateSlot >= 0) {
            _updateList[behaviour->_updateSlot] = nullptr;
            behaviour->_updateSlot = -1;
            _updateHoles = true;
        }
    }
    if (_updateHoles) {
        Compact(_updateList, &Behaviour::_updateSlot);
        _updateHoles = false;
    }
}

void Runtime::RunLateUpdates() {
    const size_t count = _lateUpdateList.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = _lateUpdateList[i];
        if (behaviour == nullptr) {
            continue;
        }
        behaviour->LateUpdate();
        if (!behaviour->_wantsLateUpdate && behaviour->_lateUpdateSlot >= 0) {
            _lateUpdateList[behaviour->_lateUpdateSlot] = nullptr;
            behaviour->_lateUpdateSlot = -1;
            _lateUpdateHoles = true;
        }
    }
    if (_lateUpdateHoles) {
        Compact(_lateUpdateList, &Behaviour::_lateUpdateSlot);
        _lateUpdateHoles = false;
    }
}

void Runtime::FlushDestroyed() {
    // OnDestroy may destroy more; keep going until nothing is left.
    bool erased = false;
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        // Swapping gives the hooks an empty list to append to while this one is walked. An object
        // destroyed from a component's OnDestroy is picked up by the object half of this round; a
        // component destroyed from an object's hook waits for the next round.
        _destroyComponentsScratch.swap(_destroyComponents);
        for (const Ref<Component>& component : _destroyComponentsScratch) {
            if (Component* alive = component.Get()) {
                DestroyNow(*alive);
            }
        }
        _destroyComponentsScratch.clear();
        _destroyObjectsScratch.swap(_destroyObjects);
        for (const Ref<GameObject>& object : _destroyObjectsScratch) {
            GameObject* alive = object.Get();
            // A child queued along with its parent may already be marked deleted by the parent's
            // DestroyNow, while its memory stays until EraseDeleted below.
            if (alive == nullptr || alive->_deleted) {
                continue;
            }
            if (alive->_recycler != nullptr) {
                RecycleNow(*alive);
            } else {
                DestroyNow(*alive);
                erased = true;
            }
        }
        _destroyObjectsScratch.clear();
    }
    if (erased) {
        _activeScene->EraseDeleted();
        _persistentScene->EraseDeleted();
    }
}

// Uses the vector as its own queue, so the result is breadth first: A with children B and C, and D
// under B, gives A, B, C, D.
std::vector<GameObject*> Runtime::TakeSubtree(GameObject& object) {
    _subtreeScratch.clear();
    _subtreeScratch.push_back(&object);
    for (size_t i = 0; i < _subtreeScratch.size(); ++i) {
        for (Transform* child : _subtreeScratch[i]->GetTransform().Children()) {
            _subtreeScratch.push_back(&child->GetGameObject());
        }
    }
    // Hooks may destroy other objects meanwhile; the caller works on its own list.
    std::vector<GameObject*> subtree;
    subtree.swap(_subtreeScratch);
    return subtree;
}

void Runtime::KeepSubtreeStorage(std::vector<GameObject*>& subtree) {
    subtree.clear();
    if (_subtreeScratch.capacity() < subtree.capacity()) {
        _subtreeScratch.swap(subtree);
    }
}

// Two passes, so every live behaviour in the subtree is disabled before the first OnDestroy runs.
// Setting _destroyPending up front turns a hook's Destroy call on a member object into a no-op.
void Runtime::EndLives(const std::vector<GameObject*>& subtree) {
    for (GameObject* member : subtree) {
        member->_destroyPending = true;
        for (const auto& component : member->_components) {
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()); behaviour) {
                behaviour->_destroyed = true;
                if (behaviour->_live) {
                    behaviour->Disable();
                }
            }
        }
    }
    for (GameObject* member : subtree) {
        for (const auto& component : member->_components) {
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get());
                behaviour && behaviour->_awoken) {
                behaviour->_awoken = false;
                behaviour->OnDestroy();
            }
        }
    }
}

void Runtime::DestroyNow(GameObject& object) {
    std::vector<GameObject*> subtree = TakeSubtree(object);
    EndLives(subtree);
    // Detaching waits until the hooks have run, so they still find the object in its hierarchy.
    // Members are only marked below; the caller must follow with EraseDeleted to free them.
    object.GetTransform().DetachFromParent();
    for (GameObject* member : subtree) {
        member->_deleted = true;
    }
    KeepSubtreeStorage(subtree);
}

void Runtime::RecycleNow(GameObject& object) {
    std::vector<GameObject*> subtree = TakeSubtree(object);
    EndLives(subtree);
    // The next life starts as a fresh copy's: Awake, OnEnable and Start run again, and nothing
    // taken in this life reaches it.
    for (GameObject* member : subtree) {
        member->_destroyPending = false;
        member->Renew();
        member->GetTransform().Renew();
        for (const auto& component : member->_components) {
            component->OnRecycle();
            component->_destroyPending = false;
            component->Renew();
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()); behaviour) {
                behaviour->_destroyed = false;
                // With _started false, the next Enlist queues the behaviour for Start again;
                // EndLives has already cleared _awoken.
                behaviour->_started = false;
            }
        }
    }
    KeepSubtreeStorage(subtree);
    // Handed back only after the whole subtree is reset. Nothing was marked deleted, so
    // EraseDeleted leaves these objects alone.
    object._recycler->Recycle(object);
}

void Runtime::DestroyNow(Component& component) {
    GameObject& object = component.GetGameObject();
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        behaviour->_destroyed = true;
        if (behaviour->_live) {
            behaviour->Disable();
        }
        if (behaviour->_awoken) {
            behaviour->_awoken = false;
            behaviour->OnDestroy();
        }
    }
    object.RemoveComponent(component);
}

size_t Runtime::LiveBehaviourCount() const {
    return static_cast<size_t>(
        std::count_if(_updateList.begin(), _updateList.end(), [](Behaviour* b) { return b; }));
}

void Runtime::Shutdown() {
    if (_shutDown) {
        return;
    }
    _shutDown = true;
    // The active scene's objects go first and the persistent ones after them, so hooks of the
    // former can still reach the latter.
    ReplaceActiveScene("Untitled", "", -1);
    Scene& persistent = *_persistentScene;
    for (size_t i = persistent._roots.size(); i-- > 0;) {
        DestroyNow(persistent._roots[i]->GetGameObject());
    }
    persistent.EraseDeleted();
    _activeScene->EraseDeleted();
    _destroyObjects.clear();
    _destroyComponents.clear();
}

}  // namespace engine::core
