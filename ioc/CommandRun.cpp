#include "ioc/CommandRun.h"

#include <algorithm>
#include <exception>

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "ioc/TypeName.h"

namespace ioc {

CommandRun::CommandRun(InjectionBinder& injection,
                       std::shared_ptr<const std::vector<CommandEntry>> chain, std::any payload,
                       bool sequence, std::function<void(CommandRun&)> finished)
    : _injection(injection),
      _chain(std::move(chain)),
      _payload(std::move(payload)),
      _sequence(sequence),
      _finished(std::move(finished)) {}

void CommandRun::Continue() {
    // A release from inside a running command lets the loop below pick up the rest.
    if (_continuing) {
        return;
    }
    _continuing = true;
    try {
        while (_cursor < _chain->size() && !(_sequence && !_retained.empty())) {
            RunOne((*_chain)[_cursor++]);
        }
    } catch (...) {
        _continuing = false;
        throw;
    }
    _continuing = false;
    if (IsFinished() && _finished) {
        auto finished = std::move(_finished);
        _finished = nullptr;
        finished(*this);
    }
}

void CommandRun::RunOne(const CommandEntry& entry) {
    std::unique_ptr<Command> command;
    try {
        command = entry.create(_injection, _payload);
        command->_run = weak_from_this();
        command->Execute();
    } catch (const engine::core::DataError&) {
        // Authored data that cannot be used ends the start, with the message, in the program.
        throw;
    } catch (const std::exception& failure) {
        engine::core::Log::Error("Command " + TypeName(entry.type) + " failed: " + failure.what());
        return;
    }
    if (command->IsRetained()) {
        _retained.push_back(std::move(command));
    }
}

void CommandRun::Released(Command& command) {
    auto found = std::find_if(_retained.begin(), _retained.end(),
                              [&](const auto& held) { return held.get() == &command; });
    // Not found: released inside its own Execute, before the run kept it.
    if (found == _retained.end()) {
        return;
    }
    std::unique_ptr<Command> done = std::move(*found);
    _retained.erase(found);
    Continue();
}

}  // namespace ioc
