/*
 * Gives the agent tests a running game runtime whose frames advance by a fixed step, so a test
 * builds its objects, bakes the mesh, steps time and looks at the outcome. Building the fixture
 * starts the runtime and then wakes a context root, which binds one recording camera manager
 * shared with the test. Floors have to exist before the navigation build, and agents come after
 * it. Results are read from live objects, from the recorded camera calls and from the trace file
 * the runtime writes.
 */
#pragma once

// A runtime as the game builds it with a flat walkable floor, a context for the agents' views
// (binding the drop-plane signals and mediators, and a camera manager that records what it is
// asked), and helpers that build positions, tasks, lists and agents in code.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/runtime/RuntimeBuilder.h"
#include "engine/tween/TweenManager.h"
#include "framework/api/camera/ICameraManager.h"
#include "game/RegisterTypes.h"
#include "game/agents/AgentDragAndDrop.h"
#include "game/agents/AgentDragAndDropMediator.h"
#include "game/agents/AgentEmojiView.h"
#include "game/agents/AgentItemView.h"
#include "game/agents/AgentTask.h"
#include "game/agents/AgentTaskList.h"
#include "game/agents/AgentTaskPosition.h"
#include "game/agents/AgentView.h"
#include "game/agents/DNDPlaneMediator.h"
#include "game/agents/DNDPlaneView.h"
#include "ioc/Context.h"
#include "ioc/ContextView.h"
#include "ioc/SceneContextRoot.h"
#include "tests/support/FixedStepRun.h"
#include "tests/support/TempFolder.h"

namespace game::agents::testing {

using engine::core::GameObject;
using engine::core::Ref;
using engine::math::Vector3;

// Remembers the lock state and the last focus; the camera it hands out is the test's.
class RecordingCameraManager final : public framework::api::camera::ICameraManager {
public:
    // Set by a test that needs a camera, once its own camera object exists.
    engine::core::Ref<engine::render::Camera> camera;
    bool locked = false;
    int focusCount = 0;
    Vector3 focusedAt{0.0f};
    // Starts true so that a test expecting false after a focus sees a value Focus wrote, not the
    // initial one.
    bool focusLocked = true;

    engine::core::Ref<engine::render::Camera> Camera() const override { return camera; }
    bool IsCameraLocked() const override { return locked; }
    // The float and the callback are dropped. As the callback is not invoked, code that waits for
    // the focus to finish does not go on under this manager.
    void Focus(const Vector3& position, float, bool lockInput, std::function<void()>) override {
        ++focusCount;
        focusedAt = position;
        focusLocked = lockInput;
    }
    void UnfocusAndRestore(std::function<void()>) override {}
    void SetCameraLockState(bool isLocked) override { locked = isLocked; }
    void TrackPosition(engine::core::Ref<engine::core::GameObject>, float) override {}
    void StopTrackPosition() override {}
    void StopTrackPositionAndRestore(std::function<void()>) override {}
};

class AgentTestContext final : public ioc::Context {
public:
    // The base is constructed before _cameraManager is filled, so bindings that read it have to be
    // mapped after construction; a virtual call from the base constructor would not reach this
    // class's mapBindings.
    AgentTestContext(std::unique_ptr<ioc::IContextRoot> root,
                     std::shared_ptr<RecordingCameraManager> cameraManager)
        : Context(std::move(root)), _cameraManager(std::move(cameraManager)) {}

protected:
    void mapBindings() override {
        ioc::InjectionBinder& binder = GetInjectionBinder();
        // Bound under the interface type, yet it is the very object the fixture holds, so what
        // injected code does to the camera shows up in the test's fields.
        binder.Bind<framework::api::camera::ICameraManager>().ToValue(
            std::shared_ptr<framework::api::camera::ICameraManager>(_cameraManager));
        // One instance of each signal, so the side that dispatches and the side that listens share
        // the same object.
        binder.Bind<DNDPlaneOnSignal>().ToSingleton();
        binder.Bind<DNDPlaneOffSignal>().ToSingleton();
        ioc::MediationBinder& mediation = GetMediationBinder();
        mediation.Bind<AgentDragAndDrop>().To<AgentDragAndDropMediator>();
        mediation.Bind<DNDPlaneView>().To<DNDPlaneMediator>();
    }

private:
    std::shared_ptr<RecordingCameraManager> _cameraManager;
};

class AgentTestRoot final : public ioc::ContextView {
public:
    // Has to be set before the object first becomes active, because Awake passes it to the
    // context.
    std::shared_ptr<RecordingCameraManager> cameraManager;

protected:
    void Awake() override {
        SetContext(ioc::Context::Create<AgentTestContext>(
            ioc::ContextStartup::AutoLaunch,
            std::make_unique<ioc::SceneContextRoot>(GetGameObject()), cameraManager));
    }
};

class AgentFixture : public ::testing::Test {
public:
    // A power of two, so a float holds it exactly and adding steps up brings no rounding drift:
    // 0.25 seconds is exactly 16 frames.
    static constexpr float Step = 1.0f / 64.0f;

protected:
    // Members are initialised before this body runs, so the runtime declared at the end of the
    // class is already usable here. Doing this in the constructor also puts the context in place
    // before a derived SetUp adds its views.
    AgentFixture() {
        navigation = runtime.GetSystem<engine::nav::NavigationSystem>();
        tweens = runtime.GetSystem<engine::tween::TweenManager>();
        GameObject& root = runtime.CreateGameObject("AgentRoot");
        // Inactive while the component is added, so that Awake waits until cameraManager is
        // assigned.
        root.SetActive(false);
        root.AddComponent<AgentTestRoot>().cameraManager = cameraManager;
        root.SetActive(true);
    }
    // Shuts down while all members are still alive. They then go in reverse order of declaration,
    // so the runtime is destroyed before the temporary folder its trace and data live in.
    ~AgentFixture() override { runtime.Shutdown(); }

    double Now() const { return runtime.GetTime().GameTime(); }
    void Frame() { runtime.Frame(); }
    void Run(double seconds) { ::depot::testing::RunFor(runtime, Step, seconds); }
    // The game time at which the condition first held after a frame, or a negative number.
    double RunUntil(const std::function<bool()>& condition, double maxSeconds) {
        return ::depot::testing::RunUntil(runtime, Step, condition, maxSeconds);
    }

    // A walkable square of the given size centred on a point.
    void MakeFloor(const Vector3& centre = Vector3(0.0f), float size = 40.0f) {
        // The default size covers -20 to 20 on X and Z around the centre. A floor added later
        // needs another BuildNavigation to become walkable.
        GameObject& floor = runtime.CreateGameObject("Floor");
        floor.GetTransform().SetPosition(centre);
        floor.AddComponent<engine::nav::NavMeshSurface>().SetSize({size, size});
    }
    // A failed assertion returns from this helper alone; the calling test is marked failed but
    // carries on.
    void BuildNavigation() { ASSERT_TRUE(navigation->Build()); }

    AgentTaskPosition& MakePosition(const std::string& name, const Vector3& at, float wait = 1.0f,
                                    float yaw = 0.0f) {
        GameObject& object = runtime.CreateGameObject(name);
        // Yaw is in degrees about +Y: 90 turns +Z to +X.
        object.GetTransform().SetPositionAndRotation(
            at, glm::angleAxis(glm::radians(yaw), Vector3(0.0f, 1.0f, 0.0f)));
        auto& position = object.AddComponent<AgentTaskPosition>();
        position.waitTime = wait;
        return position;
    }

    // Positions in a row along +X from the origin, two units apart.
    std::vector<AgentTaskPosition*> MakeRow(const std::string& prefix, int count, float z = 0.0f,
                                            float wait = 1.0f) {
        std::vector<AgentTaskPosition*> row;
        for (int i = 0; i < count; ++i) {
            // Index 0 lies at x = -8, 1 at -4 and 4 at 8, so five positions are centred on x = 0.
            // On the default floor the seventh, at 16, is the last one inside the edge at 20.
            row.push_back(&MakePosition(prefix + std::to_string(i),
                                        {-8.0f + 4.0f * static_cast<float>(i), 0.0f, z}, wait));
        }
        return row;
    }

    AgentTask& MakeTask(const std::string& name, TaskType type,
                        const std::vector<AgentTaskPosition*>& positions) {
        auto& task = runtime.CreateGameObject(name).AddComponent<AgentTask>();
        task.type = type;
        for (AgentTaskPosition* position : positions) {
            task.taskPositions.emplace_back(position);
        }
        return task;
    }

    // Made inactive and woken once its fields are set, as a scene load does.
    AgentTaskList& MakeList(const std::string& name, const std::vector<AgentTask*>& tasks,
                            int agentLimit = 0, bool ownFallback = true) {
        GameObject& object = runtime.CreateGameObject(name);
        object.SetActive(false);
        auto& list = object.AddComponent<AgentTaskList>();
        for (AgentTask* task : tasks) {
            list.tasks.emplace_back(task);
        }
        list.agentLimit = agentLimit;
        if (ownFallback) {
            // The list names itself as its reserved list. Pass false to leave the field untouched
            // and let the test choose.
            list.reservedTaskList = &list;
        }
        object.SetActive(true);
        return list;
    }

    // An agent standing at a point, starting in a list; it makes its first choice in its
    // first frame. With props, the None type shows nothing and the others one object each.
    AgentView& MakeAgent(const std::string& name, const Vector3& at, AgentTaskList* list,
                         bool props = false) {
        GameObject& object = runtime.CreateGameObject(name);
        object.SetActive(false);
        object.GetTransform().SetPosition(at);
        auto& agent = object.AddComponent<engine::nav::NavMeshAgent>();
        // Quick to start: 6 / 40 = 0.15 seconds to full speed, about ten frames and 0.45 units of
        // travel.
        agent.SetSpeed(6.0f);
        agent.SetAcceleration(40.0f);
        agent.SetRadius(0.3f);
        if (props) {
            auto& items = object.AddComponent<AgentItemView>();
            for (ItemViewTypes type :
                 {ItemViewTypes::Blacksmith, ItemViewTypes::CookIdle, ItemViewTypes::HealerMix}) {
                // Named after its enum value, which is the name ShownProps reports.
                GameObject& prop = runtime.GetActiveScene().CreateGameObject(
                    std::string(engine::serial::EnumName(type)), &object.GetTransform());
                prop.SetActive(false);
                items.itemViews.push_back({type, {Ref<GameObject>(&prop)}});
            }
        }
        auto& view = object.AddComponent<AgentView>();
        // Assigned before activation, so the view already has its list when it wakes.
        view.taskList = list;
        object.SetActive(true);
        return view;
    }

    // The prop objects of an agent made with props that are shown now, by name.
    static std::vector<std::string> ShownProps(const AgentView& agent) {
        // Names come in the order the entries were added, not the order in which props were shown.
        std::vector<std::string> shown;
        for (const auto& entry : agent.ViewItem()->itemViews) {
            for (const auto& item : entry.Items) {
                if (item && item->ActiveSelf()) {
                    shown.push_back(item->GetName());
                }
            }
        }
        return shown;
    }

    // The positions an agent has headed for so far, from the trace.
    std::vector<std::string> Visits(const std::string& agent) const {
        // Reads the whole trace again on each call, so the result grows over a test and repeated
        // positions stay in; compare with an earlier size to see new moves. A line that is not
        // valid JSON throws.
        std::vector<std::string> visits;
        std::ifstream file(tracePath);
        for (std::string line; std::getline(file, line);) {
            const nlohmann::json event = nlohmann::json::parse(line);
            if (event["event"] == "agent-task" && event["agent"] == agent) {
                visits.push_back(event["position"].get<std::string>());
            }
        }
        return visits;
    }

    ::depot::testing::TempFolder _temp{"depot-agents"};
    std::string tracePath = (_temp / "trace.jsonl").string();
    std::shared_ptr<RecordingCameraManager> cameraManager =
        std::make_shared<RecordingCameraManager>();
    // Uses _temp and tracePath, so it has to stay declared below them.
    std::unique_ptr<engine::core::Runtime> _runtime =
        engine::runtime::RuntimeBuilder(
            {.assets = std::filesystem::path(DEPOT_SOURCE_DIR) / "tests/data/depot",
             .dataPath = (_temp / "data").string(),
             .fixedStep = Step,
             .seed = 11,
             .tracePath = tracePath})
            .Register(game::RegisterTypes)
            .Build();
    // Bound once to the object _runtime owns, so it must follow _runtime, which must not be
    // replaced during a test.
    engine::core::Runtime& runtime = *_runtime;
    engine::nav::NavigationSystem* navigation = nullptr;
    engine::tween::TweenManager* tweens = nullptr;
};

}  // namespace game::agents::testing
