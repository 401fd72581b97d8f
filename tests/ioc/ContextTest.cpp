/*
 * Checks the life of a context: its bindings are mapped at creation, launch follows at once or is
 * left to the owner, and the first living context becomes the parent of later ones.
 * RecordingContext notes each hook in a shared list of calls, and its launch dispatches a signal
 * whose command writes to the same list, so one comparison shows the whole order. TestRoot lets a
 * test declare a root dead without destroying its context. The first context is state shared by
 * the whole process, so each test lets its contexts go at its end.
 */
#include "ioc/Context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ioc/Signal.h"

namespace ioc {
namespace {

// A root whose liveness the test switches.
struct TestRoot : IContextRoot {
    // Keeps a pointer and not a copy, so the test can flip the flag later. The flag must outlive
    // the root.
    explicit TestRoot(bool* alive) : alive(alive) {}
    bool IsAlive() const override { return *alive; }
    bool* alive;
};

struct IService {
    virtual ~IService() = default;
};
struct Service : IService {};
struct LocalModel {};
class StartSignal : public Signal<> {};

struct StartCommand : Command {
    std::shared_ptr<std::vector<std::string>> calls;
    void Inject(Injector& in) { in(calls); }
    void Execute() override { calls->push_back("start command"); }
};

// Binds one shared and one local contract and records the order of its hooks.
class RecordingContext : public Context {
public:
    RecordingContext(std::unique_ptr<IContextRoot> root,
                     std::shared_ptr<std::vector<std::string>> calls)
        : Context(std::move(root)), calls(std::move(calls)) {}

    void Launch() override {
        // The base launch comes first, then the note, then the signal, which gives "launch" before
        // "start command" in the list.
        Context::Launch();
        calls->push_back("launch");
        GetInjectionBinder().GetInstance<StartSignal>()->Dispatch();
    }

    std::shared_ptr<std::vector<std::string>> calls;

protected:
    // Uses the calls member, so it can only run once this class is constructed; a virtual call
    // from the base constructor would not reach this override. Creation through Context::Create
    // takes care of that order.
    void mapBindings() override {
        calls->push_back("map");
        auto& injection = GetInjectionBinder();
        // Binds the test's own list as a value, so the command writes into the list the test
        // reads.
        injection.Bind<std::vector<std::string>>().ToValue(calls);
        // Shared across contexts, while LocalModel below stays with the context that bound it. The
        // tests compare the two.
        injection.Bind<IService>().To<Service>().ToSingleton().CrossContext();
        injection.Bind<LocalModel>().ToSingleton();
        GetCommandBinder().Bind<StartSignal>().To<StartCommand>().InSequence();
    }
    void postBindings() override { calls->push_back("post"); }
};

class ContextTest : public ::testing::Test {
protected:
    std::unique_ptr<RecordingContext> Make(bool* alive, ContextStartup startup) {
        // Each context gets a list of its own, so the calls of two contexts in one test don't mix.
        return Context::Create<RecordingContext>(startup, std::make_unique<TestRoot>(alive),
                                                 std::make_shared<std::vector<std::string>>());
    }

    // Members of the fixture, so they outlive the contexts, which are local to the test bodies.
    bool appAlive = true;
    bool gameAlive = true;
};

TEST_F(ContextTest, ConstructionMapsAtOnceAndLaunchIsLeftToTheOwner) {
    auto manual = Make(&appAlive, ContextStartup::ManualLaunch);
    EXPECT_EQ(*manual->calls, (std::vector<std::string>{"map", "post"}));
    EXPECT_FALSE(manual->IsLaunched());
    manual->Launch();
    EXPECT_EQ(*manual->calls, (std::vector<std::string>{"map", "post", "launch", "start command"}));

    auto automatic = Make(&gameAlive, ContextStartup::AutoLaunch);
    EXPECT_TRUE(automatic->IsLaunched());
    EXPECT_EQ(*automatic->calls,
              (std::vector<std::string>{"map", "post", "launch", "start command"}));
}

TEST_F(ContextTest, LaterContextsAreChildrenOfTheFirstAndSeeItsSharedBindings) {
    auto app = Make(&appAlive, ContextStartup::ManualLaunch);
    auto game = Make(&gameAlive, ContextStartup::ManualLaunch);

    EXPECT_TRUE(app->IsFirstContext());
    EXPECT_EQ(Context::FirstContext(), app.get());
    EXPECT_FALSE(game->IsFirstContext());
    EXPECT_EQ(game->Parent(), app.get());
    EXPECT_EQ(app->Children(), std::vector<Context*>{game.get()});

    // The game context bound IService cross-context last; both see that one binding.
    auto& appBinder = app->GetInjectionBinder();
    auto& gameBinder = game->GetInjectionBinder();
    EXPECT_EQ(appBinder.GetInstance<IService>(), gameBinder.GetInstance<IService>());
    // The same contract bound in both contexts without sharing gives each its own instance.
    EXPECT_NE(appBinder.GetInstance<LocalModel>(), gameBinder.GetInstance<LocalModel>());

    // Each context resolves its own root by the context-view key.
    EXPECT_EQ(gameBinder.GetInstance<IContextRoot>(ContextViewKey).get(), game->Root());
    EXPECT_EQ(appBinder.GetInstance<IContextRoot>(ContextViewKey).get(), app->Root());

    // A context that goes away takes itself off its parent's list, which would otherwise hold a
    // dangling pointer.
    game.reset();
    EXPECT_TRUE(app->Children().empty());
}

TEST_F(ContextTest, FirstContextIsGivenUpWhenItOrItsRootIsGone) {
    auto app = Make(&appAlive, ContextStartup::ManualLaunch);
    auto child = Make(&gameAlive, ContextStartup::ManualLaunch);
    app.reset();
    EXPECT_EQ(Context::FirstContext(), nullptr);
    // The child outlives its parent here, so its link back must be cleared when the parent goes.
    EXPECT_EQ(child->Parent(), nullptr);

    bool nextAlive = true;
    auto next = Make(&nextAlive, ContextStartup::ManualLaunch);
    EXPECT_TRUE(next->IsFirstContext());

    // The context object still exists, but with a dead root it no longer counts as first, and the
    // next one created takes its place.
    nextAlive = false;  // its root was destroyed while the context lingers
    bool lastAlive = true;
    auto last = Make(&lastAlive, ContextStartup::ManualLaunch);
    EXPECT_TRUE(last->IsFirstContext());
    EXPECT_EQ(last->Parent(), nullptr);
    // Not being parent and child, the two share nothing: even the cross-context service is a
    // separate instance in each.
    EXPECT_NE(last->GetInjectionBinder().GetInstance<IService>(),
              next->GetInjectionBinder().GetInstance<IService>());
}

}  // namespace
}  // namespace ioc
