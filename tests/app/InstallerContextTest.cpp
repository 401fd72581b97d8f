/*
 * Boots installer contexts under a bare runtime and checks what happens in what order, as text
 * entries in one shared journal. Installers and boot commands write to it through a global
 * pointer, signal listeners through the fixture. Installation happens while the context is being
 * created, so its entries are there as soon as Build returns; the signals and commands follow only
 * on Launch. A test therefore sets up its installers first, then builds, then launches. The last
 * tests use the lazy inject engine and the dispatch and inject commands with a plain binder and no
 * context.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/BootSignals.h"
#include "app/InstallerContext.h"
#include "app/InstallerContextView.h"
#include "app/LazyInjectEngine.h"
#include "app/LogBootSequenceCommand.h"
#include "engine/core/Runtime.h"
#include "ioc/CommandBinder.h"
#include "ioc/DispatchCommand.h"
#include "ioc/InjectCommand.h"
#include "ioc/Installer.h"

namespace app {
namespace {

using engine::core::LogCapture;
using engine::core::LogLevel;

// Commands are handed over as types, so no fixture can be passed to them; they reach the journal
// through this pointer. It is set only while an InstallerContextTest exists, and the classes below
// use it without a null check.
std::vector<std::string>* journal = nullptr;

// A boot command that notes its name in the journal.
template <int N>
class Step : public ioc::Command {
public:
    // Each N makes a separate type, so one sequence can list several steps that differ both in
    // journal text and in type name.
    void Execute() override { journal->push_back("step" + std::to_string(N)); }
};

// A boot command that holds the sequence until Resume is called.
class Hold : public ioc::Command {
public:
    // The test never gets the command object itself, so Execute leaves its address here for
    // Resume.
    static Hold* waiting;
    void Execute() override {
        journal->push_back("hold");
        Retain();
        waiting = this;
    }
    // Needs a Hold that has already executed, as the pointer is not checked. It is cleared before
    // Release because Release runs the rest of the sequence before it returns, and a later Hold
    // could then set it again.
    static void Resume() {
        Hold* held = waiting;
        waiting = nullptr;
        held->Release();
    }
};
Hold* Hold::waiting = nullptr;

class TestInstaller : public ioc::Installer {
public:
    // Stays empty for an installer that the context adds by type, which is why the journal then
    // shows "install " with nothing after it.
    std::string label;
    // Has to be filled before Build: the manifest already counts these commands when Build
    // returns.
    std::vector<ioc::CommandEntry> commands;
    const std::vector<ioc::CommandEntry>& BootSequenceCommands() const override { return commands; }

protected:
    void MapInjections() override { journal->push_back("install " + label); }
    void MapMediators() override {}
    void MapCommands() override {}
};

class TestContext : public InstallerContext {
public:
    // Both members are initialised after the InstallerContext base, so the overrides that read
    // them can work only once construction is complete.
    TestContext(std::unique_ptr<ioc::IContextRoot> root,
                std::function<void(TestContext&)> onMapInstallers,
                std::optional<ioc::CommandEntry> post)
        : InstallerContext(std::move(root)),
          onMapInstallers(std::move(onMapInstallers)),
          post(std::move(post)) {}

    std::function<void(TestContext&)> onMapInstallers;
    std::optional<ioc::CommandEntry> post;

    // An empty optional means no post command. When present it counts in the manifest like an
    // installer's command.
    std::optional<ioc::CommandEntry> PostInstallCommand() const override { return post; }

protected:
    // Build passes an empty function by default, and calling an empty std::function throws, hence
    // the check.
    void mapInstallers() override {
        if (onMapInstallers)
            onMapInstallers(*this);
    }
};

class InstallerContextTest : public ::testing::Test {
protected:
    // The members are constructed before this body runs, so the address is that of a live vector.
    // The destructor body clears the pointer before any member is destroyed.
    InstallerContextTest() { journal = &entries; }
    ~InstallerContextTest() override { journal = nullptr; }

    // Call order is list order, which decides the install order unless a priority overrides it.
    // The returned reference lets a test set commands or priority before Build.
    TestInstaller& Listed(const std::string& label) {
        auto& object = runtime.GetActiveScene().CreateGameObject(label, &root.GetTransform());
        auto& installer = object.AddComponent<TestInstaller>();
        installer.label = label;
        view.Installers.emplace_back(&installer);
        return installer;
    }

    // Manual launch leaves a gap between creation and boot in which the listeners are attached, so
    // they miss no signal of the launch. They capture the fixture, so the context must not outlive
    // the test.
    std::unique_ptr<TestContext> Build(std::function<void(TestContext&)> onMapInstallers = nullptr,
                                       std::optional<ioc::CommandEntry> post = std::nullopt) {
        auto context = ioc::Context::Create<TestContext>(
            ioc::ContextStartup::ManualLaunch, std::make_unique<ioc::SceneContextRoot>(root),
            std::move(onMapInstallers), std::move(post));
        auto& binder = context->GetInjectionBinder();
        binder.GetInstance<PreInstallersSignal>()->AddListener(
            [this](int count) { entries.push_back("pre " + std::to_string(count)); });
        binder.GetInstance<NextInstallerCommandSignal>()->AddListener(
            [this](int cursor) { entries.push_back("next " + std::to_string(cursor)); });
        binder.GetInstance<PostInstallersSignal>()->AddListener(
            [this] { entries.push_back("post"); });
        return context;
    }

    // Log lines with their millisecond figures replaced by N.
    static std::vector<std::string> Lines(const LogCapture& log) {
        std::vector<std::string> lines;
        for (const std::string& line : log.Texts(LogLevel::Info)) {
            // Only the figure at the end of the line is replaced: " - 12ms" becomes " - Nms",
            // while digits elsewhere, as in a type name, stay.
            lines.push_back(std::regex_replace(line, std::regex(" - [0-9]+ms$"), " - Nms"));
        }
        return lines;
    }

    // Declaration order matters: root and view are initialised from runtime, and entries, being
    // first, is destroyed last.
    std::vector<std::string> entries;
    engine::core::Runtime runtime;
    engine::core::GameObject& root = runtime.CreateGameObject("AppRoot");
    InstallerContextView& view = root.AddComponent<InstallerContextView>();
};

TEST_F(InstallerContextTest, EmptyBootLogsOnceAndAnnouncesTheEnd) {
    LogCapture log;
    auto context = Build();
    context->Launch();
    // The cursor runs from 0 to the number of commands inclusive, so even an empty boot has one
    // logging step.
    EXPECT_EQ(entries, (std::vector<std::string>{"pre 0", "next 0", "post"}));
    EXPECT_EQ(Lines(log), (std::vector<std::string>{"[CONTEXT] PreExecuted time  - Nms",
                                                    "[CONTEXT] Launch time  - Nms"}));
}

TEST_F(InstallerContextTest, ListedInstallersInstallByPositionUnlessTheyOverride) {
    Listed("A");
    Listed("B");
    TestInstaller& c = Listed("C");
    {
        auto context = Build();
        EXPECT_EQ(entries, (std::vector<std::string>{"install A", "install B", "install C"}));
    }
    entries.clear();
    // C's own priority now counts instead of its position; 10 puts it ahead of A and B, which keep
    // their order.
    c.SetOverridePriority(true);
    c.SetPriority(10);
    auto context = Build();
    EXPECT_EQ(entries, (std::vector<std::string>{"install C", "install A", "install B"}));
}

TEST_F(InstallerContextTest, CodeInstallerAt10000GoesFirstUnlessOverriddenHigher) {
    TestInstaller& listed = Listed("Listed");
    // 10000 outranks the priority a listed installer gets from its position; the 20000 set further
    // down outranks 10000.
    auto addCode = [](TestContext& context) { context.Add<TestInstaller>(10000); };
    {
        LogCapture log;
        auto context = Build(addCode);
        EXPECT_EQ(entries, (std::vector<std::string>{"install ", "install Listed"}));
        // The code installer has an object of its own under the root, named by its type.
        EXPECT_EQ(root.GetTransform().ChildCount(), 2u);
        // The binding lines are written while the context is created, so the capture has to be
        // opened before Build.
        EXPECT_TRUE(log.Contains("[CONTEXT::Binding] Listed ("));
    }
    entries.clear();
    listed.SetOverridePriority(true);
    listed.SetPriority(20000);
    auto context = Build(addCode);
    EXPECT_EQ(entries.front(), "install Listed");
}

TEST_F(InstallerContextTest, NullInstallerIsReportedAndSkipped) {
    Listed("A");
    view.Installers.emplace_back(nullptr);
    LogCapture log;
    auto context = Build();
    EXPECT_TRUE(log.Has(LogLevel::Error, "Installer is null"));
    EXPECT_EQ(entries, (std::vector<std::string>{"install A"}));
    EXPECT_EQ(context->Manifest().Packages().size(), 2u);  // the first record, then A's
}

TEST_F(InstallerContextTest, BootRunsEveryCommandBetweenLoggingStepsThenThePostCommand) {
    Listed("A").commands = {ioc::CommandEntry::Of<Step<1>>(), ioc::CommandEntry::Of<Step<2>>()};
    Listed("B");  // no boot commands: still installed and recorded
    auto context = Build(nullptr, ioc::CommandEntry::Of<Step<3>>());
    // Two commands from A, none from B and the post command make 3.
    EXPECT_EQ(context->Manifest().Count(), 3);
    entries.clear();
    LogCapture log;
    context->Launch();
    // The logging step with cursor k comes just before command k, and the one with cursor 3
    // follows the last command, ahead of the closing signal.
    EXPECT_EQ(entries, (std::vector<std::string>{"pre 3", "next 0", "step1", "next 1", "step2",
                                                 "next 2", "step3", "next 3", "post"}));
    const std::string step1 = ioc::TypeName<Step<1>>();
    const std::string step2 = ioc::TypeName<Step<2>>();
    const std::string step3 = ioc::TypeName<Step<3>>();
    // Three commands give an Execute and a Release line each; with the opening and closing time
    // lines that makes eight.
    EXPECT_EQ(Lines(log), (std::vector<std::string>{
                              "[CONTEXT] PreExecuted time  - Nms",
                              "[CONTEXT::Execute] " + step1,
                              "[CONTEXT::Release] " + step1 + " - Nms",
                              "[CONTEXT::Execute] " + step2,
                              "[CONTEXT::Release] " + step2 + " - Nms",
                              "[CONTEXT::Execute] " + step3,
                              "[CONTEXT::Release] " + step3 + " - Nms",
                              "[CONTEXT] Launch time  - Nms",
                          }));
}

TEST_F(InstallerContextTest, AHeldCommandDelaysTheNextLoggingStep) {
    Listed("A").commands = {ioc::CommandEntry::Of<Hold>(), ioc::CommandEntry::Of<Step<1>>()};
    auto context = Build();
    entries.clear();
    context->Launch();
    // Launch returns while the command is held: no "next 1" yet, and no closing signal.
    EXPECT_EQ(entries, (std::vector<std::string>{"pre 2", "next 0", "hold"}));
    Hold::Resume();
    EXPECT_EQ(entries, (std::vector<std::string>{"pre 2", "next 0", "hold", "next 1", "step1",
                                                 "next 2", "post"}));
}

TEST(LogBootSequenceCommandTest, TimeFragmentTruncatesToWholeMilliseconds) {
    // The first argument is in seconds and gives the figure: 0.0159 s is 15.9 ms, cut to 15, and
    // 0.4 ms becomes 0. The second does not alter the number in these cases.
    EXPECT_EQ(LogBootSequenceCommand::TimeFragment(0.0159, 0.015), " - 15ms");
    EXPECT_EQ(LogBootSequenceCommand::TimeFragment(2.0, 3.0), " - 2000ms");
    EXPECT_EQ(LogBootSequenceCommand::TimeFragment(0.0004, 3.0), " - 0ms");
}

class Counter {
public:
    // Carries over from one test to the next, so each test sets it to 0 before counting.
    static int made;
    Counter() { ++made; }
};
int Counter::made = 0;

class Other {};

TEST(LazyInjectEngineTest, ResolvesOnceAndWarnsWithoutABinder) {
    engine::core::Runtime runtime;
    auto& object = runtime.CreateGameObject("AppRoot");
    object.AddComponent<LazyInjectEngine>();
    {
        LogCapture log;
        // Has to come before a binder is set: without one, the lookup gives null and a warning.
        EXPECT_EQ(LazyInjectEngine::Get<Counter>(), nullptr);
        EXPECT_TRUE(log.Has(LogLevel::Warning, "Injection Binder is null"));
    }
    ioc::InjectionBinder binder;
    binder.Bind<Counter>().ToSingleton();
    binder.Bind<Other>().ToSingleton();
    LazyInjectEngine::SetInjectionBinder(&binder);
    LazyInjectEngine::SetInjectionBinder(nullptr);  // ignored
    Counter::made = 0;
    auto first = LazyInjectEngine::Get<Counter>();
    auto again = LazyInjectEngine::Get<Counter>();
    EXPECT_EQ(first, again);
    EXPECT_NE(LazyInjectEngine::Get<Other>(), nullptr);  // not cached yet: resolved
    // Two lookups of Counter constructed it once.
    EXPECT_EQ(Counter::made, 1);
    LogCapture log;
    EXPECT_EQ(LazyInjectEngine::Get<int>(), nullptr);
    EXPECT_TRUE(log.Contains("is not presented in injects"));
}

TEST(BootCommandsTest, DispatchAndInjectCommandsDoTheirOneThing) {
    ioc::InjectionBinder binder;
    binder.Bind<PostInstallersSignal>().ToSingleton();
    binder.Bind<Counter>().ToSingleton();
    int fired = 0;
    binder.GetInstance<PostInstallersSignal>()->AddListener([&] { ++fired; });
    Counter::made = 0;

    ioc::DispatchCommand<PostInstallersSignal> dispatch;
    // Injection supplies the signal that Execute dispatches, so it must come first.
    binder.InjectInto(dispatch);
    dispatch.Execute();
    EXPECT_EQ(fired, 1);

    ioc::DispatchCommand<StartContextSignal> unbound;  // nothing bound: nothing happens
    binder.InjectInto(unbound);
    unbound.Execute();

    ioc::InjectCommand<Counter> inject;
    binder.InjectInto(inject);
    // Injecting the command is enough to create the Counter; Execute is not called.
    EXPECT_EQ(Counter::made, 1);
}

}  // namespace
}  // namespace app
