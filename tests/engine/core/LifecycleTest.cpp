#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Recycler.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"

namespace engine::core {
namespace {

// Records every hook it gets, tagged with its name, into a shared journal.
class Recorder : public Behaviour {
public:
    explicit Recorder(std::vector<std::string>& journal, std::string tag = "r")
        : _journal(journal), _tag(std::move(tag)) {}

    std::function<void()> onAwake;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

protected:
    void Awake() override {
        Note("Awake");
        if (onAwake)
            onAwake();
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart)
            onStart();
    }
    void Update() override {
        Note("Update");
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy)
            onDestroy();
    }
    void OnRecycle() override { Note("OnRecycle"); }

private:
    void Note(const char* hook) { _journal.push_back(_tag + "." + hook); }

    std::vector<std::string>& _journal;
    std::string _tag;
};

// A behaviour with no per-frame hooks at all.
class Quiet : public Behaviour {};

using Journal = std::vector<std::string>;

TEST(LifecycleTest, HooksRunInOrderOverAnObjectsLife) {
    Journal journal;  // outlives the runtime, whose shutdown still reports hooks
    Runtime runtime;
    GameObject& object = runtime.CreateGameObject("Thing");
    Recorder& recorder = object.AddComponent<Recorder>(journal);
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));

    journal.clear();
    runtime.Frame();
    runtime.Frame();
    EXPECT_EQ(journal,
              (Journal{"r.Start", "r.Update", "r.LateUpdate", "r.Update", "r.LateUpdate"}));

    journal.clear();
    object.SetActive(false);
    runtime.Frame();
    object.SetActive(true);
    EXPECT_EQ(journal, (Journal{"r.OnDisable", "r.OnEnable"}));

    journal.clear();
    Ref<Recorder> ref(&recorder);
    runtime.Destroy(object);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    runtime.Frame();
    EXPECT_EQ(journal, (Journal{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(runtime.GetActiveScene().ObjectCount(), 0u);
}

// Takes back what it is given, as a pool does: parked under an inactive holder.
class Keeper : public Recycler {
public:
    explicit Keeper(Runtime& runtime) : holder(runtime.CreateGameObject("Holder")) {
        holder.SetActive(false);
    }
    void Recycle(GameObject& object) override {
        kept.push_back(&object);
        object.GetTransform().SetParent(&holder.GetTransform(), false);
    }

    GameObject& holder;
    std::vector<GameObject*> kept;
};

Routine CountFrames(int& frames) {
    for (;;) {
        co_await NextFrame{};
        ++frames;
    }
}

// Destroying an object that has a recycler ends its life as destruction would, at the end of
// the frame: nothing taken in that life (references, routines, tweens) reaches it afterwards,
// and the object lives again as a new one, Awake to Start, once it is put back in the scene.
TEST(LifecycleTest, ARecycledObjectEndsItsLifeAsIfDestroyedAndLivesAgainAsNew) {
    Journal journal;  // outlives the runtime, whose shutdown still reports hooks
    Runtime runtime;
    tween::TweenManager tweens(runtime.GetTime());
    Keeper keeper(runtime);
    GameObject& object = runtime.CreateGameObject("Pooled");
    GameObject& child = runtime.GetActiveScene().CreateGameObject("Child", &object.GetTransform());
    Recorder& recorder = child.AddComponent<Recorder>(journal);
    object.SetRecycler(&keeper);
    runtime.Frame();
    int frames = 0;
    recorder.StartRoutine(CountFrames(frames));
    tweens.LocalPosition(child.GetTransform(), {4, 0, 0}, 1.0f);
    const Ref<GameObject> oldObject(&object);
    const Ref<Transform> oldTransform(&child.GetTransform());
    const Ref<Recorder> oldRecorder(&recorder);

    journal.clear();
    runtime.Destroy(object);
    EXPECT_TRUE(oldRecorder);  // until the end of the frame
    runtime.Frame();
    EXPECT_EQ(journal, (Journal{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy",
                                "r.OnRecycle"}));
    EXPECT_EQ(keeper.kept, (std::vector<GameObject*>{&object}));
    EXPECT_FALSE(oldObject);
    EXPECT_FALSE(oldTransform);
    EXPECT_FALSE(oldRecorder);
    EXPECT_FALSE(object.IsDestroyPending());
    EXPECT_EQ(runtime.GetActiveScene().ObjectCount(), 3u);  // kept, not deleted

    journal.clear();
    const int framesWhenRecycled = frames;
    object.GetTransform().SetParent(nullptr, false);
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable"}));
    runtime.Frame();
    tweens.Advance(0.5f, 0.5f);
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
    EXPECT_EQ(frames, framesWhenRecycled);
    EXPECT_EQ(child.GetTransform().GetLocalPosition(), math::Vector3(0.0f));
    EXPECT_FALSE(oldRecorder);  // an old reference stays stale in the new life
    EXPECT_TRUE(Ref<Recorder>(&recorder));

    // Without its recycler the object is deleted as any other.
    journal.clear();
    object.SetRecycler(nullptr);
    runtime.Destroy(object);
    runtime.Frame();
    EXPECT_EQ(journal, (Journal{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_EQ(runtime.GetActiveScene().ObjectCount(), 1u);
}

TEST(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
    Journal journal;  // outlives the runtime, whose shutdown still reports hooks
    Runtime runtime;
    GameObject& object = runtime.CreateGameObject("Sleeper");
    object.SetActive(false);
    Recorder& recorder = object.AddComponent<Recorder>(journal);
    runtime.Frame();
    EXPECT_TRUE(journal.empty());

    recorder.SetEnabled(false);
    object.SetActive(true);
    EXPECT_EQ(journal, (Journal{"r.Awake"}));  // awake even while the behaviour is disabled

    recorder.SetEnabled(true);
    runtime.Frame();
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST(LifecycleTest, NeverAwokenBehaviourGetsNoOnDestroy) {
    Journal journal;  // outlives the runtime, whose shutdown still reports hooks
    Runtime runtime;
    GameObject& object = runtime.CreateGameObject("Never");
    object.SetActive(false);
    object.AddComponent<Recorder>(journal);
    runtime.Destroy(object);
    runtime.Frame();
    EXPECT_TRUE(journal.empty());
}

TEST(LifecycleTest, ActivationCascadesParentsFirst) {
    Journal journal;  // outlives the runtime, whose shutdown still reports hooks
    Runtime runtime;
    GameObject& parent = runtime.CreateGameObject("Parent");
    GameObject& child = runtime.GetActiveScene().CreateGameObject("Child", &parent.GetTransform());
    parent.AddComponent<Recorder>(journal, "parent");
    child.AddComponent<Recorder>(journal, "child");
    journal.clear();

    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"parent.OnDisable", "child.OnDisable", "parent.OnEnable",
                                "child.OnEnable"}));

    // A child under an inactive parent stays inactive when switched on itself.
    parent.SetActive(false);
    child.SetActive(false);
    child.SetActive(true);
    EXPECT_FALSE(child.ActiveInHierarchy());
}

TEST(LifecycleTest, DestroyingAParentDestroysItsChildren) {
    Journal journal;  // outlives the runtime, whose shutdown still reports hooks
    Runtime runtime;
    GameObject& parent = runtime.CreateGameObject("Parent");
    GameObject& child = runtime.GetActiveScene().CreateGameObject("Child", &parent.GetTransform());
    child.AddComponent<Recorder>(journal, "child");
    Ref<GameObject> childRef(&child);
    runtime.Destroy(parent);
    runtime.Frame();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(journal.back(), "child.OnDestroy");
    EXPECT_EQ(runtime.GetActiveScene().ObjectCount(), 0u);
}

TEST(LifecycleTest, DestroyInsideOnDestroyAndDuringUpdateIsSafe) {
    Journal journal;  // outlives the runtime, whose shutdown still reports hooks
    Runtime runtime;
    GameObject& first = runtime.CreateGameObject("First");
    GameObject& second = runtime.CreateGameObject("Second");
    Recorder& a = first.AddComponent<Recorder>(journal, "a");
    second.AddComponent<Recorder>(journal, "b");
    a.onDestroy = [&] { runtime.Destroy(second); };
    a.onUpdate = [&] {
        runtime.Destroy(first);
        runtime.Destroy(first);  // twice is harmless
    };
    Ref<GameObject> secondRef(&second);
    runtime.Frame();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(runtime.GetActiveScene().ObjectCount(), 0u);
}

TEST(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    Journal journal;  // outlives the runtime, whose shutdown still reports hooks
    Runtime runtime;
    GameObject& object = runtime.CreateGameObject("Host");
    Recorder& recorder = object.AddComponent<Recorder>(journal);
    Ref<Recorder> ref(&recorder);
    runtime.Destroy(recorder);
    runtime.Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(journal.back(), "r.OnDestroy");
}

TEST(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    Journal journal;  // outlives the runtime, whose shutdown still reports hooks
    Runtime runtime;
    GameObject& object = runtime.CreateGameObject("Host");
    Recorder& first = object.AddComponent<Recorder>(journal, "a");
    bool added = false;
    first.onUpdate = [&] {
        if (!added) {
            added = true;
            object.AddComponent<Recorder>(journal, "b");
        }
    };
    runtime.Frame();
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake",
                                "b.OnEnable", "a.LateUpdate"}));
    journal.clear();
    runtime.Frame();
    EXPECT_EQ(journal,
              (Journal{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

// A scene load that fails throws out of the frame; what was queued behind it still runs, once.
TEST(LifecycleTest, FrameStartActionsRunOnceOnTheNextFrameEvenWhenOneThrows) {
    Runtime runtime;
    std::vector<std::string> ran;
    runtime.AtNextFrameStart([&] {
        ran.push_back("first");
        runtime.AtNextFrameStart([&] { ran.push_back("queued"); });  // waits for a frame
    });
    runtime.AtNextFrameStart([&] {
        ran.push_back("broken");
        throw std::runtime_error("broken");
    });
    runtime.AtNextFrameStart([&] { ran.push_back("behind"); });

    EXPECT_THROW(runtime.Frame(), std::runtime_error);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "broken"}));
    runtime.Frame();
    runtime.Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "broken", "behind", "queued"}));
}

TEST(LifecycleTest, DeferredLifecycleSetsEveryFieldBeforeAnyAwake) {
    Journal journal;  // outlives the runtime, whose shutdown still reports hooks
    Runtime runtime;
    Scene& scene = runtime.GetActiveScene();
    GameObject& root = scene.CreateGameObjectDeferred("Root");
    GameObject& child = scene.CreateGameObjectDeferred("Child", &root.GetTransform());
    Recorder& a = root.AddComponent<Recorder>(journal, "root");
    child.AddComponent<Recorder>(journal, "child");
    bool sawChild = false;
    a.onAwake = [&] { sawChild = child.GetComponent<Recorder>() != nullptr; };
    EXPECT_TRUE(journal.empty());
    scene.StartLifecycle(root);
    EXPECT_TRUE(sawChild);
    EXPECT_EQ(journal, (Journal{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST(LifecycleTest, BehavioursWithoutFrameHooksLeaveTheUpdateList) {
    Runtime runtime;
    GameObject& object = runtime.CreateGameObject("Host");
    for (int i = 0; i < 5; ++i) {
        object.AddComponent<Quiet>();
    }
    runtime.Frame();
    runtime.Frame();
    EXPECT_EQ(runtime.LiveBehaviourCount(), 0u);
}

TEST(LifecycleTest, ShutdownDestroysPersistentAndActiveObjects) {
    Journal journal;
    {
        Runtime runtime;
        GameObject& kept = runtime.CreateGameObject("Kept");
        kept.AddComponent<Recorder>(journal, "kept");
        runtime.DontDestroyOnLoad(kept);
        runtime.CreateGameObject("Plain").AddComponent<Recorder>(journal, "plain");
        EXPECT_EQ(&kept.GetScene(), &runtime.GetPersistentScene());
        runtime.ReplaceActiveScene("Next", "", 1);
        EXPECT_EQ(journal.back(), "plain.OnDestroy");
        EXPECT_EQ(runtime.GetPersistentScene().Find("Kept"), &kept);
    }
    EXPECT_EQ(journal.back(), "kept.OnDestroy");
}

TEST(LifecycleTest, LookupsOnChildrenAndParentsHonourInactiveObjects) {
    Journal journal;  // outlives the runtime, whose shutdown still reports hooks
    Runtime runtime;
    Scene& scene = runtime.GetActiveScene();
    GameObject& root = scene.CreateGameObject("Root");
    GameObject& middle = scene.CreateGameObject("Middle", &root.GetTransform());
    GameObject& leaf = scene.CreateGameObject("Leaf", &middle.GetTransform());
    Recorder& leafRecorder = leaf.AddComponent<Recorder>(journal, "leaf");
    Recorder& rootRecorder = root.AddComponent<Recorder>(journal, "root");

    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &rootRecorder);
    EXPECT_EQ(middle.GetComponentInChildren<Recorder>(), &leafRecorder);
    EXPECT_EQ(leaf.GetComponentInParent<Recorder>(), &leafRecorder);
    EXPECT_EQ(middle.GetComponentInParent<Recorder>(), &rootRecorder);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>().size(), 2u);

    middle.SetActive(false);
    EXPECT_EQ(middle.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(middle.GetComponentInChildren<Recorder>(true), &leafRecorder);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(leaf.GetComponentInParent<Recorder>(true), &leafRecorder);
    EXPECT_EQ(scene.Find("Root/Middle/Leaf"), &leaf);
    EXPECT_EQ(leaf.GetTransform().GetPath(), "Root/Middle/Leaf");
    EXPECT_EQ(scene.Find("Root/Nope"), nullptr);
}

}  // namespace
}  // namespace engine::core
