#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "ioc/Command.h"
#include "ioc/InjectionBinder.h"

namespace ioc {

// One command type of a chain: how to make an injected command for a dispatch's payload.
struct CommandEntry {
    std::type_index type;
    std::function<std::unique_ptr<Command>(InjectionBinder&, const std::any& payload)> create;

    // A command that needs no payload, as data: boot sequences are lists of these.
    template <class TCommand>
    static CommandEntry Of();
};

// One dispatch's walk through a command chain. In a sequence a retained command holds the walk
// until it releases; otherwise every command starts at once and retained ones are only kept
// alive. The run owns its commands; they point back to it weakly, and Release holds the run
// while it goes on, since finishing lets the binder drop it.
class CommandRun : public std::enable_shared_from_this<CommandRun> {
public:
    CommandRun(InjectionBinder& injection, std::shared_ptr<const std::vector<CommandEntry>> chain,
               std::any payload, bool sequence, std::function<void(CommandRun&)> finished);

    // Runs commands from the cursor until one holds the sequence or the chain ends.
    void Continue();
    void Released(Command& command);
    bool IsFinished() const { return _cursor >= _chain->size() && _retained.empty(); }

private:
    void RunOne(const CommandEntry& entry);

    InjectionBinder& _injection;
    std::shared_ptr<const std::vector<CommandEntry>> _chain;
    std::any _payload;
    bool _sequence;
    std::function<void(CommandRun&)> _finished;
    size_t _cursor = 0;
    bool _continuing = false;
    std::vector<std::unique_ptr<Command>> _retained;
};

template <class TCommand>
CommandEntry CommandEntry::Of() {
    static_assert(std::is_base_of_v<Command, TCommand>, "commands derive from ioc::Command");
    return CommandEntry{std::type_index(typeid(TCommand)),
                        [](InjectionBinder& injection, const std::any&) {
                            auto command = std::make_unique<TCommand>();
                            injection.InjectInto(*command);
                            return std::unique_ptr<Command>(std::move(command));
                        }};
}

}  // namespace ioc
