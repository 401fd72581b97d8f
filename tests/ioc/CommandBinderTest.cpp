/*
 * Checks how a dispatched signal runs the commands bound to it: in which order, what a retained
 * command holds up, what a failure does and when listening ends. The small commands below write a
 * line each into a Journal injected as a singleton, and the tests compare those lines with the
 * expected order. A binder needs the injection binder to be there first and to outlive it, which
 * the fixture provides by owning one while each test makes its own CommandBinder. ActiveRunCount
 * shows whether a run is still waiting for a release.
 */
#include "ioc/CommandBinder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "ioc/Signal.h"
#include "ioc/TypeName.h"

namespace ioc {
namespace {

using engine::core::LogCapture;
using engine::core::LogLevel;

class StartSignal : public Signal<> {};
class ChangeMoneySignal : public Signal<float, std::string> {};

// What the commands did, in order; shared through injection.
struct Journal {
    std::vector<std::string> lines;
};

// Base of the commands that log. Derived ones inherit Inject, so the journal is filled in before
// their Execute uses it.
struct JournalCommand : Command {
    std::shared_ptr<Journal> journal;
    void Inject(Injector& in) { in(journal); }
};

struct FirstCommand : JournalCommand {
    void Execute() override { journal->lines.push_back("first"); }
};

struct ThirdCommand : JournalCommand {
    void Execute() override { journal->lines.push_back("third"); }
};

// Holds its run until the test releases it through the journal's hook.
struct WaitingCommand : JournalCommand {
    // Lets a test reach the command that is waiting. It does not own it: the pointer is good only
    // while the binder keeps the retained run alive, so it is not used after Release.
    static inline WaitingCommand* last = nullptr;
    void Execute() override {
        journal->lines.push_back("waiting");
        // Called before Execute returns, so that the binder sees the command as unfinished when it
        // gets control back.
        Retain();
        last = this;
    }
};

struct SyncReleaseCommand : JournalCommand {
    void Execute() override {
        // Retains and releases within one Execute, so the run must carry on as if it had never
        // been held, and carry on once only.
        Retain();
        journal->lines.push_back("sync");
        Release();
    }
};

struct ThrowingCommand : JournalCommand {
    void Execute() override { throw std::runtime_error("no disk"); }
};

struct UnusableDataCommand : JournalCommand {
    void Execute() override {
        journal->lines.push_back("data");
        throw engine::core::DataError("Facilities/Zebra.json: not valid JSON");
    }
};

struct ThrowingOnInjectCommand : JournalCommand {
    // Throws while the command is being prepared, before Execute, so the line "never" must not
    // turn up in the journal.
    void PostConstruct() { throw std::runtime_error("no binding"); }
    void Execute() override { journal->lines.push_back("never"); }
};

struct AddMoneyCommand : SignalCommand<ChangeMoneySignal> {
    std::shared_ptr<Journal> journal;
    void Inject(Injector& in) { in(journal); }
    void Execute() override {
        const auto& [amount, reason] = Payload();
        // The cast drops the decimals: 250.f gives "250", where to_string on the float would give
        // "250.000000".
        journal->lines.push_back(reason + std::to_string(static_cast<int>(amount)));
    }
};

class CommandBinderTest : public ::testing::Test {
protected:
    CommandBinderTest() {
        // As a singleton, the journal the commands receive is the one Lines reads. The static
        // pointer is cleared as well, since it would otherwise carry over from an earlier test.
        injection.Bind<Journal>().ToSingleton();
        WaitingCommand::last = nullptr;
    }

    std::vector<std::string>& Lines() { return injection.GetInstance<Journal>()->lines; }

    InjectionBinder injection;
};

TEST_F(CommandBinderTest, InjectedSignalIsTheOneThatRunsTheChain) {
    CommandBinder commands(injection);
    commands.Bind<StartSignal>().To<FirstCommand>().To<ThirdCommand>();
    // No signal was bound by hand: binding commands to it is enough for the injector to hand out
    // the very instance the binder listens to.
    auto signal = injection.GetInstance<StartSignal>();
    ASSERT_TRUE(signal);
    EXPECT_EQ(signal, injection.GetInstance<StartSignal>());

    signal->Dispatch();
    signal->Dispatch();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"first", "third", "first", "third"}));
    EXPECT_EQ(commands.ActiveRunCount(), 0u);
}

TEST_F(CommandBinderTest, SignalBoundAlreadyIsTheInstanceListenedTo) {
    auto shared = std::make_shared<StartSignal>();
    // Bound before the commands, so the binder finds this instance and listens to it instead of
    // making another.
    injection.Bind<StartSignal>().ToValue(shared);
    CommandBinder commands(injection);
    commands.Bind<StartSignal>().To<FirstCommand>();
    shared->Dispatch();
    EXPECT_EQ(Lines(), std::vector<std::string>{"first"});
}

TEST_F(CommandBinderTest, RetainedCommandHoldsASequenceUntilReleased) {
    CommandBinder commands(injection);
    // Appending after InSequence, as a boot chain grows installer by installer.
    auto chain = commands.Bind<StartSignal>().InSequence();
    chain.To<FirstCommand>().To<WaitingCommand>();
    // Binding the same signal again extends the existing chain, which stays in sequence. The order
    // becomes first, waiting, sync, third.
    commands.Bind<StartSignal>().To<SyncReleaseCommand>().To<ThirdCommand>();

    injection.GetInstance<StartSignal>()->Dispatch();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"first", "waiting"}));
    EXPECT_EQ(commands.ActiveRunCount(), 1u);

    ASSERT_NE(WaitingCommand::last, nullptr);
    // The rest of the chain runs inside this call, so both remaining lines are there when it
    // returns.
    WaitingCommand::last->Release();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"first", "waiting", "sync", "third"}));
    EXPECT_EQ(commands.ActiveRunCount(), 0u);
}

TEST_F(CommandBinderTest, WithoutSequenceARetainedCommandHoldsNothing) {
    CommandBinder commands(injection);
    commands.Bind<StartSignal>().To<WaitingCommand>().To<ThirdCommand>();
    injection.GetInstance<StartSignal>()->Dispatch();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"waiting", "third"}));
    EXPECT_EQ(commands.ActiveRunCount(), 1u);  // kept alive until it releases
    WaitingCommand::last->Release();
    EXPECT_EQ(commands.ActiveRunCount(), 0u);
}

TEST_F(CommandBinderTest, FailingCommandsAreLoggedAndSkipped) {
    // Gives the command a fixed name for the log text checked below. The other throwing command
    // has none, so only the end of its name is compared.
    RegisterTypeName<ThrowingCommand>("Core.Test.ThrowingCommand");
    CommandBinder commands(injection);
    commands.Bind<StartSignal>()
        .To<ThrowingCommand>()
        .To<FirstCommand>()
        .To<ThrowingOnInjectCommand>()
        .To<ThirdCommand>()
        .InSequence();
    // Created before the dispatch, so that the errors logged during it are caught.
    LogCapture log;
    injection.GetInstance<StartSignal>()->Dispatch();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"first", "third"}));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Command Core.Test.ThrowingCommand failed: no disk"));
    EXPECT_TRUE(log.Contains("ThrowingOnInjectCommand failed: no binding"));
}

TEST_F(CommandBinderTest, UnusableAuthoredDataEndsTheDispatchInsteadOfBeingSkipped) {
    CommandBinder commands(injection);
    commands.Bind<StartSignal>()
        .To<FirstCommand>()
        .To<UnusableDataCommand>()
        .To<ThirdCommand>()
        .InSequence();
    // Unlike the runtime errors above, a DataError leaves Dispatch, and "third" is never reached.
    EXPECT_THROW(injection.GetInstance<StartSignal>()->Dispatch(), engine::core::DataError);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"first", "data"}));
    // The binder is still whole: the next dispatch runs its own walk.
    EXPECT_THROW(injection.GetInstance<StartSignal>()->Dispatch(), engine::core::DataError);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"first", "data", "first", "data"}));
}

TEST_F(CommandBinderTest, PayloadReachesSignalCommands) {
    CommandBinder commands(injection);
    commands.Bind<ChangeMoneySignal>().To<AddMoneyCommand>();
    injection.GetInstance<ChangeMoneySignal>()->Dispatch(250.f, "income");
    EXPECT_EQ(Lines(), std::vector<std::string>{"income250"});
}

TEST_F(CommandBinderTest, UnbindAndBinderEndStopListening) {
    auto signal = std::make_shared<StartSignal>();
    injection.Bind<StartSignal>().ToValue(signal);
    {
        CommandBinder commands(injection);
        commands.Bind<StartSignal>().To<FirstCommand>();
        // The signal itself lives on, but no command answers it any more.
        commands.Unbind<StartSignal>();
        signal->Dispatch();
        EXPECT_TRUE(Lines().empty());

        commands.Bind<StartSignal>().To<WaitingCommand>().InSequence();
        // Leaves a retained run behind when the scope ends, so the binder is destroyed with a
        // command still waiting.
        signal->Dispatch();
    }
    EXPECT_EQ(signal->ListenerCount(), 0u);
    signal->Dispatch();
    // Still one line: the dispatch after the binder's end reaches nothing.
    EXPECT_EQ(Lines(), std::vector<std::string>{"waiting"});
}

}  // namespace
}  // namespace ioc
