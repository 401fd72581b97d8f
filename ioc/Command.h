#pragma once

#include <memory>

namespace ioc {

class CommandRun;

// One unit of work bound to a signal. The command binder creates and injects a new command
// for each run and calls Execute. A command that finishes later calls Retain in Execute and
// Release when done; in a sequence the next command waits for that.
class Command {
public:
    virtual ~Command() = default;

    virtual void Execute() = 0;

    void Retain() { _retained = true; }
    // Lets the run go on. The run may destroy the command inside this call, so a caller that
    // releases touches nothing of the command afterwards (as with `delete this`).
    void Release();
    bool IsRetained() const { return _retained; }

private:
    friend class CommandRun;

    std::weak_ptr<CommandRun> _run;
    bool _retained = false;
};

// A command that reads the arguments of the dispatch that started it:
// `class AddMoneyCommand : public ioc::SignalCommand<ChangeMoneySignal>` and then
// `std::get<0>(Payload())` in Execute.
template <class TSignal>
class SignalCommand : public Command {
public:
    const typename TSignal::Payload& Payload() const { return _payload; }

private:
    friend class CommandBinder;

    typename TSignal::Payload _payload;
};

}  // namespace ioc
